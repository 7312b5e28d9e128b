// The gold-bar mode as the player meets it: the gauge charged by taps and drained in the mode,
// the button and its refusals, taps on the gold bar, both ends giving the player's thing back,
// the music, and the gold bar's stats by stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "growth/GemManager.h"
#include "platform/Animator.h"
#include "platform/Ui.h"
#include "state/Things.h"
#include "tests/play/PlayWorld.h"

namespace {

using tbtest::PlayWorld;

constexpr int kChopstick = 1;
constexpr int kUniThing10 = 23;
constexpr int kGodThing04 = 30;
// 1 - 0.002 per frame step in single precision reaches 0 at the 501st step.
constexpr int kDrainSteps = 501;

int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// A started play screen whose taps are never critical, at stage 1 (gold bar 1,000 HP, touch
// reward 500), past its first frame, in which the gem exchange's amount is not set yet.
struct GoldBarWorld : PlayWorld {
  GoldBarWorld() {
    Start();
    d().criticalPercentage.Set(-1);
    Frame();
    Sounds();
  }
  // A tap, then the frames until the player is ready again.
  void TapAndWait() {
    Tap();
    for (int i = 0; i < 60 && cs().playerCondition != 1; ++i) Frame();
  }
  // Frames until no coin flies any more.
  void LandCoins() {
    for (int i = 0; i < 300 && CountShown("GoldObject") > 0; ++i) Frame();
  }
  void PressButton() { engine().CallOperation("ClickScreen.GoldBarModeOn"); }
  bool Shown(const std::string& name) { return scene().Find(name)->ActiveInHierarchy(); }
  std::string Text(const std::string& name) {
    return scene().Find(name)->GetInChildren<pf::Text>()->text();
  }
  // The text of the newest shown copy named `name`.
  std::string NewestText(const std::string& name) {
    pf::Object* newest = nullptr;
    for (pf::Object* o : scene().objects())
      if (o && o->name() == name && o->ActiveInHierarchy()) newest = o;
    return newest ? newest->Get<pf::Text>()->text() : "";
  }
  // The message box's text, or empty while it is hidden.
  std::string Message() { return Shown("Message") ? Text("Message") : ""; }
  pf::Slider& Gauge() { return *cs().GoldBarSlider; }
  pf::Slider& HpBar() { return *cs().HpSlider; }
};

}  // namespace

// Every taken tap adds one to the charge, in a challenge too; ignored taps charge nothing. The
// gauge shows charge / 300 at the next frame step and "Ready!" once it is full; taps go on
// charging while it shows.
TEST(GoldBarGauge, TakenTapsChargeIt) {
  GoldBarWorld w;
  auto& d = w.d();
  d.MaxHp(kChopstick).Set(1000000000);  // never breaks here
  w.Frame();
  d.goldBarHp.Set(297);
  d.isChallange.Set(1);
  w.TapAndWait();
  d.isChallange.Set(0);
  EXPECT_FLOAT_EQ(d.goldBarHp.Get(), 298);

  w.Tap();
  w.Tap();  // the player is not ready yet
  EXPECT_FLOAT_EQ(d.goldBarHp.Get(), 299);
  w.Frame(10);
  w.cs().isHurt = 3;  // knocked out outside fever
  w.Tap();
  w.cs().isHurt = 0;
  EXPECT_FLOAT_EQ(d.goldBarHp.Get(), 299);
  EXPECT_FLOAT_EQ(w.Gauge().value(), 299.0f / 300);
  EXPECT_FALSE(w.Shown("GoldBarReadyText"));

  w.TapAndWait();
  EXPECT_FLOAT_EQ(w.Gauge().value(), 1);
  EXPECT_TRUE(w.Shown("GoldBarReadyText"));
  EXPECT_EQ(w.Text("GoldBarReadyText"), "Ready!");
  w.TapAndWait();
  EXPECT_FLOAT_EQ(d.goldBarHp.Get(), 301);
  EXPECT_FLOAT_EQ(w.Gauge().value(), 1);
}

