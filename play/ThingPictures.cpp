/*
 * Turns a thing's number, level and condition into sprite names, without any state of its own.
 * Both lookups choose a table by the range the number falls in and use the offset within that
 * range as the index, so the order of the table entries is the numbering itself. The sprite list
 * is made by running the same lookups over their inputs, which keeps it in step with the tables.
 */
#include "play/ThingPictures.h"

#include <algorithm>
#include <array>
#include <set>

#include "state/NumberText.h"
#include "state/Things.h"

namespace tb {

namespace {

// Earth things 1-13 and universe things 14-22: stem, level part up to the last picture level,
// then "01" intact or "02" broken (universe thing 07: "03" and "04").
struct LevelledPicture {
  const char* stem;
  // Higher levels keep this level's picture.
  int lastLevel;
};
// Indexed by thing number - 1. "Marble" stands for both thing 6 and thing 20; their names stay
// apart because thing 20 ends in "03" or "04".
constexpr std::array<LevelledPicture, 22> kLevelled = {{
    {"chopstick", 10}, {"Lumber", 10}, {"Bamboo", 10}, {"Tile", 10}, {"Brick", 4},
    {"Marble", 7}, {"Granite", 3}, {"Steel", 4}, {"Alloy", 4}, {"Diamond", 2},
    {"Titanium", 10}, {"ChromSteel", 5}, {"Enemitanium", 2},
    {"begastone", 4}, {"AlienSkull", 4}, {"ColorStone", 4}, {"Dragon", 4}, {"Weapon", 4},
    {"Dragonball", 4}, {"Marble", 4}, {"Monoris", 4}, {"Plimvato", 4},
}};
constexpr int kUniThing05 = 18;
constexpr int kUniThing07 = 20;
constexpr int kUniThing08 = 21;

// God things 01-10: two steps, names given whole (level 1 intact, broken, level 2 intact,
// broken).
constexpr std::array<std::array<const char*, 4>, 10> kTwoStepGods = {{
    {"dorvikshose01", "dorvikshose02", "dorvikshosebig", "empty"},
    {"pelmarhat01", "pelmarhat02", "pelmarhatbig", "empty"},
    {"ruskadteeth01", "ruskadteeth02", "ruskadteethbig", "empty"},
    {"falwicktongu01", "falwicktongu02", "falwicktongubig01", "falwicktongubig02"},
    {"tesmonglove01", "tesmonglove02", "tesmonglovebig", "empty"},
    {"wirrelgo01", "wirrelgo02", "wirrelgobig", "empty"},
    {"tesmonshave01", "tesmonshave02", "tesmonshavebig", "empty"},
    {"brentaglass01", "brentaglass02", "brentaglassbig01", "brentaglassbig02"},
    {"holvanshose01", "holvanshose02", "holvanshosebig", "empty"},
    {"chicken01", "chicken02", "chickenbig", "empty"},
}};
// Also the number of god thing 01, from which the numbered names further down are counted.
constexpr int kFirstTwoStepGod = 27;

// God things 11-21: one pair whatever the level; 22-30 follow "godThing<NN>_01" / "empty".
constexpr std::array<std::array<const char*, 2>, 11> kOnePairGods = {{
    {"dionysus's-cup01", "empty"},
    {"cupid's-arrow01", "cupid's-arrow02"},
    {"hermes-shoes01", "empty"},
    {"aquarius-jar01", "empty"},
    {"hercules's-bow01", "hercules's-bow02"},
    {"hades's-helm01", "empty"},
    {"athena's-shield01", "athena's-shield02"},
    {"poseidon-trident01", "poseidon-trident02"},
    {"thor's-hammer01", "empty"},
    {"lightning-of-zeus01", "lightning-of-zeus02"},
    {"godthing21_01", "godthing21_02"},
}};
// 27 plus the ten rows of kTwoStepGods. This bound and the next are also the ends of the ranges
// before them, so a table that grows or shrinks has to move them, or the index leaves the table.
constexpr int kFirstOnePairGod = 37;
constexpr int kFirstNumberedGod = 48;  // god thing 22

// Icons of earth things: "thing" + the stem in lower case; universe things 01-12: stem + the
// step in two digits; god things: one each.
constexpr std::array<const char*, 13> kEarthIcons = {
    "thingchopstick", "thinglumber", "thingbamboo", "thingtile", "thingbrick",
    "thingmarble", "thinggranite", "thingsteel", "thingalloy", "thingdiamond",
    "thingtitanium", "thingchromsteel", "thingenemitanium"};
constexpr std::array<const char*, 12> kUniverseIconStems = {
    "begastone", "alienskull", "colorstone", "dragon", "weapon", "dragonball",
    "marble", "monoris", "plimvato", "astroid", "planet", "sun"};
constexpr std::array<const char*, 30> kGodIcons = {
    "dorvikshose", "pelmarhat", "ruskadteeth", "falwicktongu", "tesmonglove",
    "wirrelgo", "tesmonshave", "brentaglass", "holvanshose", "chicken",
    "dionysus's-cup", "cupid's-arrow", "hermes-shoes", "aquarius-jar", "hercules's-bow",
    "hades's-helm", "athena's-shield", "poseidon-trident", "thor's-hammer", "lightning-of-zeus",
    "bugThing", "godThing22", "godThing23", "godThing24", "godThing25",
    "godThing26", "godThing27", "icon_gold", "icon_gem", "godThing30"};

}  // namespace

std::string ThingPictureName(int thing, int level, int condition) {
  // Tested before the condition, so a planet thing gives "empty" even for a condition other than 1
  // or 2.
  if (IsPlanetThing(thing)) return "empty";
  if (condition != 1 && condition != 2) return {};
  const bool broken = condition == 2;
  if (thing >= 1 && thing <= static_cast<int>(kLevelled.size())) {
    if (level <= 0) return {};
    const LevelledPicture& p = kLevelled[static_cast<std::size_t>(thing - 1)];
    // Level 3 shares the broken picture of level 1; its intact picture is still "Weapon301".
    if (thing == kUniThing05 && level == 3 && broken) return "Weapon102";
    // One broken picture serves every level from 1 up.
    if (thing == kUniThing08 && broken) return "Monoris100";
    std::string state = thing == kUniThing07 ? (broken ? "04" : "03") : (broken ? "02" : "01");
    // Thing 5 at level 7, broken: the level is held at 4, giving "Brick402".
    return p.stem + std::to_string(std::min(level, p.lastLevel)) + state;
  }
  if (thing >= kFirstTwoStepGod && thing < kFirstOnePairGod) {
    // Levels are not clamped here: level 3 gives an empty name, so the sprite stays as it is.
    if (level != 1 && level != 2) return {};
    // Two columns per level, intact then broken. Thing 30 at level 2, broken, reads row 3, column
    // 3: "falwicktongubig02".
    return kTwoStepGods[static_cast<std::size_t>(thing - kFirstTwoStepGod)]
                       [static_cast<std::size_t>((level - 1) * 2 + (broken ? 1 : 0))];
  }
  // The level is not looked at from here on, so level 0 gives a name too.
  if (thing >= kFirstOnePairGod && thing < kFirstNumberedGod)
    return kOnePairGods[static_cast<std::size_t>(thing - kFirstOnePairGod)][broken ? 1 : 0];
  // Thing 48 becomes 48 - 27 + 1 = 22, hence "godThing22_01".
  if (thing >= kFirstNumberedGod && thing <= kThingCount)
    return broken ? "empty" : "godThing" + TwoDigitText(thing - kFirstTwoStepGod + 1) + "_01";
  return {};
}

std::string GoldBarPictureName(int condition) {
  if (condition == 1) return "goldbar101";
  if (condition == 2) return "goldbar102";
  return {};
}

std::string SelectedThingIconName(int thing, int level) {
  if (thing >= 1 && thing <= 13) return kEarthIcons[static_cast<std::size_t>(thing - 1)];
  if (thing >= 14 && thing <= 25) {
    if (level <= 0) return {};
    // The step stops at 4, and thing 20 is shifted by 2 to run from 3 to 6: level 1 gives
    // "marble03", level 9 "marble06".
    int step = std::min(level, 4) + (thing == kUniThing07 ? 2 : 0);
    return std::string(kUniverseIconStems[static_cast<std::size_t>(thing - 14)]) + TwoDigitText(step);
  }
  if (thing == 26) return "blackhall01";
  // Like the earth icons, these ignore the level.
  if (thing >= 27 && thing <= kThingCount) return kGodIcons[static_cast<std::size_t>(thing - 27)];
  return {};
}

std::vector<std::string> ThingPictureSpriteNames() {
  // A set, because many levels share a picture and "empty" recurs; it also makes the list come out
  // sorted.
  std::set<std::string> names = {"empty", kGoldBarIconName, GoldBarPictureName(1), GoldBarPictureName(2)};
  for (int thing = 1; thing <= kThingCount; ++thing)
    for (int level = 1; level <= 10; ++level) {
      for (int condition = 1; condition <= 2; ++condition) names.insert(ThingPictureName(thing, level, condition));
      names.insert(SelectedThingIconName(thing, level));
    }
  // The lookups return an empty string for "no change", for example two-step gods above level 2,
  // and that is not a sprite name.
  names.erase(std::string());
  return {names.begin(), names.end()};
}

}  // namespace tb
