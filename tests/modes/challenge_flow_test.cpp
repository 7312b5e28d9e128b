// The challenge from its button to its end: the start and its countdown, the clock, the clear
// and fail panels with their buttons, giving up, the cool time, a challenge left running when
// the game closed, and the play scene's start order around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "growth/AchiveManager.h"
#include "growth/BuffBtnManager.h"
#include "growth/CallIconManager.h"
#include "growth/GemManager.h"
#include "growth/ItemManager.h"
#include "growth/PanelOnOffManager.h"
#include "growth/PlayerInfoManager.h"
#include "modes/ChallangeMananger.h"
#include "platform/Ui.h"
#include "play/ClickScreen.h"
#include "state/Things.h"
#include "tests/play/PlayWorld.h"
#include "things/ThingMaxHpRewardDamageSetting.h"

namespace {

using tb::ChallangeMananger;
using tbtest::PlayWorld;

constexpr int kDiamond = 10;  // stage 10: two breaks clear it
constexpr int kFramesPerSecond = 60;
constexpr int kCountdownFrames = 211;  // 3.5 s, then the clock runs from the next frame

// A play screen on stage 10 with the player's diamond at level 2 (its last) and the chopstick selected; a
// tap breaks the stage thing at any level, the player is ready again 0.1 s after a break and
// the hand never tires. The hand-HP gauge is at 640 of 1000 and the fever gauge at 40.
struct ChallengeWorld : PlayWorld {
  ChallengeWorld() {
    keys().thingStage.Set(kDiamond);
    keys().Lv(kDiamond).Set(2);
    keys().power.Set(1e7);
    keys().speed.Set(0.1f);
    keys().maxHandHp.Set(1000);
    keys().handHp.Set(640);
    keys().handHpRestore.Set(0);
    // The levels of those stats, from which every start repairs them.
    keys().addPowerLvLong.Set(10000000);
    keys().handHpLvLong.Set(91);
    keys().handHpRestorLvLong.Set(0);
    keys().feverHp.Set(40);
    Start();
    Sounds();
  }
  ChallangeMananger& m() { return *ChallangeMananger::challangeManager; }
  void Call(const std::string& op) {
    ASSERT_TRUE(engine().CallOperation("ChallangeMananger." + op)) << op;
  }
  // A press and release on the object's centre, delivered in the next frame.
  void TapOn(const std::string& name) {
    pf::Vec3 p = scene().Find(name)->WorldPosition();
    engine().PostPointerDown({p.x, p.y});
    engine().PostPointerUp({p.x, p.y});
    Frame();
  }
  bool Shown(const std::string& name) { return scene().Find(name)->ActiveInHierarchy(); }
  std::string TextOf(const std::string& name) {
    return scene().Find(name)->GetInChildren<pf::Text>()->text();
  }
  // The challenge button, then the start countdown: the clock runs.
  void BeginRunning() {
    TapOn("ChallangeBtn");
    Frame(kCountdownFrames);
  }
  // A tap that breaks the stage thing, its settlement, and the player ready again.
  void BreakOnce() {
    TapTapArea();
    Frame(8);
  }
  // A challenge started by its button and given up at once: the cool time starts.
  void StartAndGiveUp() {
    TapOn("ChallangeBtn");
    Call("ChallangeOn");
  }
  // A running challenge on the diamond, cleared by its second break.
  void PlayToTheClear() {
    BeginRunning();
    BreakOnce();
    BreakOnce();
  }
  int FlaggedThings() {
    int n = 0;
    for (int t = 1; t <= tb::kThingCount; ++t) n += d().Is(t).Get() == 1;
    return n;
  }
  int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }
};