// A full gauge drains 0.002 a frame step: the mode ends at the 501st, and the charge follows the
// gauge meanwhile; a charge of 450 gives a mode of the same length as 300.
TEST(GoldBarGauge, DrainsToTheFrameInTheMode) {
  for (float charge : {300.0f, 450.0f}) {
    SCOPED_TRACE(charge);
    GoldBarWorld w;
    auto& d = w.d();
    d.goldBarHp.Set(charge);
    w.Frame();
    w.PressButton();
    w.Frame(100);
    EXPECT_NEAR(w.Gauge().value(), 0.8f, 1e-5f);
    EXPECT_FLOAT_EQ(d.goldBarHp.Get(), w.Gauge().value() * 300);
    w.Frame(kDrainSteps - 101);
    EXPECT_EQ(d.goldBarMode.Get(), 1);
    EXPECT_TRUE(w.Shown("GoldBarModeSaveLoadDateObj"));
    w.Frame();
    EXPECT_EQ(d.goldBarMode.Get(), 0);
    EXPECT_FLOAT_EQ(d.goldBarHp.Get(), 0);
    EXPECT_FALSE(w.Shown("GoldBarModeSaveLoadDateObj"));
  }
}

// The button refuses in a challenge, with the gauge not full, while the thing is broken and
// during the mode; each refusal plays the refusal cue and changes nothing.
TEST(GoldBarButton, Refusals) {
  struct Case {
    const char* what;
    int isChallange;
    float charge;
    int thingCondition;
    int goldBarMode;
    const char* message;
  };
  const Case cases[] = {
      {"challenge, gauge full", 1, 300, 1, 0, "도전중에는 이용할 수 없습니다"},
      {"challenge, gauge not full", 1, 299, 1, 0, "골드바가 아직 준비되지 않았습니다"},
      {"gauge not full", 0, 299, 1, 0, "골드바가 아직 준비되지 않았습니다"},
      {"thing broken", 0, 300, 2, 0, "골드바가 아직 준비되지 않았습니다"},
      {"during the mode", 0, 300, 1, 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoldBarWorld w;
    auto& d = w.d();
    d.goldBarHp.Set(c.charge);
    w.Frame();
    if (c.goldBarMode == 1) {
      w.PressButton();
      w.Frame(20);
    }
    d.isChallange.Set(c.isChallange);
    d.thingCondition.Set(c.thingCondition);
    const float hp = w.HpBar().value();
    const int flagged = d.isGoldBar.Get() == 1 ? 0 : kChopstick;
    const std::string kind = d.savedThingKind.Get();
    w.Sounds();
    w.PressButton();
    EXPECT_EQ(w.Message(), c.message);
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnNoEffect play"});
    EXPECT_EQ(d.goldBarMode.Get(), c.goldBarMode);
    EXPECT_EQ(w.cs().GoldBarModeStartBarrierNum, 0);
    EXPECT_EQ(d.Is(flagged).Get(), 1);
    EXPECT_EQ(w.FlaggedCount(), 1);
    EXPECT_EQ(w.HpBar().value(), hp);
    EXPECT_EQ(d.savedThingKind.Get(), kind);
  }
  GoldBarWorld w;
  w.d().LanguageSetting.Set(2);
  w.PressButton();
  EXPECT_EQ(w.Message(), "The gold bar is not ready yet");
}

// The start: the snapshot of the player's thing, the gold bar alone selected with its own
// break count and an empty HP bar, the fill's pulse and the taps blocked for 0.2 s; the next
// frame step copies the gold bar's stats and shows the mode object.
TEST(GoldBarButton, StartsTheModeFromAFullGauge) {
  GoldBarWorld w;
  auto& d = w.d();
  d.thingStage.Set(5);
  d.comboCount.Set(9);
  d.goldBarCount.Set(12);
  w.Frame();
  w.HpBar().SetValue(4.5f);
  const double reward = d.reward.Get();
  const float maxHp = d.maxHp.Get();
  const double gold = d.gold.Get();
  d.goldBarHp.Set(300);
  w.Frame();
  w.Sounds();
  w.PressButton();
  EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnOKEffect play"});
  EXPECT_EQ(d.goldBarMode.Get(), 1);
  EXPECT_EQ(w.cs().GoldBarModeStartBarrierNum, 1);
  EXPECT_EQ(w.scene().Find("GoldBarFill")->localScale().x, 1.1f);
  EXPECT_EQ(d.comboCount.Get(), 0);
  EXPECT_EQ(d.savedThingKind.Get(), "나무젓가락");
  EXPECT_FLOAT_EQ(d.savedThingHp.Get(), 4.5f);
  EXPECT_EQ(d.SavedMaxHp.Get(), maxHp);
  EXPECT_EQ(d.SavedReward.Get(), reward);
  EXPECT_EQ(d.isGoldBar.Get(), 1);
  EXPECT_EQ(w.FlaggedCount(), 1);
  EXPECT_EQ(d.ThingCount.Get(), 12);
  EXPECT_EQ(w.HpBar().value(), 0);
  EXPECT_DOUBLE_EQ(d.goldBarReward.Get(), 5e6);

  w.Frame();
  EXPECT_TRUE(w.Shown("GoldBarModeSaveLoadDateObj"));
  EXPECT_EQ(w.scene().Find("Thing")->Get<pf::Image>()->sprite(), "goldbar101");
  EXPECT_EQ(d.maxHp.Get(), 16000);
  EXPECT_EQ(d.damage.Get(), 10);
  EXPECT_EQ(d.reward.Get(), reward);  // the gold bar copies no reward
  // Taps in the first 0.2 s: no hit, no text, no coin, no hand damage.
  const float hand = w.cs().HandHpSlider->value();
  for (int i = 0; i < 10; ++i) {
    w.Tap();
    w.Frame();
  }
  EXPECT_TRUE(w.Shown("GoldBarReadyText"));
  EXPECT_EQ(w.CountShown("DamageText"), 0);
  EXPECT_EQ(w.CountShown("RewardText"), 0);
  EXPECT_EQ(w.CountShown("GoldObject"), 0);
  EXPECT_EQ(w.HpBar().value(), 0);
  EXPECT_EQ(w.cs().HandHpSlider->value(), hand);
  w.Frame();
  EXPECT_EQ(w.cs().GoldBarModeStartBarrierNum, 0);
  EXPECT_EQ(w.scene().Find("GoldBarFill")->localScale().x, 1.0f);
  EXPECT_FALSE(w.Shown("GoldBarReadyText"));
  // A tap on the gold bar: a reward text and a coin, no tap gold, 2 x stage from the hand.
  w.Tap();
  EXPECT_EQ(w.CountShown("RewardText"), 1);
  EXPECT_EQ(w.CountShown("GoldObject"), 1);
  EXPECT_EQ(d.gold.Get(), gold);
  EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), hand - 10);
}

