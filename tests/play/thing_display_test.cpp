// The play screen's thing picture, planet flag, break-count text and selected-thing icon, as
// the frame step writes them from the stored selection, levels and states.
#include <gtest/gtest.h>

#include "state/Things.h"
#include "tests/play/PlayWorld.h"

namespace {

using tbtest::PlayWorld;

constexpr int kTitanium = 11, kUniThing01 = 14, kUniThing07 = 20, kUniThing10 = 23, kUniThing13 = 26;
constexpr int kGodThing30 = 56;
const pf::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
const pf::Color kRed{1, 0, 0, 1};

struct ThingDisplay : ::testing::Test {
  PlayWorld w;
  void SetUp() override { w.Start(); }
  // Only thing `thing` selected (0: the gold bar), at `level`.
  void SelectOnly(int thing, int level) {
    for (int n = 0; n <= tb::kThingCount; ++n) w.d().Is(n).Set(n == thing ? 1 : 0);
    w.d().Lv(thing).Set(level);
  }
  std::string Picture() { return w.cs().Thing->sprite(); }
  std::string Icon() { return w.cs().SeletedThingImage->sprite(); }
  std::string CountText() { return w.cs().DestroyCountUI->text(); }
  pf::Color CountColor() { return w.cs().DestroyCountUI->color(); }
};

TEST_F(ThingDisplay, PictureFollowsSelectionLevelAndState) {
  struct Case {
    int thing, level, condition;
    const char* sprite;
  } cases[] = {
      {1, 1, 1, "chopstick101"}, {5, 9, 2, "Brick402"}, {18, 3, 2, "Weapon102"},
      {21, 2, 2, "Monoris100"},  {kUniThing10, 0, 5, "empty"}, {34, 2, 2, "brentaglassbig02"},
      {kGodThing30, 1, 1, "godThing30_01"},
  };
  for (const Case& c : cases) {
    SelectOnly(c.thing, c.level);
    w.d().thingCondition.Set(c.condition);
    w.cs().ThingAnimation();
    EXPECT_EQ(Picture(), c.sprite) << "thing " << c.thing;
  }
  // No picture for the level or the state: the picture stays.
  SelectOnly(1, 0);
  w.d().thingCondition.Set(1);
  w.cs().ThingAnimation();
  EXPECT_EQ(Picture(), "godThing30_01");
  SelectOnly(2, 3);
  w.d().thingCondition.Set(3);
  w.cs().ThingAnimation();
  EXPECT_EQ(Picture(), "godThing30_01");
}

TEST_F(ThingDisplay, PictureInGoldBarModeAndWithSeveralOrNoFlags) {
  SelectOnly(1, 1);
  w.d().isGodThing30.Set(1);  // two flags: the last in catalogue order stays on screen
  w.d().thingCondition.Set(1);
  w.cs().ThingAnimation();
  EXPECT_EQ(Picture(), "godThing30_01");

  w.d().goldBarMode.Set(1);  // whatever the flags say
  w.d().thingCondition.Set(2);
  w.cs().ThingAnimation();
  EXPECT_EQ(Picture(), "goldbar102");
  w.d().thingCondition.Set(1);
  w.cs().ThingAnimation();
  EXPECT_EQ(Picture(), "goldbar101");

  w.d().goldBarMode.Set(2);
  SelectOnly(3, 1);
  w.cs().ThingAnimation();
  EXPECT_EQ(Picture(), "goldbar101");

  w.d().goldBarMode.Set(0);
  for (int n = 0; n <= tb::kThingCount; ++n) w.d().Is(n).Set(0);
  w.cs().ThingAnimation();
  EXPECT_EQ(Picture(), "goldbar101");  // no flag at 1: unchanged
}

TEST_F(ThingDisplay, PlanetFlag) {
  SelectOnly(kUniThing10 + 2, 1);  // the star
  w.cs().isPlanetChenking();
  EXPECT_EQ(w.d().isPlanet.Get(), 1);

  // The gold bar keeps the flag it had when its mode began, and leaves other values alone.
  SelectOnly(tb::kGoldBar, 1);
  for (int kept : {1, 0, 5}) {
    w.d().isPlanet.Set(kept);
    w.cs().isPlanetChenking();
    EXPECT_EQ(w.d().isPlanet.Get(), kept);
  }

  SelectOnly(kUniThing13 + 1, 1);  // god thing 01
  w.d().isPlanet.Set(1);
  w.cs().isPlanetChenking();
  EXPECT_EQ(w.d().isPlanet.Get(), 0);
}

TEST_F(ThingDisplay, BreakCountTextColourAndIcon) {
  // Korean, gold bar: yellow, its own count and icon.
  SelectOnly(tb::kGoldBar, 1);
  w.d().goldBarCount.Set(0);
  w.cs().UpdateDestroyCountUI();
  EXPECT_EQ(CountText(), "X 0개 격파");
  EXPECT_EQ(CountColor(), kYellow);
  EXPECT_EQ(Icon(), "thinggoldbar");

  // The gold bar's flag wins over a thing's.
  w.d().isChopstick.Set(1);
  w.d().goldBarCount.Set(7);
  w.cs().UpdateDestroyCountUI();
  EXPECT_EQ(CountText(), "X 7개 격파");

  // English, Titanium: red.
  w.d().LanguageSetting.Set(2);
  SelectOnly(kTitanium, 3);
  w.d().TitaniumCount.Set(1234567);
  w.cs().UpdateDestroyCountUI();
  EXPECT_EQ(CountText(), "X 1,234,567 destroyed");
  EXPECT_EQ(CountColor(), kRed);
  EXPECT_EQ(Icon(), "thingtitanium");

  struct IconCase {
    int thing, level;
    const char* icon;
  } icons[] = {{kUniThing07, 2, "marble04"}, {kUniThing07, 9, "marble06"}, {kUniThing13, 5, "blackhall01"},
               {kGodThing30 - 2, 1, "icon_gold"}};
  for (const IconCase& c : icons) {
    SelectOnly(c.thing, c.level);
    w.cs().UpdateDestroyCountUI();
    EXPECT_EQ(Icon(), c.icon) << c.thing;
  }

  // Universe thing 01 at level 0: the text is written, the icon stays.
  SelectOnly(kUniThing01, 0);
  w.d().UniThing01Count.Set(3);
  w.cs().UpdateDestroyCountUI();
  EXPECT_EQ(CountText(), "X 3 destroyed");
  EXPECT_EQ(Icon(), "icon_gold");
}

TEST_F(ThingDisplay, BreakCountColourBeforeTheLanguageAndSelectionTests) {
  SelectOnly(1, 1);
  w.d().chopstickCount.Set(2);
  w.cs().UpdateDestroyCountUI();
  ASSERT_EQ(CountText(), "X 2개 격파");

  // LanguageSetting 3: the colour still follows isGoldBar; text and icon stay.
  w.d().LanguageSetting.Set(3);
  SelectOnly(tb::kGoldBar, 1);
  w.cs().UpdateDestroyCountUI();
  EXPECT_EQ(CountColor(), kYellow);
  EXPECT_EQ(CountText(), "X 2개 격파");
  EXPECT_EQ(Icon(), "thingchopstick");

  // No flag at 1: red, text and icon unchanged.
  w.d().LanguageSetting.Set(1);
  for (int n = 0; n <= tb::kThingCount; ++n) w.d().Is(n).Set(0);
  w.cs().UpdateDestroyCountUI();
  EXPECT_EQ(CountColor(), kRed);
  EXPECT_EQ(CountText(), "X 2개 격파");

  // isGoldBar neither 0 nor 1 leaves the colour.
  w.d().isGoldBar.Set(4);
  w.cs().DestroyCountUI->SetColor({0, 0, 1, 1});
  w.cs().UpdateDestroyCountUI();
  EXPECT_EQ(CountColor(), (pf::Color{0, 0, 1, 1}));
}

// In the frame step the break count shows the count that the stat copy wrote in the same step.
TEST_F(ThingDisplay, FrameStepShowsTheSelectedThingAndItsCount) {
  w.d().ThingCount.Set(41);
  w.Frame();
  EXPECT_EQ(Picture(), "chopstick101");
  EXPECT_EQ(Icon(), "thingchopstick");
  EXPECT_EQ(CountText(), "X 41개 격파");
  EXPECT_EQ(w.d().isPlanet.Get(), 0);
}

}  // namespace