TEST(ChallengeFlow, StartSelectsTheStageThingAndCountsDown) {
  ChallengeWorld w;
  w.TapOn("ChallangeBtn");
  EXPECT_EQ(w.d().isChallange.Get(), 1);
  EXPECT_EQ(w.Sounds(), (std::vector<std::string>{"btnClick02Effect play", "audioIdle stop",
                                                   "audioChallange play",
                                                   "btnClick02Effect play"}));  // the selection
  // The snapshot holds the diamond at the player's level; the diamond is loaded at level 1.
  EXPECT_EQ(w.d().savedThingKind.Get(), "다이아몬드");
  EXPECT_EQ(w.d().SavedThingLv.Get(), 2);
  EXPECT_EQ(w.d().Is(kDiamond).Get(), 1);
  EXPECT_EQ(w.FlaggedThings(), 1);
  EXPECT_EQ(w.d().Lv(kDiamond).Get(), 1);
  EXPECT_EQ(w.d().MaxHp(kDiamond).Get(), 250000);
  EXPECT_FLOAT_EQ(w.d().savedHandHp.Get(), 640);
  EXPECT_FLOAT_EQ(w.d().savedFeverHp.Get(), 40);
  EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), 1000);
  EXPECT_FLOAT_EQ(w.cs().FeverSlider->value(), 0);
  // The challenge's screen.
  EXPECT_TRUE(w.Shown("ChallangeBGImage"));
  EXPECT_EQ(w.scene().Find("ChallangeBGImage")->Get<pf::Image>()->sprite(), "BgChallange02");
  EXPECT_TRUE(w.Shown("ChllangeStartPanel"));
  EXPECT_TRUE(w.Shown("StageText"));
  EXPECT_TRUE(w.Shown("TimeSlider"));
  EXPECT_FALSE(w.Shown("DestroyCountUI"));
  EXPECT_FALSE(w.Shown("BottomUI"));
  EXPECT_FALSE(w.Shown("ThingUpgradeBtn"));
  EXPECT_EQ(w.TextOf("ChallangeText"), "포기");
  EXPECT_EQ(w.TextOf("StartTimeText"), "3");
  EXPECT_EQ(w.TextOf("TimeText"), "<color=white>30.0초</color>");
  // 3, 2, 1, then the word for the last half second; the clock starts after 3.5 s.
  w.Frame(89);
  EXPECT_EQ(w.TextOf("StartTimeText"), "2");
  w.Frame(60);
  EXPECT_EQ(w.TextOf("StartTimeText"), "1");
  w.Frame(31);
  EXPECT_EQ(w.TextOf("StartTimeText"), "시작!!");
  EXPECT_FALSE(w.m().isTimeCount);
  w.Frame(kCountdownFrames - 181);
  EXPECT_FALSE(w.Shown("ChllangeStartPanel"));
  EXPECT_TRUE(w.m().isTimeCount);
  EXPECT_FLOAT_EQ(w.m().timeCount, 30);
  w.Frame(kFramesPerSecond);
  EXPECT_EQ(w.TextOf("TimeText"), "<color=white>29.0초</color>");
  EXPECT_NEAR(w.m().RemainTimeSlider->value(), 29.0 / 30, 1e-5);
}