// The tap that fills the gold bar's HP bar: bursts of ten coins until 0.18 s, the mode over,
// `goldbardelay` for 1.3 s; the settlement pays the player's own thing's reward while the text
// shows the gold-bar reward; the mode object gives the thing back with its values, its break
// count and its HP bar, maximum first, and the music returns. Tap coins that landed in the mode
// paid the touch reward, burst coins pay twice that.
TEST(GoldBarMode, EndedByTheBreak) {
  GoldBarWorld w;
  auto& d = w.d();
  d.power.Set(100);  // ten taps break the gold bar of stage 1
  d.MaxHp(kChopstick).Set(1000000);
  d.chopstickCount.Set(7);
  d.ThingCount.Set(7);
  d.goldBarCount.Set(3);
  w.Frame();
  w.HpBar().SetMax(1e6f);
  w.HpBar().SetValue(5000);  // above the gold bar's maximum: restored only under its own
  const double reward = d.reward.Get();
  const double touch = d.goldBarTouchReward.Get();
  ASSERT_EQ(touch, 500);
  w.StartGoldBarMode();
  EXPECT_EQ(w.Sounds(), (std::vector<std::string>{"btnOKEffect play", "audioGoldBarMode play",
                                                   "audioIdle pause", "audioChallange pause"}));
  w.Frame(12);
  const double gold = d.gold.Get();
  for (int i = 0; i < 9; ++i) w.TapAndWait();
  w.LandCoins();
  EXPECT_DOUBLE_EQ(d.gold.Get() - gold, 9 * touch);
  EXPECT_EQ(Count(w.Sounds(), "effectCoin play"), 9);

  w.Tap();
  EXPECT_EQ(d.goldBarMode.Get(), 0);
  EXPECT_FLOAT_EQ(d.goldBarHp.Get(), 0);
  EXPECT_EQ(d.goldBarRewardActive.Get(), 1);
  EXPECT_EQ(d.goldbardelay.Get(), 1);
  EXPECT_EQ(w.CountShown("GoldObject"), 10);
  EXPECT_EQ(d.isGoldBar.Get(), 1);  // until the next frame step

  w.Frame();  // the settlement, then the thing comes back
  EXPECT_DOUBLE_EQ(d.gold.Get() - gold, 9 * touch + reward);
  EXPECT_EQ(d.isGoldBar.Get(), 0);
  EXPECT_EQ(d.Is(kChopstick).Get(), 1);
  EXPECT_EQ(w.FlaggedCount(), 1);
  EXPECT_EQ(w.HpBar().max(), 1e6f);
  EXPECT_EQ(w.HpBar().value(), 5000);
  EXPECT_EQ(d.maxHp.Get(), 1e6f);
  EXPECT_EQ(d.goldBarCount.Get(), 4);
  EXPECT_EQ(d.ThingCount.Get(), 7);
  EXPECT_FALSE(w.Shown("GoldBarModeSaveLoadDateObj"));
  std::vector<std::string> sounds = w.Sounds();
  EXPECT_EQ(Count(sounds, "audioGoldBarMode stop"), 1);
  EXPECT_EQ(Count(sounds, "audioIdle resume"), 1);
  w.Frame();  // the reward text starts
  EXPECT_EQ(w.NewestText("RewardText"), "+100,000원");
  EXPECT_EQ(d.goldBarRewardActive.Get(), 0);
  EXPECT_EQ(Count(w.Sounds(), "effectCoins play"), 1);

  w.Frame(72);  // 1.25 s after the break
  EXPECT_EQ(d.goldbardelay.Get(), 1);
  w.Frame(6);
  EXPECT_EQ(d.goldbardelay.Get(), 0);
  w.LandCoins();
  EXPECT_EQ(Count(w.Sounds(), "effectCoin play"), 60);
  EXPECT_DOUBLE_EQ(d.gold.Get() - gold, 9 * touch + reward + 60 * 2 * touch);
}

