#pragma once
// The sprite names of the selected thing on the play screen: the thing picture by level and
// state, and the selected-thing icon by level. Things are numbered 1 to 56 in catalogue order
// (earth 1-13, universe 14-26, god 27-56; state/Things.h). An empty result means "leave the
// sprite as it is". The planet things are drawn on the background: their picture is "empty".
#include <string>
#include <vector>

namespace tb {

// The thing picture of thing `thing` at `<Thing>Lv` `level` with `thingCondition` `condition`
// (1 intact, 2 broken); empty when the level or condition gives no picture.
std::string ThingPictureName(int thing, int level, int condition);
// The gold bar's picture; empty for a condition other than 1 or 2.
std::string GoldBarPictureName(int condition);

// The selected-thing icon of thing `thing` at `<Thing>Lv` `level`; empty when the level gives
// no icon (universe things 01 to 12 at level 0 or below).
std::string SelectedThingIconName(int thing, int level);
inline constexpr const char* kGoldBarIconName = "thinggoldbar";

// Every sprite name the two tables can give (for the asset generator and its check).
std::vector<std::string> ThingPictureSpriteNames();

}  // namespace tb
