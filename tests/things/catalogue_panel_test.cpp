// The catalogue panel: the labels and markers, the locks and their texts at the stage
// boundaries, the grey covers at the boundaries of stage, break count and level, the step
// pictures, the tabs, and the refresh that runs only while the panel is open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/NumberText.h"
#include "state/Things.h"
#include "tests/things/CataloguePanelWorld.h"
#include "things/ThingUpgrade.h"

namespace {

using tbtest::CataloguePanelWorld;
using tb::TwoDigitText;

std::string SelectText(int n) { return tb::ThingUpgrade::PanelStem(n) + "SelectText"; }
std::string SelectImage(int n) { return tb::ThingUpgrade::PanelStem(n) + "SelectImage"; }

// The catalogue's labels and markers, written by an open panel's frame.
TEST(CatalogueLabels, NamesAndLevelsByLanguage) {
  CataloguePanelWorld w;
  w.d().ChopstickLv.Set(10);
  w.d().UniThing01Lv.Set(2);
  w.d().EnemitaniumLv.Set(2);
  w.d().LumberLv.Set(0);
  w.d().BambooLv.Set(-3);
  w.d().UniThing13Lv.Set(1);
  w.Open();
  EXPECT_EQ(w.Text("ChopstickSelectText"), "나무젓가락\n10개");
  EXPECT_EQ(w.Text("LumberSelectText"), "각목\n0개");
  EXPECT_EQ(w.Text("BambooSelectText"), "대나무\n-3개");
  EXPECT_EQ(w.Text("ChromsteelSelectText"), "크롬강\n1개");
  EXPECT_EQ(w.Text("UniThing01SelectText"), "베가의 운석\n2단계");
  EXPECT_EQ(w.Text("UniThing12SelectText"), "별\n1단계");
  EXPECT_EQ(w.Text("UniThing13SelectText"), "블랙홀\n");
  EXPECT_EQ(w.Text("GodThing15SelectText"), "헤라클레스의 활\n");
  w.d().LanguageSetting.Set(2);
  w.Frame();
  EXPECT_EQ(w.Text("ChopstickSelectText"), "Wooden Chopstick\n10");
  EXPECT_EQ(w.Text("LumberSelectText"), "Lumber\n0");
  EXPECT_EQ(w.Text("EnemitaniumSelectText"), "Enemitanium\n2");
  EXPECT_EQ(w.Text("UniThing01SelectText"), "Meteor from Vega\n");
  EXPECT_EQ(w.Text("UniThing04SelectText"), "Dragon's\nWreck\n");
  EXPECT_EQ(w.Text("GodThing30SelectText"), "Zelkovind\n");
}

TEST(CatalogueLabels, MarkersFollowTheFlagsInAnyLanguage) {
  CataloguePanelWorld w;
  w.Open();
  for (int n = 1; n <= tb::kThingCount; ++n) w.SetText(SelectText(n), "kept");
  w.d().LanguageSetting.Set(3);
  w.d().isChopstick.Set(0);
  w.d().isTile.Set(1);
  w.d().isGodThing20.Set(1);  // two flags, as only a cloud load leaves them
  w.Frame();
  for (int n = 1; n <= tb::kThingCount; ++n) {
    EXPECT_EQ(w.Text(SelectText(n)), "kept") << n;
    EXPECT_EQ(w.ShownSelf(SelectImage(n)), n == 4 || n == 46) << n;
  }
  // Gold-bar mode flags none of the 56.
  w.d().isTile.Set(0);
  w.d().isGodThing20.Set(0);
  w.d().isGoldBar.Set(1);
  w.Frame();
  for (int n = 1; n <= tb::kThingCount; ++n) EXPECT_FALSE(w.ShownSelf(SelectImage(n))) << n;
}

// Locks over the things beyond the stage and their texts, from a fresh scene (every lock
// shown, as the scene builds them) at each boundary.
TEST(CatalogueLocks, ImagesAndTextsAtTheStageBoundaries) {
  constexpr const char* kSet = "set";
  struct Case {
    int stage, language;
    int earthHidden, uniHidden, godHidden;  // locks 1 .. N of the group are hidden
    const char* text;  // written on the group's shown locks; kSet: no text written
    const char* group;  // "LockImageText", "UniLockImageText", "GodLockImageText"
  };
  const Case cases[] = {
      {0, 1, 0, 0, 0, kSet, "LockImageText"},  // nothing touched
      {1, 1, 0, 0, 0, "이용조건: 나무젓가락 Varnhelm", "LockImageText"},
      {1, 2, 0, 0, 0, "Unlock: Wooden Chopsticks Varnhelm", "LockImageText"},
      {2, 2, 1, 0, 0, "Unlock: Lumber Varnhelm", "LockImageText"},
      {10, 2, 9, 0, 0, "Unlock: Diamond Varnhelm", "LockImageText"},
      {12, 2, 11, 0, 0, "Unlock: Chrome Steel Varnhelm", "LockImageText"},
      {13, 2, 12, 0, 0, kSet, "LockImageText"},
      {14, 1, 12, 0, 0, "이용조건: 베가의 운석 Varnhelm", "UniLockImageText"},
      {14, 2, 12, 0, 0, "Unlock: Meteor from Vega Varnhelm", "UniLockImageText"},
      {16, 2, 12, 2, 0, "Unlock: Mysteious Crystal Varnhelm", "UniLockImageText"},
      {25, 2, 12, 11, 0, "Unlock: Star Varnhelm", "UniLockImageText"},
      {26, 2, 12, 12, 0, kSet, "UniLockImageText"},
      {27, 1, 12, 12, 0, "이용조건: Dorvik의 축구화 Varnhelm", "GodLockImageText"},
      {27, 2, 12, 12, 0, "Unlock: Football God's Shose Varnhelm", "GodLockImageText"},
      {54, 1, 12, 12, 27, "이용조건: 골드의 정수 Varnhelm", "GodLockImageText"},
      {54, 2, 12, 12, 27, "Unlock: The Essence of Gold", "GodLockImageText"},
      {55, 2, 12, 12, 28, "Unlock: The Essence of Gem", "GodLockImageText"},
      {56, 2, 12, 12, 29, kSet, "GodLockImageText"},
      {57, 1, 12, 12, 29, kSet, "GodLockImageText"},
      {58, 1, 12, 12, 29, kSet, "GodLockImageText"},
      {20, 3, 12, 6, 0, kSet, "UniLockImageText"},  // another language: images only
  };
  struct Group {
    const char* image;
    const char* text;
    int locks;
    int Hidden(const Case& c) const {
      return image[0] == 'L' ? c.earthHidden : image[0] == 'U' ? c.uniHidden : c.godHidden;
    }
  };
  const Group groups[] = {{"LockImage", "LockImageText", 12},
                          {"UniLockImage", "UniLockImageText", 12},
                          {"GodLockImage", "GodLockImageText", 29}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " language " << c.language);
    CataloguePanelWorld w;
    for (const Group& g : groups)
      for (int k = 1; k <= g.locks; ++k) w.SetText(g.text + TwoDigitText(k), kSet);
    w.d().thingStage.Set(c.stage);
    w.d().LanguageSetting.Set(c.language);
    w.Open();
    for (const Group& g : groups)
      for (int k = 1; k <= g.locks; ++k) {
        const bool shown = k > g.Hidden(c);
        EXPECT_EQ(w.ShownSelf(g.image + TwoDigitText(k)), shown) << g.image << k;
        const bool written = shown && std::string(g.text) == c.group;
        EXPECT_EQ(w.Text(g.text + TwoDigitText(k)), written ? c.text : kSet) << g.text << k;
      }
  }
}

