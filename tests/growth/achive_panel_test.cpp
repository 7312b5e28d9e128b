// The achievements panel: opening and closing, the tabs, the goal texts by goal, name and
// language, the lock pictures and tab notices at the stage boundaries, the title name, the
// scroll hold, and the refresh that works only while the panel is open.
#include <gtest/gtest.h>

#include <string>

#include "growth/AchiveManager.h"
#include "state/NumberText.h"
#include "state/Things.h"
#include "tests/growth/AchiveWorld.h"

using tb::AchiveManager;
using tb::TwoDigitText;
using tbtest::AchiveWorld;

namespace {

constexpr const char* kClickCue = "btnClickEffect play";

// The object names of thing `thing`'s goal text, goal lock and thing lock.
std::string GroupPrefix(int thing) { return thing < 14 ? "" : thing < 27 ? "Uni" : "God"; }
int Place(int thing) { return thing < 14 ? thing : thing < 27 ? thing - 13 : thing - 26; }
std::string TextName(int thing) { return GroupPrefix(thing) + "AchieveThingText" + TwoDigitText(Place(thing)); }
std::string GemLockName(int thing) {
  return "GemLock" + GroupPrefix(thing) + "ThingImage" + TwoDigitText(Place(thing));
}
std::string LockName(int thing) { return GroupPrefix(thing) + "LockThingImage" + TwoDigitText(Place(thing)); }

constexpr const char* kUniNotice = "UniLockThingImage01/UniverseThingText";
constexpr const char* kGodNotice = "GodLockThingImage01/GodThingText";

}  // namespace

// The menu button opens and closes the panel at once; the close button closes it by the next
// frame; each plays the click cue. The panel is closed at every start.
TEST(AchivePanel, OpensAndCloses) {
  AchiveWorld w;
  EXPECT_EQ(w.am().isAchive, 0);
  EXPECT_FALSE(w.ShownSelf("AchivePanel"));
  w.Call("AchivePanelOnOff");
  EXPECT_TRUE(w.ShownSelf("AchivePanel"));
  EXPECT_TRUE(w.Played(w.Sounds(), kClickCue));
  w.Call("AchivePanelOnOff");
  EXPECT_FALSE(w.ShownSelf("AchivePanel"));
  EXPECT_TRUE(w.Played(w.Sounds(), kClickCue));
  w.Open();
  w.Call("AchivePanelOff");
  EXPECT_TRUE(w.Played(w.Sounds(), kClickCue));
  EXPECT_TRUE(w.ShownSelf("AchivePanel")) << "hidden by the next frame step";
  w.Frame();
  EXPECT_FALSE(w.ShownSelf("AchivePanel"));
  // Another flag value leaves the panel and the flag alone, but still clicks.
  w.am().isAchive = 2;
  w.Call("AchivePanelOnOff");
  EXPECT_EQ(w.am().isAchive, 2);
  EXPECT_TRUE(w.Played(w.Sounds(), kClickCue));
  w.Frame();
  EXPECT_FALSE(w.ShownSelf("AchivePanel"));
}

// The bottom menu's achievements button, tapped as a player taps it.
TEST(AchivePanel, BottomMenuButtonOpensIt) {
  AchiveWorld w;
  pf::Vec3 p = w.Object("AchieveBtn").WorldPosition();
  w.engine().PostPointerDown({p.x, p.y});
  w.engine().PostPointerUp({p.x, p.y});
  w.Frame();
  EXPECT_EQ(w.am().isAchive, 1);
  EXPECT_TRUE(w.Object("AchivePanel").ActiveInHierarchy());
  EXPECT_EQ(w.Text("AchieveText02"), "파워 Lv.10 달성하기");
}