// Starting a challenge closes an open menu panel without a sound of its own, and the bottom
// menu with the catalogue's button hides, so no other thing is selected or stepped meanwhile.
TEST(ChallengeFlow, TheStartClosesTheMenuPanels) {
  ChallengeWorld w;
  w.TapOn("ThingUpgradeBtn");
  ASSERT_TRUE(w.Shown("ThingUpgradePanel"));
  w.Sounds();
  ASSERT_TRUE(w.engine().CallOperation("ChallangeMananger.ChallangeOn"));
  EXPECT_EQ(tb::PanelOnOffManager::panelOnOffManager->ThingUpgradePanelNum, 0);
  EXPECT_FALSE(w.Shown("ThingUpgradePanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
  EXPECT_EQ(w.Sounds(), (std::vector<std::string>{"btnClick02Effect play", "audioIdle stop",
                                                   "audioChallange play",
                                                   "btnClick02Effect play"}));
  w.Frame();
  EXPECT_FALSE(w.Shown("BottomUI"));
  EXPECT_FALSE(w.Shown("ThingUpgradeBtn"));
  EXPECT_EQ(w.d().Is(kDiamond).Get(), 1);
}

// Each break below the clear level adds 10 s (never past 30); the clearing break stops the
// clock and opens the clear panel; the reward pays once, raises the stage and the rank-title
// count, and gives the player's own diamond back with the gauges as they were.
TEST(ChallengeFlow, AWonChallengePaysOnceAndGivesThePlayersThingBack) {
  ChallengeWorld w;
  w.BeginRunning();
  w.Frame(5 * kFramesPerSecond);
  w.TapTapArea();
  w.Frame();  // the tap, its break and the settlement; then the clock's frame
  EXPECT_EQ(w.d().Lv(kDiamond).Get(), 2);
  EXPECT_EQ(w.TextOf("Message"), "10초 추가!");
  EXPECT_NEAR(w.m().timeCount, 30 - 1.0f / kFramesPerSecond, 1e-4);  // 25 + 10, at most 30
  w.Frame(7);
  w.BreakOnce();
  EXPECT_TRUE(w.Shown("ChllangeClearPanel"));
  EXPECT_FALSE(w.m().isTimeCount);
  EXPECT_DOUBLE_EQ(w.m().clearReward, 5e7);  // 10 x (2.5e6 + the clear step 2.5e6)
  const float clock = w.m().timeCount;
  w.Frame(30);
  EXPECT_EQ(w.m().timeCount, clock);  // stopped
  const double gold = w.d().gold.Get();
  w.Sounds();

  w.TapOn("ChallangeRewardBtn");
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), gold + 5e7);
  EXPECT_EQ(w.d().thingStage.Get(), 11);
  EXPECT_EQ(w.d().DestroyerLv.Get(), 10);  // the stage - 1 from the start, plus the title
  EXPECT_EQ(w.d().isChallange.Get(), 0);
  EXPECT_FALSE(w.Shown("ChllangeClearPanel"));
  EXPECT_FALSE(w.Shown("ChallangeBGImage"));
  EXPECT_TRUE(w.Shown("DestroyCountUI"));
  EXPECT_TRUE(w.Shown("BottomUI"));
  const auto sounds = w.Sounds();
  EXPECT_EQ(w.Count(sounds, "btnNoEffect play"), 1);
  EXPECT_EQ(sounds.back(), "btnGemEffect play");
  EXPECT_EQ(w.Count(sounds, "audioChallange stop"), 2);  // the button's switch, then the end's
  // The diamond at the player's level 2 with its stats, the gauges back.
  EXPECT_EQ(w.d().Is(kDiamond).Get(), 1);
  EXPECT_EQ(w.FlaggedThings(), 1);
  EXPECT_EQ(w.d().Lv(kDiamond).Get(), 2);
  EXPECT_EQ(w.d().MaxHp(kDiamond).Get(), 500000);
  EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), 640);
  EXPECT_NEAR(w.cs().FeverSlider->value(), 40, 0.5);  // the frame step's fever check ran
  // Once only: the panel's buttons do nothing more.
  w.Call("RewardBtn");
  w.Call("ShowRewardAds");
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), gold + 5e7);
  EXPECT_EQ(w.d().thingStage.Get(), 11);
  EXPECT_TRUE(w.Sounds().empty());
}

// The triple-reward button pays exactly three times the single reward, at once.
TEST(ChallengeFlow, TheTripleRewardPaysThreeTimesTheSingleOne) {
  double paid[2] = {0, 0};
  const char* buttons[2] = {"ChallangeRewardBtn", "ChallangeAdsRewardBtn"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(buttons[i]);
    ChallengeWorld w;
    w.PlayToTheClear();
    const double gold = w.d().gold.Get();
    w.TapOn(buttons[i]);
    paid[i] = w.d().gold.Get() - gold;
    EXPECT_EQ(w.d().thingStage.Get(), 11);
    EXPECT_EQ(w.d().DestroyerLv.Get(), 10);
    EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 59);
  }
  EXPECT_DOUBLE_EQ(paid[0], 5e7);
  EXPECT_DOUBLE_EQ(paid[1], 3 * paid[0]);
}