TEST(CatalogueLocks, LoweredStageShowsEarthLocksAgainAndKeepsTheUniverseLocks) {
  CataloguePanelWorld w;
  w.d().LanguageSetting.Set(2);
  w.d().thingStage.Set(26);
  w.Open();
  const std::string hiddenText = w.Text("LockImageText09");
  w.d().thingStage.Set(10);  // a cloud load of earlier progress
  w.Frame();
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(w.ShownSelf("LockImage" + TwoDigitText(k)), k >= 10) << k;
    EXPECT_FALSE(w.ShownSelf("UniLockImage" + TwoDigitText(k))) << k;
  }
  EXPECT_EQ(w.Text("LockImageText10"), "Unlock: Diamond Varnhelm");
  EXPECT_EQ(w.Text("LockImageText09"), hiddenText);  // hidden: kept
  // The language follows in the next open frame.
  w.d().LanguageSetting.Set(1);
  w.Frame();
  EXPECT_EQ(w.Text("LockImageText12"), "이용조건: 다이아몬드 Varnhelm");
}

// A lock takes the taps meant for the thing under it.
TEST(CatalogueLocks, ALockTakesTheTap) {
  CataloguePanelWorld w;
  w.Open();
  pf::Vec3 at = w.Object("LumberSelectBtn").WorldPosition();
  EXPECT_EQ(w.scene().HitTest({at.x, at.y}), &w.Object("LockImage01"));
}