// Each tab shows its list and hides the other two, silently; the choice outlasts a close.
TEST(AchivePanel, TabsShowOneListSilently) {
  AchiveWorld w;
  w.Open();
  w.Sounds();
  auto shown = [&] {
    return std::string(w.ShownSelf("EarthThingAchiveList") ? "E" : "") +
           (w.ShownSelf("UniverseThingAchiveList") ? "U" : "") + (w.ShownSelf("GodThingAchiveList") ? "G" : "");
  };
  EXPECT_EQ(shown(), "E");
  w.Call("OpenGodThingAchiveList");
  EXPECT_EQ(shown(), "G");
  w.Call("OpenUniverseThingAchiveList");
  EXPECT_EQ(shown(), "U");
  EXPECT_TRUE(w.Sounds().empty());
  w.Call("AchivePanelOnOff");
  w.Call("AchivePanelOnOff");
  EXPECT_EQ(shown(), "U");
  w.Call("OpenEarthThingAchiveList");
  EXPECT_EQ(shown(), "E");
}

// The goal texts as a table over goals, names and languages (plain digits, no separators).
TEST(AchivePanel, GoalTextsByGoalNameAndLanguage) {
  struct Case {
    const char* object;
    const char* korean;
    const char* english;
  };
  AchiveWorld w;
  w.d().AchivePowerLvLong.Set(105);
  w.d().AchiveHandHpLvLong.Set(1);
  w.d().AchiveRestoreHpLvLong.Set(12345678);
  w.d().AchiveCriticalPowerLvLong.Set(1e15);
  w.d().chopstickCountLv.Set(10);
  w.d().UniThing06CountLv.Set(110);
  w.d().GodThing07CountLv.Set(3);
  w.d().GodThing30CountLv.Set(1000);
  const Case cases[] = {
      {"AchieveText01", "칭호 획득 <나무젓가락 Varnhelm>", "Become a <Chopstick Varnhelm>"},
      {"AchieveText02", "파워 Lv.1050 달성하기", "Achieve Power Lv.1050"},
      {"AchieveText03", "체력 Lv.10 달성하기", "Achieve HP Lv.10"},
      {"AchieveText04", "회복력 Lv.123456780 달성하기", "Achieve Restore HP Lv.123456780"},
      {"AchieveText05", "치명타파워 Lv.1E+16 달성하기", "Achieve Critical Power Lv.1E+16"},
      {"AchieveThingText01", "나무젓가락 1000개 격파하기", "Break 1000 wooden chopsticks"},
      {"AchieveThingText12", "크롬강 100개 격파하기", "Break 100 chrome steels"},
      {"UniAchieveThingText06", "여의주 11000개 격파하기", "Break 11000 dragon balls"},
      {"UniAchieveThingText08", "모노리스 100개 격파하기", "Break 100 monolithes"},
      {"GodAchieveThingText07", "Gavrel의 면도기 300개 격파하기", "Break 300 two lungs god's shaver"},
      {"GodAchieveThingText30", "Zelkovind 100000개 격파하기", "Break 100000 zelkovind"},
  };
  w.Open();
  for (const Case& c : cases) EXPECT_EQ(w.Text(c.object), c.korean) << c.object;
  w.d().LanguageSetting.Set(2);
  w.Frame(2);  // the title name follows a frame late
  for (const Case& c : cases) EXPECT_EQ(w.Text(c.object), c.english) << c.object;
  // Another language value writes no text at all.
  for (const Case& c : cases) w.Object(c.object).Get<pf::Text>()->SetText("kept");
  w.d().LanguageSetting.Set(3);
  w.d().AchivePowerLvLong.Set(7);
  w.Frame();
  for (const Case& c : cases) EXPECT_EQ(w.Text(c.object), "kept") << c.object;
}