// The clock runs out 30 s after the countdown: the fail panel; its button ends the challenge
// without pay and with two refusal cues.
TEST(ChallengeFlow, ALostChallengePaysNothing) {
  ChallengeWorld w;
  w.BeginRunning();
  w.Frame(30 * kFramesPerSecond - 2);
  EXPECT_FALSE(w.Shown("ChllangeFailPanel"));
  w.Frame(3);
  EXPECT_TRUE(w.Shown("ChllangeFailPanel"));
  EXPECT_EQ(w.m().timeCount, 0);
  EXPECT_FALSE(w.m().isTimeCount);
  EXPECT_EQ(w.TextOf("TimeText"), "<color=red>0.0초</color>");
  const double gold = w.d().gold.Get();
  w.Sounds();
  w.TapOn("ReturnBtn");
  EXPECT_EQ(w.Count(w.Sounds(), "btnNoEffect play"), 2);
  EXPECT_EQ(w.d().gold.Get(), gold);
  EXPECT_EQ(w.d().thingStage.Get(), kDiamond);
  EXPECT_EQ(w.d().DestroyerLv.Get(), 9);  // the stage - 1, as the start set it
  EXPECT_FALSE(w.Shown("ChllangeFailPanel"));
  EXPECT_EQ(w.d().Lv(kDiamond).Get(), 2);
  EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), 640);
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 59);
  w.Call("FailOKBtn");  // once only
  EXPECT_TRUE(w.Sounds().empty());
}

// The result panels cover the screen: neither the challenge button nor the play field takes a
// tap behind them, so a decided challenge is neither given up nor scored again.
TEST(ChallengeFlow, TheResultPanelsTakeEveryTapBehindThem) {
  for (bool cleared : {true, false}) {
    SCOPED_TRACE(cleared ? "clear panel" : "fail panel");
    ChallengeWorld w;
    if (cleared) {
      w.PlayToTheClear();
    } else {
      w.BeginRunning();
      w.Frame(31 * kFramesPerSecond);
    }
    const int level = w.d().Lv(kDiamond).Get();
    const double gold = w.d().gold.Get();
    w.TapOn("ChallangeBtn");
    w.engine().PostPointerDown({0, -300});  // the play field below the panel
    w.engine().PostPointerUp({0, -300});
    w.Frame(10);
    EXPECT_EQ(w.d().isChallange.Get(), 1);
    EXPECT_EQ(w.d().Lv(kDiamond).Get(), level);
    EXPECT_EQ(w.d().gold.Get(), gold);
    EXPECT_EQ(w.m().btnClickNum, 1);
  }
}

// The challenge button during a challenge gives it up: nothing is paid, even on the clear
// panel; the start panel stays until its countdown is over.
TEST(ChallengeFlow, GivingUpPaysNothingAndStartsTheCoolTime) {
  {
    SCOPED_TRACE("during the countdown");
    ChallengeWorld w;
    w.TapOn("ChallangeBtn");
    w.Frame(60);
    w.Sounds();
    w.TapOn("ChallangeBtn");
    EXPECT_EQ(w.Sounds().front(), "btnNoEffect play");
    EXPECT_EQ(w.d().isChallange.Get(), 0);
    EXPECT_EQ(w.d().Lv(kDiamond).Get(), 2);
    EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 59);
    EXPECT_TRUE(w.Shown("ChllangeStartPanel"));
    EXPECT_FALSE(w.Shown("TimeSlider"));
    w.Frame(kCountdownFrames - 61);
    EXPECT_FALSE(w.Shown("ChllangeStartPanel"));
    // The clock's timer still comes, but the clock stays.
    EXPECT_TRUE(w.m().isTimeCount);
    const float clock = w.m().timeCount;
    w.Frame(30);
    EXPECT_EQ(w.m().timeCount, clock);
  }
  {
    SCOPED_TRACE("on the clear panel");
    ChallengeWorld w;
    w.PlayToTheClear();
    const double gold = w.d().gold.Get();
    w.Call("ChallangeOn");
    EXPECT_EQ(w.d().isChallange.Get(), 0);
    EXPECT_EQ(w.d().gold.Get(), gold);
    EXPECT_EQ(w.d().thingStage.Get(), kDiamond);
    EXPECT_EQ(w.m().btnClickNum, 0);
    w.Call("RewardBtn");
    EXPECT_EQ(w.d().gold.Get(), gold);
  }
}