// Drained to 0 the mode ends without bursts, flags or settlement; the thing comes back in the
// same frame step, and a coin still flying pays twice the touch reward.
TEST(GoldBarMode, EndedByTheDrain) {
  GoldBarWorld w;
  auto& d = w.d();
  d.power.Set(100);
  w.HpBar().SetValue(2.5f);
  const double gold = d.gold.Get();
  const double touch = d.goldBarTouchReward.Get();
  w.StartGoldBarMode();
  w.Frame(kDrainSteps - 8);
  w.Tap();  // its coin lands after the mode
  w.Frame(6);
  EXPECT_EQ(d.goldBarMode.Get(), 1);
  EXPECT_EQ(w.HpBar().value(), 100);
  w.Frame();
  EXPECT_EQ(d.goldBarMode.Get(), 0);
  EXPECT_EQ(d.Is(kChopstick).Get(), 1);
  EXPECT_EQ(d.isGoldBar.Get(), 0);
  EXPECT_FLOAT_EQ(w.HpBar().value(), 2.5f);
  EXPECT_EQ(w.HpBar().max(), 10);
  EXPECT_EQ(d.goldBarRewardActive.Get(), 0);
  EXPECT_EQ(d.goldbardelay.Get(), 0);
  EXPECT_EQ(w.CountShown("GoldObject"), 1);
  w.LandCoins();
  EXPECT_DOUBLE_EQ(d.gold.Get() - gold, 2 * touch);
}

// Thing 30 with the HP bar at 250.5: after the mode it is selected again with the HP bar under
// the maximum saved at the start and its own break count.
TEST(GoldBarMode, GivesThingThirtyBack) {
  GoldBarWorld w;
  auto& d = w.d();
  w.SelectOnly(kGodThing04);
  d.Count(kGodThing04).Set(21);
  d.ThingCount.Set(21);
  w.Frame();
  const float maxHp = d.maxHp.Get();
  w.HpBar().SetMax(maxHp);
  w.HpBar().SetValue(250.5f);
  w.StartGoldBarMode();
  w.Frame(kDrainSteps);
  EXPECT_EQ(d.Is(kGodThing04).Get(), 1);
  EXPECT_EQ(d.isGoldBar.Get(), 0);
  EXPECT_EQ(w.FlaggedCount(), 1);
  EXPECT_EQ(w.HpBar().value(), 250.5f);
  EXPECT_EQ(w.HpBar().max(), maxHp);
  EXPECT_EQ(d.ThingCount.Get(), 21);
}