// The grey covers of the add, step-up and step-down buttons.
struct CoverCase {
  const char* what;
  int stage, thing, level, count, addCount;
  const char* cover;
  bool shown;
};

void ExpectCovers(const std::vector<CoverCase>& cases) {
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.what);
    CataloguePanelWorld w;
    w.d().isChopstick.Set(0);  // no thing selected: the stat copy leaves the counts alone
    w.d().thingStage.Set(c.stage);
    w.d().Lv(c.thing).Set(c.level);
    w.d().Count(c.thing).Set(c.count);
    if (c.thing <= 26) w.d().AddCount(c.thing).Set(c.addCount);
    w.Open();
    EXPECT_EQ(w.ShownSelf(c.cover), c.shown);
  }
}

TEST(CatalogueCovers, AtStageCountAndLevelBoundaries) {
  ExpectCovers({
      {"chopstick: 100 breaks, level 1, no stage test", 0, 1, 1, 100, 100, "AddLockImage01", false},
      {"chopstick: 99 breaks", 1, 1, 1, 99, 100, "AddLockImage01", true},
      {"chopstick: level 10", 1, 1, 10, 1000, 100, "AddLockImage01", true},
      {"lumber beyond the stage", 1, 2, 1, 500, 100, "AddLockImage02", true},
      {"lumber at the stage", 2, 2, 1, 500, 100, "AddLockImage02", false},
      {"diamond at its top level", 57, 10, 2, 1000, 100, "AddLockImage10", true},
      {"an earth level of 0 counts as below the top", 3, 3, 0, 100, 100, "AddLockImage03", false},
      {"universe 02 at step 4: up", 15, 15, 4, 1000, 100, "AddUniLockImage02", true},
      {"universe 02 at step 4: down", 15, 15, 4, 1000, 100, "AddUniDownLockImage02", false},
      {"universe 02 at step 1 with breaks: up", 15, 15, 1, 100, 100, "AddUniLockImage02", false},
      {"universe 02 at step 1 without: up", 15, 15, 1, 99, 100, "AddUniLockImage02", true},
      {"universe 02 at step 1: down", 15, 15, 1, 100, 100, "AddUniDownLockImage02", true},
      {"universe 02 beyond the stage: down", 14, 15, 2, 100, 100, "AddUniDownLockImage02", true},
      {"the black hole with 100 breaks", 26, 26, 1, 100, 100, "AddUniLockImage13", false},
      {"god 01 without its title: up", 27, 27, 1, 0, 0, "AddGodLockImage01", true},
      {"god 01 without its title: down", 27, 27, 2, 0, 0, "AddGodDownLockImage01", true},
      {"god 01 with its title, level 1: up", 28, 27, 1, 0, 0, "AddGodLockImage01", false},
      {"god 01 with its title, level 1: down", 28, 27, 1, 0, 0, "AddGodDownLockImage01", true},
      {"god 01 with its title, level 2: up", 28, 27, 2, 0, 0, "AddGodLockImage01", true},
      {"god 01 with its title, level 2: down", 28, 27, 2, 0, 0, "AddGodDownLockImage01", false},
      {"god 01 at level 3: down", 28, 27, 3, 0, 0, "AddGodDownLockImage01", false},
  });
}