// The achievements' own English names, where they part from the catalogue's labels, and the
// shape of the whole table.
TEST(AchivePanel, EnglishNamesAreTheAchievementsOwn) {
  EXPECT_EQ(AchiveManager::EnglishTitleName(1), "Chopstick");
  EXPECT_EQ(AchiveManager::EnglishTitleName(19), "Dargon Ball");
  EXPECT_EQ(AchiveManager::EnglishGoalNoun(19), " dragon balls");
  EXPECT_EQ(AchiveManager::EnglishTitleName(33), "Two Lungs God's Shaver");
  EXPECT_EQ(AchiveManager::EnglishTitleName(44), "Poseidon Trident");
  EXPECT_EQ(AchiveManager::EnglishGoalNoun(14), " meteors from Vega");
  EXPECT_EQ(AchiveManager::EnglishGoalNoun(34), " mc god's glasses");
  for (int n = 1; n <= tb::kThingCount; ++n) {
    EXPECT_FALSE(AchiveManager::EnglishTitleName(n).empty()) << n;
    EXPECT_EQ(AchiveManager::EnglishGoalNoun(n).substr(0, 1), " ") << n;
  }
}

// The title text shows the name of thing `DestroyerPow` set in the frame before; with every
// title claimed it keeps the last title's name, after a restart too.
TEST(AchivePanel, TitleNameFollowsAFrameLate) {
  AchiveWorld w;
  w.d().thingStage.Set(3);
  w.d().DestroyerLv.Set(2);
  w.Open();
  EXPECT_EQ(w.am().thingKind, "나무젓가락");
  w.d().chopstickCount.Set(0);
  ASSERT_TRUE(w.Call("RewardName"));
  w.Frame();
  EXPECT_EQ(w.Text("AchieveText01"), "칭호 획득 <나무젓가락 Varnhelm>");
  w.Frame();
  EXPECT_EQ(w.Text("AchieveText01"), "칭호 획득 <각목 Varnhelm>");
  w.d().LanguageSetting.Set(2);
  w.Frame(2);
  EXPECT_EQ(w.Text("AchieveText01"), "Become a <Lumber Varnhelm>");
  // A `DestroyerPow` below 1 keeps the name.
  w.d().DestroyerPow.Set(0);
  w.Frame(2);
  EXPECT_EQ(w.Text("AchieveText01"), "Become a <Lumber Varnhelm>");
}

TEST(AchivePanel, EveryTitleClaimedShowsTheLastTitle) {
  tbtest::PlayWorld w;
  w.keys().thingStage.Set(57);
  w.keys().DestroyerPow.Set(57);
  w.Start();
  auto& am = *w.scene().FindComponent<AchiveManager>();
  EXPECT_EQ(am.thingKind, "Zelkovind") << "set at the start";
  am.AchivePanelOnOff();
  w.Frame();
  EXPECT_EQ(w.scene().Find("AchieveText01")->Get<pf::Text>()->text(), "칭호 획득 <Zelkovind Varnhelm>");
  w.Sounds();
  am.RewardName();
  EXPECT_TRUE(w.Played(w.Sounds(), "btnNoEffect play"));
  EXPECT_EQ(w.d().DestroyerPow.Get(), 57);
}

// A fresh game: things 2-56 locked, every goal lock shown, both notices written.
TEST(AchivePanel, FreshGameLocksAndNotices) {
  AchiveWorld w;
  w.Object(kUniNotice).Get<pf::Text>()->SetText("scene");
  w.Object(kGodNotice).Get<pf::Text>()->SetText("scene");
  w.Open();
  for (int g = 1; g <= 5; ++g) EXPECT_TRUE(w.ShownSelf("GemLockImage" + TwoDigitText(g))) << g;
  for (int n = 1; n <= tb::kThingCount; ++n) {
    EXPECT_TRUE(w.ShownSelf(GemLockName(n))) << n;
    if (n > 1) {
      EXPECT_TRUE(w.ShownSelf(LockName(n))) << n;
    }
    EXPECT_EQ(w.Text(TextName(n)), std::string(tb::kThings[n].korean) + " 100개 격파하기") << n;
  }
  EXPECT_EQ(w.scene().Find("LockThingImage01"), nullptr) << "thing 1 has no lock";
  EXPECT_EQ(w.Text(kUniNotice), "지구의 물건을 모두 파괴한 후\n이용할 수 있습니다!");
  EXPECT_EQ(w.Text(kGodNotice), "우주의 물건을 모두 파괴한 후\n이용할 수 있습니다!");
  w.d().LanguageSetting.Set(2);
  w.Frame();
  EXPECT_EQ(w.Text(kUniNotice), "Universe Things are availale\nafter deystroying everything in earth!");
  EXPECT_EQ(w.Text(kGodNotice), "God's Things are availale\nafter deystroying everything in universe!");
}