// What the button does instead of starting: the gold-bar mode's refusal, nothing for an odd
// mode flag, the refusal cue alone during the cool time or with an odd challenge flag.
TEST(ChallengeFlow, TheButtonsRefusals) {
  struct Case {
    const char* name;
    int goldBarMode, isChallange, coolTime;
    std::vector<std::string> sounds;
    bool message;
  };
  const Case cases[] = {
      {"gold-bar mode", 1, 0, 0, {"btnNoEffect play"}, true},
      {"odd gold-bar flag", 2, 0, 0, {}, false},
      {"cool time", 0, 0, 5, {"btnNoEffect play"}, false},
      {"odd challenge flag", 0, 2, 0, {"btnNoEffect play"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChallengeWorld w;
    w.d().isChallange.Set(c.isChallange);
    w.d().ChallangeCoolTime.Set(c.coolTime);
    w.Frame();
    const std::string caption = w.TextOf("ChallangeText");
    w.d().goldBarMode.Set(c.goldBarMode);  // its frame step would end a mode without its gauge
    w.Sounds();
    w.Call("ChallangeOn");
    EXPECT_EQ(w.Sounds(), c.sounds);
    EXPECT_EQ(w.m().Message->ActiveInHierarchy(), c.message);
    if (c.message) {
      EXPECT_EQ(w.TextOf("Message"), "골드바 모드중에는 이용할 수 없습니다");
    }
    EXPECT_EQ(w.d().isChallange.Get(), c.isChallange);
    EXPECT_EQ(w.d().Is(1).Get(), 1);  // the chopstick stays selected
    EXPECT_EQ(w.m().btnClickNum, 0);
    w.d().goldBarMode.Set(0);
    w.Frame();
    EXPECT_EQ(w.TextOf("ChallangeText"), caption);  // an odd flag leaves the caption too
  }
}

// While a challenge runs, the bottom menu is hidden, and the skill-break speed and the
// gold-bar mode refuse.
TEST(ChallengeFlow, RefusalsWhileAChallengeRuns) {
  ChallengeWorld w;
  w.BeginRunning();
  const int speed = w.d().SkillSpeed.Get();
  w.Sounds();
  ASSERT_TRUE(w.engine().CallOperation("SkillBreak.SkillSpeedChange"));
  EXPECT_EQ(w.d().SkillSpeed.Get(), speed);
  EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnNoEffect play"});
  EXPECT_EQ(w.TextOf("Message"), "Varnhelm 도전중에는 속도변경이 불가능합니다.");
  EXPECT_FALSE(w.Shown("BottomUI"));
  EXPECT_FALSE(w.Shown("ThingUpgradeBtn"));
  // A full gold-bar gauge does not start its mode.
  w.cs().GoldBarSlider->SetValue(1);
  w.TapOn("GoldBarBtn");
  EXPECT_EQ(w.d().goldBarMode.Get(), 0);
  EXPECT_EQ(w.TextOf("Message"), "도전중에는 이용할 수 없습니다");
  EXPECT_EQ(w.Count(w.Sounds(), "btnNoEffect play"), 1);
  EXPECT_EQ(w.d().isChallange.Get(), 1);
}

// The cool time: 59 at once after an end, 0 after 59 s more, the button's caption following it.
TEST(ChallengeFlow, TheCoolTimeCountsDownOnceASecond) {
  ChallengeWorld w;
  w.d().LanguageSetting.Set(2);
  w.StartAndGiveUp();
  w.Frame();
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 59);
  EXPECT_EQ(w.TextOf("ChallangeText"), "Waiting\n59 sec");
  w.d().LanguageSetting.Set(1);
  w.Frame(59 * kFramesPerSecond - 2);
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 1);
  EXPECT_EQ(w.TextOf("ChallangeText"), "1초 후 도전가능");
  w.Sounds();
  w.Call("ChallangeOn");  // still cooling: the cue alone
  EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnNoEffect play"});
  w.Frame(2);
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 0);
  EXPECT_EQ(w.TextOf("ChallangeText"), "Varnhelm 도전");
  w.d().LanguageSetting.Set(2);
  w.Frame();
  EXPECT_EQ(w.TextOf("ChallangeText"), "Challenge\nVarnhelm");
}