TEST(CatalogueCovers, EarthTopLevels) {
  const int top[] = {10, 10, 10, 10, 4, 7, 3, 4, 4, 2, 10, 5, 2};
  std::vector<CoverCase> cases;
  std::vector<std::string> names;
  for (int n = 1; n <= 13; ++n) names.push_back("AddLockImage" + TwoDigitText(n));
  for (int n = 1; n <= 13; ++n) {
    cases.push_back({"below the top", 57, n, top[n - 1] - 1, 100, 100, names[n - 1].c_str(), false});
    cases.push_back({"at the top", 57, n, top[n - 1], 100, 100, names[n - 1].c_str(), true});
  }
  ExpectCovers(cases);
}

TEST(CatalogueCovers, NewGameShowsEveryCoverAndAPieceShowsItAgain) {
  CataloguePanelWorld w;
  w.Open();
  auto all = [&](const char* family, int count) {
    for (int k = 1; k <= count; ++k) EXPECT_TRUE(w.ShownSelf(family + TwoDigitText(k))) << family << k;
  };
  all("AddLockImage", 13);
  all("AddUniLockImage", 13);
  all("AddGodLockImage", 10);
  all("AddUniDownLockImage", 13);
  all("AddGodDownLockImage", 10);
  w.d().ThingCount.Set(100);  // the chopstick is selected: its count comes from here
  w.Frame();
  EXPECT_FALSE(w.ShownSelf("AddLockImage01"));
  w.Call("ThingUpgrade.PurchaseChopStickUpgrade");  // the next piece needs 200 breaks
  w.Frame();
  EXPECT_TRUE(w.ShownSelf("AddLockImage01"));
}

// A grey cover takes no tap: the button under it still tells why it refuses.
TEST(CatalogueCovers, ACoveredButtonStillRefusesWithItsMessage) {
  CataloguePanelWorld w;
  w.Open();
  pf::Vec3 at = w.Object("ChopstickUpgradeBtn").WorldPosition();
  w.engine().PostPointerDown({at.x, at.y});
  w.engine().PostPointerUp({at.x, at.y});
  w.Frame();
  EXPECT_EQ(w.Text("Message"), "100개 격파시 추가가능");
}

TEST(CatalogueStepPictures, ByStepWhereTheStepHasOne) {
  struct Case {
    int thing, level;
    const char* sprite;  // "empty": left as it was
  };
  const Case cases[] = {{14, 1, "begastone01"}, {20, 3, "marble05"}, {24, 2, "Planet02"},
                        {25, 4, "Sun04"},       {22, 0, "empty"},    {22, 5, "empty"},
                        {26, 1, "blackhall01"}, {26, 2, "empty"}};
  for (const Case& c : cases) {
    CataloguePanelWorld w;
    const std::string name = "UniThing" + TwoDigitText(c.thing - 13) + "SelectedImage";
    w.Object(name).Get<pf::Image>()->SetSprite("empty");
    w.d().Lv(c.thing).Set(c.level);
    w.Open();
    EXPECT_EQ(w.Object(name).Get<pf::Image>()->sprite(), c.sprite) << c.thing << " " << c.level;
  }
}