// The thing locks and the notices at the stage boundaries (after a start, `DestroyerLv` is the
// stage - 1); a notice no longer written keeps what it showed.
TEST(AchivePanel, LocksAndNoticesAtTheStageBoundaries) {
  struct Case {
    int stage;
    bool uniWritten, godWritten;
  };
  for (Case c : {Case{13, true, true}, Case{14, false, true}, Case{26, false, true},
                 Case{27, false, false}, Case{57, false, false}}) {
    SCOPED_TRACE(c.stage);
    tbtest::PlayWorld start;
    start.keys().thingStage.Set(c.stage);
    start.Start();
    auto& am = *start.scene().FindComponent<AchiveManager>();
    am.UniverseThingText->SetText("scene");
    am.GodThingText->SetText("scene");
    am.AchivePanelOnOff();
    start.Frame();
    for (int n = 2; n <= tb::kThingCount; ++n) EXPECT_EQ(am.LockThingImage[n]->activeSelf(), n > c.stage) << n;
    EXPECT_EQ(am.UniverseThingText->text() != "scene", c.uniWritten);
    EXPECT_EQ(am.GodThingText->text() != "scene", c.godWritten);
  }
}

// Each goal lock shows while its goal is out of reach, at the boundary of each goal; the power
// goal's lock reads `power`.
TEST(AchivePanel, GoalLocksAtTheirBoundaries) {
  AchiveWorld w;
  w.Open();
  auto lockShown = [&](const std::string& name) {
    w.Frame();
    return w.ShownSelf(name);
  };
  w.d().DestroyerLv.Set(1);
  EXPECT_FALSE(lockShown("GemLockImage01"));
  w.d().DestroyerPow.Set(2);
  EXPECT_TRUE(lockShown("GemLockImage01"));
  w.d().addPowerLvLong.Set(1000);
  EXPECT_TRUE(lockShown("GemLockImage02")) << "the lock reads power";
  w.d().power.Set(10);
  EXPECT_FALSE(lockShown("GemLockImage02"));
  w.d().power.Set(9.99);
  EXPECT_TRUE(lockShown("GemLockImage02"));
  w.d().handHpLvLong.Set(10);
  EXPECT_FALSE(lockShown("GemLockImage03"));
  w.d().handHpRestorLvLong.Set(19);
  w.d().AchiveRestoreHpLvLong.Set(2);
  EXPECT_TRUE(lockShown("GemLockImage04"));
  w.d().handHpRestorLvLong.Set(20);
  EXPECT_FALSE(lockShown("GemLockImage04"));
  w.d().criticalPowerLvLong.Set(10);
  EXPECT_FALSE(lockShown("GemLockImage05"));
  w.d().ThingCount.Set(100);  // the selected chopstick's running count is copied back
  EXPECT_FALSE(lockShown(GemLockName(1)));
  w.d().UniThing13Count.Set(99);
  EXPECT_TRUE(lockShown(GemLockName(26)));
  w.d().UniThing13Count.Set(100);
  EXPECT_FALSE(lockShown(GemLockName(26)));
  // After a claim the lock shows again when the next goal is out of reach, not otherwise.
  w.d().GodThing05Count.Set(250);
  EXPECT_FALSE(lockShown(GemLockName(31)));
  w.Call("RewardThingNumGodThing05");
  EXPECT_FALSE(lockShown(GemLockName(31)));
  w.Call("RewardThingNumGodThing05");
  EXPECT_TRUE(lockShown(GemLockName(31)));
}