// The cool time is stored: a restart goes on counting from the stored seconds.
TEST(ChallengeFlow, TheCoolTimeGoesOnAfterARestart) {
  ChallengeWorld w;
  w.StartAndGiveUp();
  w.Frame(10 * kFramesPerSecond);
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 49);
  w.Start();  // the play scene again
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 48);  // lowered at once, as at every start
  w.Frame(48 * kFramesPerSecond);
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 0);
}

// A challenge that ends in the second after the cool time reached 0, while the count that got
// there still waits, is counted down once a second, not twice: every start of the count stops
// the one running.
TEST(ChallengeFlow, TheCoolTimeNeverCountsTwiceAsFast) {
  ChallengeWorld w;
  w.StartAndGiveUp();
  w.Frame(59 * kFramesPerSecond);
  ASSERT_EQ(w.d().ChallangeCoolTime.Get(), 0);
  w.Frame(30);  // the count waits its last second
  w.Call("ChallangeOn");
  w.Call("ChallangeOn");
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 59);
  w.Frame(10 * kFramesPerSecond);
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 49);
  w.Call("ChallangeCoolTimeCountStartCoroutine");  // as after a cloud load
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 48);
  w.Frame(10 * kFramesPerSecond);
  EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 38);
}

// A game left during a challenge, even one cleared and not yet paid, loses it at the next
// start: the diamond at the player's level with the saved gauges, nothing paid, the stage as
// it was, no cool time and no change of music.
TEST(ChallengeFlow, ARestartDropsAChallengeLeftRunning) {
  for (bool cleared : {false, true}) {
    SCOPED_TRACE(cleared ? "cleared, not paid" : "running");
    ChallengeWorld w;
    w.BeginRunning();
    w.BreakOnce();
    if (cleared) w.BreakOnce();
    // The gauges' stored copies hold the challenge's values.
    w.cs().HandHpSlider->SetValue(123);
    w.Frame();
    ASSERT_FLOAT_EQ(w.d().handHp.Get(), 123);
    const double gold = w.d().gold.Get();
    w.Sounds();
    w.Start();
    EXPECT_EQ(w.d().isChallange.Get(), 0);
    EXPECT_EQ(w.d().Is(kDiamond).Get(), 1);
    EXPECT_EQ(w.FlaggedThings(), 1);
    EXPECT_EQ(w.d().Lv(kDiamond).Get(), 2);
    EXPECT_EQ(w.d().MaxHp(kDiamond).Get(), 500000);  // the row of level 2
    EXPECT_EQ(w.d().maxHp.Get(), 500000);
    EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), 640);
    EXPECT_NEAR(w.cs().FeverSlider->value(), 40, 0.5);
    EXPECT_EQ(w.d().gold.Get(), gold);
    EXPECT_EQ(w.d().thingStage.Get(), kDiamond);
    EXPECT_EQ(w.d().DestroyerLv.Get(), 9);
    EXPECT_EQ(w.d().ChallangeCoolTime.Get(), 0);
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"audioIdle play"});  // the scene's own
    EXPECT_FALSE(w.Shown("ChallangeBGImage"));
    EXPECT_FALSE(w.Shown("ChllangeClearPanel"));
    EXPECT_EQ(w.TextOf("ChallangeText"), "Varnhelm 도전");
  }
}

