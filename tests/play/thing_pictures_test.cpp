// The thing picture and selected-thing icon tables, by thing group, level and state.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "play/ThingPictures.h"

namespace tb {
namespace {

// For numbered pictures the name is the stem, the capped level, then the state in two digits.
// Thing 1 at level 12 in state 2 stops at 10 and gives "chopstick1002". The cap differs by thing:
// thing 5 at level 9 stops at 4 and gives "Brick402". A level below 1 or a state other than 1 and
// 2 gives "" here, but the planet things answer "empty" before either is looked at, and things 37
// to 56 ignore the level.
TEST(ThingPictures, PictureByGroupLevelAndState) {
  struct Case {
    int thing, level, condition;
    // "empty" is a real sprite name that blanks the picture, so it must not be confused with "".
    const char* sprite;  // "" leaves the picture unchanged
  } cases[] = {
      // Earth things: the level part stops at the last picture level.
      {1, 1, 1, "chopstick101"},
      {1, 12, 2, "chopstick1002"},
      {12, 7, 2, "ChromSteel502"},
      {5, 9, 2, "Brick402"},
      {6, 7, 1, "Marble701"},
      {13, 2, 1, "Enemitanium201"},
      {1, 0, 1, ""},
      {7, -1, 2, ""},
      {2, 3, 0, ""},
      {2, 3, 3, ""},
      // Universe things 01-09 and their exceptions.
      {14, 1, 1, "begastone101"},
      {15, 6, 2, "AlienSkull402"},
      {18, 3, 2, "Weapon102"},
      {18, 3, 1, "Weapon301"},
      {18, 4, 2, "Weapon402"},
      {20, 1, 1, "Marble103"},
      {20, 4, 2, "Marble404"},
      {20, 9, 2, "Marble404"},
      {21, 1, 2, "Monoris100"},
      {21, 4, 2, "Monoris100"},
      {21, 3, 1, "Monoris301"},
      {21, 0, 2, ""},
      {22, 0, 1, ""},
      {22, 2, 0, ""},
      // Planet things: blank whatever the level and the state.
      {23, 0, 0, "empty"},
      {24, 5, 1, "empty"},
      {25, -1, 2, "empty"},
      {26, 3, 7, "empty"},
      // God things 01-10: two steps, names whole.
      {27, 1, 1, "dorvikshose01"},
      {27, 1, 2, "dorvikshose02"},
      {27, 2, 1, "dorvikshosebig"},
      {27, 2, 2, "empty"},
      {30, 2, 2, "falwicktongubig02"},
      {34, 2, 1, "brentaglassbig01"},
      {34, 2, 2, "brentaglassbig02"},
      {36, 3, 1, ""},
      {36, 0, 1, ""},
      {33, 1, 3, ""},
      // God things 11-30: one pair whatever the level.
      {37, 0, 1, "dionysus's-cup01"},
      {37, 5, 2, "empty"},
      {38, 1, 2, "cupid's-arrow02"},
      {47, 1, 2, "godthing21_02"},
      {48, 1, 1, "godThing22_01"},
      {56, -4, 1, "godThing30_01"},
      {56, 1, 2, "empty"},
      {47, 1, 3, ""},
      // No such thing.
      {0, 1, 1, ""},
      {57, 1, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ThingPictureName(c.thing, c.level, c.condition), c.sprite)
        << "thing " << c.thing << " level " << c.level << " condition " << c.condition;
  // The gold bar has no level; its state alone picks the name, and state 0 yields "" like an
  // unmatched thing.
  EXPECT_EQ(GoldBarPictureName(1), "goldbar101");
  EXPECT_EQ(GoldBarPictureName(2), "goldbar102");
  EXPECT_EQ(GoldBarPictureName(0), "");
}

// Icons take no state. Thing 20 starts at "marble03" for level 1 and stops at "marble06", so level
// 9 still finds an icon. Level 0 gives "" for thing 14, while things 1, 26 and 27 have an icon
// even there.
TEST(ThingPictures, IconByThingAndLevel) {
  struct Case {
    int thing, level;
    const char* sprite;
  } cases[] = {
      {1, 0, "thingchopstick"}, {11, 5, "thingtitanium"}, {12, 1, "thingchromsteel"},
      {14, 0, ""},              {14, -2, ""},             {14, 3, "begastone03"},
      {20, 1, "marble03"},      {20, 2, "marble04"},      {20, 9, "marble06"},
      {23, 7, "astroid04"},     {25, 4, "sun04"},         {26, 0, "blackhall01"},
      {26, 9, "blackhall01"},   {27, 0, "dorvikshose"},   {47, 1, "bugThing"},
      {48, 1, "godThing22"},    {53, 1, "godThing27"},    {54, 1, "icon_gold"},
      {55, 1, "icon_gem"},      {56, 1, "godThing30"},    {57, 1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SelectedThingIconName(c.thing, c.level), c.sprite) << "thing " << c.thing << " level " << c.level;
}

TEST(ThingPictures, SpriteNamesCoverBothTables) {
  std::vector<std::string> names = ThingPictureSpriteNames();
  // The binary search needs the returned names in ascending order; an unsorted list could miss a
  // name that is present.
  auto has = [&](const char* n) { return std::binary_search(names.begin(), names.end(), std::string(n)); };
  // The match is case-sensitive: "Marble404" is a picture and "marble06" an icon.
  for (const char* n : {"empty", "goldbar101", "goldbar102", "thinggoldbar", "chopstick1002", "Weapon102",
                        "Monoris100", "Marble404", "Marble701", "godThing30_01", "marble06", "blackhall01"})
    EXPECT_TRUE(has(n)) << n;
  EXPECT_FALSE(has("Weapon302"));  // level 3 broken shows the level-1 picture
  // Thing 21 in state 2 shows "Monoris100" at levels 1 and 4 alike, so no level-numbered name is
  // listed for that state.
  EXPECT_FALSE(has("Monoris102"));
  // "" means no change and names no sprite, so it must stay out of the list.
  EXPECT_FALSE(has(""));
}

}  // namespace
}  // namespace tb