// The tabs: the scroll content and the five list objects, then the sound.
TEST(CatalogueTabs, NoticesInPlaceOfLockedGroups) {
  struct Case {
    const char* tab;
    int stage;
    std::vector<bool> shown;  // earth list, universe notice, universe list, god notice, god list
    const char* content;
  };
  const Case cases[] = {
      {"EarthThingOn", 1, {true, false, false, false, false}, "ContentEarthThing"},
      {"UniverseThingOn", 13, {false, true, false, false, false}, "ContentUniverseThing"},
      {"UniverseThingOn", 14, {false, false, true, false, false}, "ContentUniverseThing"},
      {"GodThingOn", 26, {false, false, false, true, false}, "ContentGodThing"},
      {"GodThingOn", 27, {false, false, false, false, true}, "ContentGodThing"},
  };
  const char* objects[] = {"EarthThingContents", "ScrollView/UniverseThingText", "UniverseThingContents",
                           "ScrollView/GodThingText", "GodThingContents"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tab << " at stage " << c.stage);
    CataloguePanelWorld w;
    w.Open();
    auto* view = w.Object("ScrollView").Get<pf::ScrollView>();
    view->SetVerticalPosition(0.4f);
    w.d().thingStage.Set(c.stage);
    w.Sounds();
    w.Call("ThingUpgrade.GodThingOn");  // from another tab first
    w.Call("ThingUpgrade.UniverseThingOn");
    w.Sounds();
    w.Call(std::string("ThingUpgrade.") + c.tab);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.ShownSelf(objects[i]), c.shown[i]) << objects[i];
    EXPECT_EQ(view->content(), &w.Object(c.content));
    EXPECT_FLOAT_EQ(view->verticalPosition(), 0.4f);
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnClick02Effect play"});
  }
}

TEST(CatalogueTabs, TheStartShowsTheEarthListAndANoticeStaysUntilTheNextPress) {
  CataloguePanelWorld w;
  auto* view = w.Object("ScrollView").Get<pf::ScrollView>();
  EXPECT_EQ(view->content(), &w.Object("ContentEarthThing"));
  EXPECT_TRUE(w.ShownSelf("EarthThingContents"));
  // A tab press while the panel is closed still switches the list and sounds.
  w.d().thingStage.Set(13);
  w.Call("ThingUpgrade.UniverseThingOn");
  EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnClick02Effect play"});
  w.Open();
  w.d().thingStage.Set(15);  // challenge rewards taken with the universe tab on show
  w.Frame(2);
  EXPECT_TRUE(w.Shown("ScrollView/UniverseThingText"));
  EXPECT_FALSE(w.ShownSelf("UniLockImage01"));  // the locks inside follow the stage
  EXPECT_TRUE(w.ShownSelf("UniLockImage02"));
  w.Call("ThingUpgrade.UniverseThingOn");
  EXPECT_FALSE(w.Shown("ScrollView/UniverseThingText"));
  EXPECT_TRUE(w.Shown("UniThing01Row"));
  // The tab headings are other objects of the same names.
  EXPECT_NE(&w.Object("UniverseThingBtn/UniverseThingText"), &w.Object("ScrollView/UniverseThingText"));
}

// The refresh runs exactly in the frames in which the panel flag is 1.
TEST(CatalogueRefresh, OnlyWhileThePanelIsOpen) {
  CataloguePanelWorld w;
  auto label = [&] { return w.Text("LumberSelectText"); };
  const std::string scene = label();
  w.d().LumberLv.Set(5);
  w.d().thingStage.Set(3);
  w.Frame(3);
  EXPECT_EQ(label(), scene);
  EXPECT_TRUE(w.ShownSelf("LockImage01"));
  w.Open();  // written in the frame the panel opens
  EXPECT_EQ(label(), "각목\n5개");
  EXPECT_FALSE(w.ShownSelf("LockImage01"));
  EXPECT_TRUE(w.Shown("ThingUpgradePanel"));
  w.Call("PanelOnOffManager.ThingUpgradeBtn");  // closed again
  w.d().LumberLv.Set(6);
  w.d().thingStage.Set(1);
  w.Frame(3);
  EXPECT_EQ(label(), "각목\n5개");
  EXPECT_FALSE(w.ShownSelf("LockImage01"));
  EXPECT_FALSE(w.Shown("ThingUpgradePanel"));
  // A flag of another value is not "open".
  w.panels().ThingUpgradePanelNum = 2;
  w.Frame();
  EXPECT_EQ(label(), "각목\n5개");
}

}  // namespace