// The scene's start steps run in creation order: the play screen's gauges from their stored
// copies, then the challenge's restore, then the stats by level for every stored level; in
// growth, the player info panel's stat text after the item factors, and the call icons after
// every other growth component.
TEST(ChallengeFlow, ThePlaySceneStartsInItsDocumentedOrder) {
  PlayWorld w;
  w.Start();
  auto indexOf = [&w](auto* component) {
    const auto& objects = w.scene().objects();
    for (std::size_t i = 0; component && i < objects.size(); ++i)
      if (objects[i] == &component->object()) return static_cast<int>(i);
    return -1;
  };
  const int play = indexOf(tb::ClickScreen::clickScreen);
  const int challenge = indexOf(ChallangeMananger::challangeManager);
  const int stats = indexOf(tb::ThingMaxHpRewardDamageSetting::thingMaxHpRewardDamageSetting);
  ASSERT_GE(play, 0);
  EXPECT_LT(play, challenge);
  EXPECT_LT(challenge, stats);
  pf::Scene& scene = w.scene();
  const int items = indexOf(scene.FindComponent<tb::ItemManager>());
  const int info = indexOf(scene.FindComponent<tb::PlayerInfoManager>());
  const int icons = indexOf(scene.FindComponent<tb::CallIconManager>());
  ASSERT_GE(items, 0);
  EXPECT_LT(stats, items);
  EXPECT_LT(items, info);
  EXPECT_LT(info, icons);
  for (int other : {indexOf(tb::BuffBtnManager::buffBtnManager),
                    indexOf(tb::GemManager::gemManager),
                    indexOf(scene.FindComponent<tb::AchiveManager>()),
                    indexOf(tb::PanelOnOffManager::panelOnOffManager)})
    EXPECT_LT(other, icons);
}

