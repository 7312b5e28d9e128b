#pragma once
// The tables behind the broken parts and the crack overlay: which template pair shows the
// selected thing's halves, how a part is thrown, how long it stays, and which crack picture
// lies over a planet thing. Things are numbered as in state/Things.h (0 the gold bar, 1..56).
// An empty optional means "leave it as it is".
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tb {

// The two templates of a broken thing's halves (both the same for one-template things).
struct BrokenPair {
  std::string first;   // `BrokenParts01`
  std::string second;  // `BrokenParts02`
  bool operator==(const BrokenPair&) const = default;
};

// The pair of the selected thing `thing` (-1 when no thing is selected) at its own level
// `level` (`<Thing>Lv`), on the background group `bgLv` (1 earth, 2 space, 3 land of god) and
// in the view `zoomOut` (0 normal, 1 zoomed out; read for the three planet things with pairs).
std::optional<BrokenPair> BrokenPairFor(int thing, int level, int bgLv, int zoomOut);

// A template the pair table can give, with the first thing (0 the gold bar), background
// group and view that ask for it.
struct BrokenPartTemplate {
  std::string name;
  int thing;
  int bgLv;
  int zoomOut;
};
// Every template the pair table can give, each once, in name order.
std::vector<BrokenPartTemplate> BrokenPartTemplateList();

enum class BrokenSide { Right, Left };

// One throw in game units (one unit is 100 px on the play screen): an impulse along the screen
// and a spin impulse about the axis into the screen; `emptiesGoldBar` stores 0 in `goldBarHp`.
struct BrokenThrow {
  pf::Vec2 impulse;
  float spin = 0;
  bool emptiesGoldBar = false;
};
// The throw of a part on `side` by `isGoldBar`, `isPlanet` and `zoomOut`, with the throw size
// (`xPos`, `yPos`) drawn when the part started; none for flag values outside the table.
std::optional<BrokenThrow> BrokenThrowFor(BrokenSide side, int isGoldBar, int isPlanet, int zoomOut,
                                          float xPos, float yPos);

// Seconds a part stays under the broken-parts option 2, by the selected thing's `ThingLv`
// (1 -> 10 s down to 10 -> 3 s); none for other levels (the stored time is kept).
std::optional<int> BrokenPartsRemainSeconds(int thingLv);

// The crack overlay's inputs: the stored flags, the HP bar's value and maximum, and the mode
// snapshot's HP with the asteroid's saved maximum HP.
struct CrackState {
  int isPlanet = 0;
  int isGoldBar = 0;
  int isUniThing13 = 0;
  int zoomOut = 0;
  int thingCondition = 1;
  float hp = 0;     // the HP bar's value (damage dealt)
  float maxHp = 0;  // `maxHp`
  float savedThingHp = 0;
  double savedUniThing10MaxHp = 0;
};
// The crack overlay's sprite; none to leave the overlay unchanged.
std::optional<std::string> CrackSprite(const CrackState& s);
// Every sprite the crack overlay can show but "empty".
std::vector<std::string> CrackSpriteNames();

}  // namespace tb