// The earth and universe lists are held at 0.56 and above; the god list scrolls freely.
TEST(AchivePanel, ScrollHoldForTheThirteenRowLists) {
  AchiveWorld w;
  w.Open();
  pf::ScrollView& view = *w.am().achiveScrollRect;
  EXPECT_GT(view.ScrollRange(), 0);
  struct Case {
    const char* tab;
    float set, after;
  };
  for (Case c : {Case{"OpenEarthThingAchiveList", 0.3f, 0.56f}, Case{"OpenEarthThingAchiveList", 0.7f, 0.7f},
                 Case{"OpenEarthThingAchiveList", 0.56f, 0.56f}, Case{"OpenUniverseThingAchiveList", 0, 0.56f},
                 Case{"OpenGodThingAchiveList", 0, 0}, Case{"OpenGodThingAchiveList", 0.3f, 0.3f}}) {
    w.Call(c.tab);
    view.SetVerticalPosition(c.set);
    w.Frame();
    EXPECT_FLOAT_EQ(view.verticalPosition(), c.after) << c.tab << " " << c.set;
  }
  // Held there, the last earth row is in the view.
  w.Call("OpenEarthThingAchiveList");
  view.SetVerticalPosition(0);
  w.Frame();
  pf::Object& last = w.Object("EarthAchiveThing13");
  pf::Object& viewObject = w.Object("achiveScrollRect");
  EXPECT_GE(last.WorldPosition().y - last.size().y / 2,
            viewObject.WorldPosition().y - viewObject.size().y / 2);
}

// The same row of each list lies at one place: the three groups share their gem markers.
TEST(AchivePanel, RowsOfTheThreeListsShareTheirPlaces) {
  AchiveWorld w;
  w.Open();
  for (int row = 1; row <= 13; ++row) {
    const std::string p = TwoDigitText(row);
    const pf::Vec3 god = w.am().GemThingImage[row]->WorldPosition();
    EXPECT_EQ(w.Object("EarthAchiveThing" + p + "/GemThingImage" + p).WorldPosition(), god) << row;
    EXPECT_EQ(w.Object("UniAchiveThing" + p + "/GemThingImage" + p).WorldPosition(), god) << row;
  }
}

// While closed nothing is refreshed; the first frame after opening rewrites everything.
TEST(AchivePanel, RefreshOnlyWhileOpen) {
  AchiveWorld w;
  w.Open();
  w.Call("AchivePanelOnOff");
  w.d().AchivePowerLvLong.Set(50);
  w.d().thingStage.Set(20);
  w.Frame(3);
  EXPECT_EQ(w.Text("AchieveText02"), "파워 Lv.10 달성하기");
  EXPECT_TRUE(w.ShownSelf(LockName(20)));
  w.Open();
  EXPECT_EQ(w.Text("AchieveText02"), "파워 Lv.500 달성하기");
  EXPECT_FALSE(w.ShownSelf(LockName(20)));
}

// The lock pictures take no taps: a claim under a thing lock still claims.
TEST(AchivePanel, LocksTakeNoTaps) {
  AchiveWorld w;
  w.Open();
  w.d().LumberCount.Set(100);
  w.Frame();
  ASSERT_TRUE(w.ShownSelf(LockName(2)));
  pf::Vec3 p = w.Object("RewardThingNumLumberBtn").WorldPosition();
  w.engine().PostPointerDown({p.x, p.y});
  w.engine().PostPointerUp({p.x, p.y});
  w.Frame();
  EXPECT_EQ(w.d().LumberCountLv.Get(), 2);
  // Nor does a goal lock: the refusal cue tells why.
  pf::Vec3 q = w.Object("RewardNameBtn").WorldPosition();
  ASSERT_TRUE(w.ShownSelf("GemLockImage01"));
  w.Sounds();
  w.engine().PostPointerDown({q.x, q.y});
  w.engine().PostPointerUp({q.x, q.y});
  w.Frame();
  EXPECT_TRUE(w.Played(w.Sounds(), "btnNoEffect play"));
}