// The tracks on entering and leaving, by the music option and the stored fever copy; with the
// music off the thing still comes back.
TEST(GoldBarMode, TracksByMusicAndFever) {
  struct Case {
    int isBGM, isFever;
    std::vector<std::string> enter, leave;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {1, 0,
       {"audioGoldBarMode play", "audioIdle pause", "audioChallange pause"},
       {"audioGoldBarMode stop", "audioIdle resume"}},
      {1, 1,
       {"audioGoldBarMode play", "audioGoldBarMode pause", "audioIdle pause",
        "audioChallange pause"},
       {"audioGoldBarMode stop", "audioIdle pause"}},
      {1, 2, none, none},
      {0, 0, none, none},
      {0, 1, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "isBGM " << c.isBGM << ", isFever " << c.isFever);
    GoldBarWorld w;
    auto& d = w.d();
    d.isBGM.Set(c.isBGM);
    d.savedThingKind.Set("대나무");
    pf::Object* mode = w.scene().Find("GoldBarModeSaveLoadDateObj");
    d.isFever.Set(c.isFever);
    mode->SetActive(true);
    EXPECT_EQ(w.Sounds(), c.enter);
    d.isFever.Set(c.isFever);
    mode->SetActive(false);
    EXPECT_EQ(w.Sounds(), c.leave);
    EXPECT_EQ(d.isBamboo.Get(), 1);
    EXPECT_EQ(w.FlaggedCount(), 1);
  }
}

// On a planet thing in fever: the start sets the fever stance, the break in fever turns it to
// the moon stance.
TEST(GoldBarMode, PlanetStanceInFever) {
  GoldBarWorld w;
  auto& d = w.d();
  d.power.Set(1000);
  w.SelectOnly(kUniThing10);
  w.Frame();
  ASSERT_EQ(d.isPlanet.Get(), 1);
  w.SetFever(true);
  w.Frame();
  d.goldBarHp.Set(300);
  w.Frame();
  w.cs().PlayerAni->TakeTriggers();
  w.PressButton();
  EXPECT_EQ(w.cs().PlayerAni->TakeTriggers(), std::vector<std::string>{"FeverIdleOn_t"});
  w.Frame(13);
  ASSERT_EQ(d.isPlanet.Get(), 1);
  w.cs().PlayerAni->TakeTriggers();
  w.Tap();
  std::vector<std::string> triggers = w.cs().PlayerAni->TakeTriggers();
  ASSERT_GE(triggers.size(), 2u);
  EXPECT_EQ(triggers[0], "FeverIdleOff_t");
  EXPECT_EQ(triggers[1], "FeverIdleMoonOn_t");
  EXPECT_EQ(d.goldBarMode.Get(), 0);
}

// The gold bar's stats by stage in every frame, in the mode and out of it; a stage outside 1..57
// keeps the maximum HP and the exchange's amount.
TEST(GoldBarStats, ByStage) {
  struct Case {
    int stage;
    double maxHp, gems;
  };
  const Case cases[] = {
      {1, 1000, 1e5},     {2, 2000, 5e5},   {11, 1024000, 5e8}, {12, 5e6, 1e9},
      {25, 1e14, 5e15},   {36, 1e19, 1e20}, {37, 2e19, 5e21},   {44, 9e19, 1e24},
      {45, 2e19, 5e24},   {46, 1e20, 1e25}, {57, 2e22, 5e29},
  };
  GoldBarWorld w;
  auto& d = w.d();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    d.thingStage.Set(c.stage);
    w.Frame(2);  // the gem manager's frame step runs after the gold-bar manager's
    EXPECT_EQ(d.goldBarMaxHp.Get(), c.maxHp);
    EXPECT_EQ(d.goldBarDamage.Get(), 2 * c.stage);
    EXPECT_EQ(tb::GemManager::gemManager->gemToGoldReward, c.gems);
    EXPECT_EQ(d.goldBarReward.Get(), c.gems);
    EXPECT_DOUBLE_EQ(d.goldBarTouchReward.Get(), c.gems / 200);  // kept as 15-digit text
  }
  // A stage above 57 is read as 57 from the challenge's frame step on, which runs first.
  for (int stage : {0, 58}) {
    SCOPED_TRACE(stage);
    d.thingStage.Set(stage);
    w.Frame(2);
    EXPECT_EQ(d.goldBarMaxHp.Get(), 2e22);
    EXPECT_EQ(d.goldBarDamage.Get(), 2 * std::min(stage, 57));
    EXPECT_EQ(d.goldBarReward.Get(), 5e29);
  }
}