// The frame step's screen: the HP bar's place and the clock bar, the broken-part anchors, the
// bottom menu; an odd challenge flag leaves them; the stage and the rank titles are capped.
TEST(ChallengeFlow, TheFrameStepFollowsTheChallengeFlag) {
  ChallengeWorld w;
  struct Case {
    int isChallange;
    pf::Vec3 hpBar;
    bool shown;  // the clock bar and the challenge's anchors; the menu the other way
  };
  const Case cases[] = {{1, {16, 56, 0}, true}, {2, {16, 56, 0}, true}, {0, {16, -4, 0}, false},
                        {2, {16, -4, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isChallange);
    w.d().isChallange.Set(c.isChallange);
    w.m().timeCount = 12;
    w.Frame();
    pf::Vec3 at = w.scene().Find("ThingHPSlider")->localPosition();
    EXPECT_EQ(at.x, c.hpBar.x);
    EXPECT_EQ(at.y, c.hpBar.y);
    EXPECT_EQ(w.Shown("TimeSlider"), c.shown);
    EXPECT_EQ(w.Shown("ChallangeBrokenPos"), c.shown);
    EXPECT_EQ(w.Shown("BrokenPos"), !c.shown);
    EXPECT_EQ(w.Shown("BottomUI"), !c.shown);
    EXPECT_FLOAT_EQ(w.m().RemainTimeSlider->value(), 0.4f);
  }
  w.d().thingStage.Set(60);
  w.d().DestroyerLv.Set(70);
  w.Frame();
  EXPECT_EQ(w.d().thingStage.Get(), 57);
  EXPECT_EQ(w.d().DestroyerLv.Get(), 56);
}

// The clock text's colour and unit, the countdown's word, by language; another language
// leaves the texts but the countdown's number.
TEST(ChallengeFlow, ClockAndCountdownTexts) {
  struct Case {
    int language;
    float clock, countdown;
    const char* timeText;
    const char* startText;
  };
  const Case cases[] = {
      {1, 10.04f, 3.4f, "<color=white>10.0초</color>", "3"},
      {1, 10.0f, 0.51f, "<color=red>10.0초</color>", "1"},
      {2, 29.96f, 0.5f, "<color=white>30.0 sec</color>", "START"},
      {2, 0.04f, 0, "<color=red>0.0 sec</color>", "START"},
      {1, 25.25f, 0.2f, "<color=white>25.3초</color>", "시작!!"},
      {3, 5, 2.5f, "(kept)", "3"},
      {3, 5, 0.4f, "(kept)", "(kept)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.timeText);
    ChallengeWorld w;
    w.d().LanguageSetting.Set(c.language);
    w.m().timeCount = c.clock;
    w.m().startTimeCount = c.countdown;
    w.scene().Find("TimeText")->Get<pf::Text>()->SetText("(kept)");
    w.scene().Find("StartTimeText")->Get<pf::Text>()->SetText("(kept)");
    w.Call("UpdateTimeText");
    EXPECT_EQ(w.TextOf("TimeText"), c.timeText);
    EXPECT_EQ(w.TextOf("StartTimeText"), c.startText);
  }
}

// The stage advances only when it lies in the range of the background's group; the gold is
// paid all the same.
TEST(ChallengeFlow, TheStageAdvanceRule) {
  struct Case {
    int stage, bgLv;
    bool advances;
  };
  const Case cases[] = {{1, 1, true},   {13, 1, true},  {14, 1, false}, {14, 2, true},
                        {26, 2, true},  {27, 2, false}, {13, 2, false}, {27, 3, true},
                        {56, 3, true},  {57, 3, false}, {20, 3, false}, {5, 4, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stage) + " on " + std::to_string(c.bgLv));
    ChallengeWorld w;
    w.d().thingStage.Set(c.stage);
    w.d().BgLv.Set(c.bgLv);
    w.d().DestroyerLv.Set(4);
    w.d().isChallange.Set(1);
    w.m().btnClickNum = 1;
    w.m().clearReward = 700;
    const double gold = w.d().gold.Get();
    w.Call("RewardBtn");
    EXPECT_EQ(w.d().thingStage.Get(), c.stage + (c.advances ? 1 : 0));
    EXPECT_EQ(w.d().DestroyerLv.Get(), c.advances ? 5 : 4);
    EXPECT_DOUBLE_EQ(w.d().gold.Get(), gold + 700);
    EXPECT_EQ(w.d().isChallange.Get(), 0);
  }
}

// The universe stages 23 to 27 show the space background zoomed out; the god group its own.
TEST(ChallengeFlow, TheChallengeBackgroundByGroup) {
  struct Case {
    int bgLv, stage;
    const char* sprite;
    int zoomOut;
  };
  const Case cases[] = {{2, 22, "BgMoon", 0},     {2, 23, "universeBG", 1},
                        {2, 27, "universeBG", 1}, {3, 30, "BgGod", 0},
                        {1, 14, "BgChallange02", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sprite);
    ChallengeWorld w;
    w.d().Bg04Purchased.Set(1);
    w.d().BgLv.Set(c.bgLv);
    w.d().thingStage.Set(c.stage);
    w.d().zoomOut.Set(1);
    w.Call("ChallangeOn");
    EXPECT_EQ(w.d().zoomOut.Get(), c.zoomOut);
    EXPECT_EQ(w.scene().Find("ChallangeBGImage")->Get<pf::Image>()->sprite(), c.sprite);
  }
}

}  // namespace
