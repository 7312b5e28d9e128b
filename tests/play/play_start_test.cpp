// The play scene's start, its frame step's order and the scene's objects.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

TEST(PlayStart, WritesItsKeysAndFields) {
  PlayWorld w;
  w.keys().thingCondition.Set(2);
  w.keys().adsKind.Set(5);
  w.keys().goldbardelay.Set(1);
  w.keys().TrashData.Set(42);
  tb::ClickScreen::isFever = true;  // left from an earlier scene
  w.Start();
  EXPECT_EQ(w.d().adsKind.Get(), 0);
  EXPECT_EQ(w.d().thingCondition.Get(), 1);
  EXPECT_EQ(w.d().goldBarActivateCount.Get(), 300);
  EXPECT_EQ(w.d().goldbardelay.Get(), 0);
  EXPECT_EQ(w.d().TrashData.Get(), 1);
  EXPECT_EQ(w.cs().playerCondition, 1);
  EXPECT_FLOAT_EQ(w.cs().feverPoint, 0.5f);
  EXPECT_FLOAT_EQ(w.cs().feverMinus, 0.3f);
  EXPECT_FALSE(tb::ClickScreen::isFever);
  EXPECT_EQ(w.cs().GoldBarModeStartBarrierNum, 0);
  EXPECT_EQ(w.cs().isHurt, 0);
  EXPECT_FALSE(w.cs().isCritical);
}

TEST(PlayStart, RestoresTheGaugesClampedToTheirRanges) {
  struct Case {
    float maxHandHp, handHp, feverHp, maxHp;
    double thingHp;
    float hand, fever, bar;  // the gauges afterwards
    double goldAfter;        // a bar restored full is settled by the first frame step
  };
  // The first frame step also regains one frame of hand HP (1 HP/s) below the maximum and,
  // from a full fever gauge, starts fever and drains it once.
  constexpr float kRegain = 1.0f / 60;
  const Case cases[] = {
      {120, 80, 30, 10, 4, 80 + kRegain, 30, 4, 0},                 // in range
      {120, 150, 250, 10, 50, 120, 99.7f, 0, 100},                  // above the maximum
      {120, -5, -1, 10, -3, kRegain, 0, 0, 0},                      // below the minimum
      {100, 100, 0, 1e6f, 123456.78, 100, 0, 123456.78f, 0},        // thingHp narrowed to float
  };
  for (const Case& c : cases) {
    PlayWorld w;
    w.keys().maxHandHp.Set(c.maxHandHp);
    // The hand level of that maximum, which the start's repairs set it from.
    w.keys().handHpLvLong.Set(static_cast<std::int64_t>(c.maxHandHp - 90) / 10);
    w.keys().handHp.Set(c.handHp);
    w.keys().feverHp.Set(c.feverHp);
    w.keys().maxHp.Set(c.maxHp);
    w.keys().thingHp.Set(c.thingHp);
    w.Start();
    SCOPED_TRACE(c.handHp);
    EXPECT_FLOAT_EQ(w.cs().HandHpSlider->max(), c.maxHandHp);
    EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), c.hand);
    EXPECT_FLOAT_EQ(w.cs().FeverSlider->value(), c.fever);
    EXPECT_FLOAT_EQ(w.cs().HpSlider->max(), c.maxHp);
    EXPECT_EQ(w.cs().HpSlider->value(), c.bar);
    EXPECT_EQ(w.d().gold.Get(), c.goldAfter);
  }
}

TEST(PlayStart, UpdateNoticeOnlyInKorean) {
  struct Case {
    int language, due;
    bool shownBefore, shownAfter;
  };
  const Case cases[] = {
      {1, 1, false, true},  {1, 0, true, false},  {1, 2, true, true},  {1, 2, false, false},
      {2, 1, false, false}, {2, 0, true, true},
  };
  for (const Case& c : cases) {
    PlayWorld w;
    w.engine().app().SetDeviceLanguage(c.language == 1 ? pf::Language::Korean
                                                       : pf::Language::English);
    w.keys().LanguageSetting.Set(c.language);
    w.keys().UpdateInfo177.Set(c.due);
    w.Load();
    w.cs().UpdateInfoPanel->SetActive(c.shownBefore);
    w.Frame();
    SCOPED_TRACE(std::to_string(c.language) + "/" + std::to_string(c.due));
    EXPECT_EQ(w.cs().UpdateInfoPanel->activeSelf(), c.shownAfter);
  }
}

TEST(PlayStart, ClosingTheUpdateNoticeIsForGood) {
  PlayWorld w;
  w.keys().UpdateInfo177.Set(1);
  w.Start();
  ASSERT_TRUE(w.cs().UpdateInfoPanel->activeSelf());
  w.Sounds();
  pf::Object* close = w.scene().Find("UpdateInfoCloseBtn");
  ASSERT_NE(close, nullptr);
  pf::Vec3 p = close->WorldPosition();
  w.engine().PostPointerDown({p.x, p.y});
  w.engine().PostPointerUp({p.x, p.y});
  w.Frame();
  EXPECT_FALSE(w.cs().UpdateInfoPanel->activeSelf());
  EXPECT_EQ(w.d().UpdateInfo177.Get(), 0);
  EXPECT_TRUE(w.Played(w.Sounds(), "btnClickEffect play"));
  EXPECT_EQ(w.d().gold.Get(), 0);  // the notice took the tap, not the play field
}

TEST(PlayStart, CostKeyMigration) {
  struct Case {
    bool twinStored;
    int twin;
    bool wideStored;
    double wide;
    int twinAfter;
    double wideAfter;
  };
  const Case cases[] = {
      {false, 0, false, 0, 1000, 1000},            // fresh game: the twins' default 1000
      {true, -500, true, 0, 500, 500},             // negative twin made positive, then copied
      {true, 1000, true, 5000, 1000, 5000},        // a Long key is never lowered
      {true, -1, true, 0.5, 1, 1},                 //
      {true, INT_MIN + 1, true, 0, INT_MAX, INT_MAX},
      {true, INT_MIN, true, 0, INT_MIN, 0},        // -INT_MIN wraps to itself in 32 bits
      {true, INT_MIN, true, -1e9, INT_MIN, -1e9},  // still above the (negative) Long key
      {true, INT_MIN, true, -3e9, INT_MIN, INT_MIN},
  };
  for (const Case& c : cases) {
    PlayWorld w;
    auto& k = w.keys();
    for (auto [twin, wide] : {std::pair{&k.criticalPowerCost, &k.criticalPowerCostLong},
                              std::pair{&k.handHpCost, &k.handHpCostLong},
                              std::pair{&k.handHpRestoreCost, &k.handHpRestoreCostLong}}) {
      if (c.twinStored) twin->Set(c.twin);
      if (c.wideStored) wide->Set(c.wide);
    }
    w.Start();
    SCOPED_TRACE(c.twin);
    for (auto [twin, wide] : {std::pair{&k.criticalPowerCost, &k.criticalPowerCostLong},
                              std::pair{&k.handHpCost, &k.handHpCostLong},
                              std::pair{&k.handHpRestoreCost, &k.handHpRestoreCostLong}}) {
      EXPECT_EQ(twin->Get(), c.twinAfter) << twin->info().key;
      EXPECT_EQ(wide->Get(), c.wideAfter) << wide->info().key;
    }
  }
}

// A break is paid at the next frame step, before that step refreshes the selected thing's
// stats: the reward paid is the one of the thing as it was broken.
TEST(PlayFrameStep, SettlesBeforeTheStatCopy) {
  PlayWorld w;
  w.Start();
  w.d().maxHp.Set(1);
  w.d().reward.Set(100);
  w.d().chopstickReward.Set(555);  // what the stat copy will bring in afterwards
  double gold = w.d().gold.Get();
  w.Tap();  // power 1 fills a bar of 1
  ASSERT_FLOAT_EQ(w.cs().HpSlider->value(), 1);
  w.Frame();
  EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), 0);
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), gold + 1 + 100);
}

// A tap delivered by the tap area in a frame is settled by that frame's step (input comes
// before the frame step), so no frame ends with a full bar after a break.
TEST(PlayFrameStep, NoFrameEndsWithAFullBar) {
  PlayWorld w;
  w.Start();
  w.d().maxHp.Set(1);
  w.TapTapArea();
  w.Frame();
  EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), 0);
  EXPECT_EQ(w.d().thingHp.Get(), 0);
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), 1 + 100);
}

// The stored copies of the critical and fever flags are written by every frame step.
TEST(PlayFrameStep, StoresTheCriticalAndFeverFlags) {
  PlayWorld w;
  w.Start();
  w.cs().isCritical = true;
  w.SetFever(true);
  w.Frame();
  EXPECT_EQ(w.d().isCritical.Get(), 1);
  EXPECT_EQ(w.d().isFever.Get(), 1);
  w.cs().isCritical = false;
  w.SetFever(false);
  w.Frame();
  EXPECT_EQ(w.d().isCritical.Get(), 0);
  EXPECT_EQ(w.d().isFever.Get(), 0);
}

TEST(PlayScene, ObjectsCarryTheirNames) {
  PlayWorld w;
  w.Load();
  EXPECT_EQ(w.cs().Thing->sprite(), "bug");  // until the first frame step sets the picture
  w.Frame();
  for (const char* name :
       {"ClickScreen", "HpSlider", "HpSliderBackground", "HpText", "HandHpSlider", "HandHpText",
        "FeverSlider", "FeverEffectLine", "goldText", "powerText", "Thing", "PlayerAni",
        "ShakingCamera", "BGImage", "ChallangeBGImage", "DamageText", "DamageTextSpawnPos",
        "RewardText", "RewardTextSpawnPos", "SeletedThingImage", "DestroyCountUI",
        "PlanetCrack", "ExitPanel", "UpdateInfoPanel", "GoldBarSlider", "GoldBarFill",
        "GoldBarReadyText", "GoldBarModeSaveLoadDateObj", "GoldObject", "GoldSpawnPos",
        "RandomBoxPos", "BrokenPosRight", "BrokenPosLeft5", "ChallangeBrokenPosRight3",
        "PlanetZoominChallangeBrokenPosLeft", "EarthZoominBrokenPosRight", "TapArea",
        "ExitGameBtn", "CancleExitBtn"})
    EXPECT_NE(w.scene().Find(name), nullptr) << name;
  EXPECT_EQ(w.scene().FindWithTag("clickScreen"), w.scene().Find("ClickScreen"));
  EXPECT_NE(w.scene().FindWithTag("GoldDestiPos"), nullptr);
  EXPECT_EQ(w.cs().PlayerAni, w.scene().Find("PlayerAni")->Get<pf::Animator>());
  for (const char* name : {"DamageText", "RewardText", "GoldObject"})
    EXPECT_FALSE(w.scene().Find(name)->activeSelf()) << name;  // templates are hidden
  auto* button = w.scene().Find("TapArea")->Get<pf::Button>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->onClick, std::vector<std::string>{"ClickScreen.ScreenClick"});
  for (const char* op : {"ClickScreen.ScreenClick", "ClickScreen.ExitPanelOn",
                         "ClickScreen.ExitGame", "ClickScreen.CancleExit", "ClickScreen.Reset",
                         "ClickScreen.UpdateInfoPanelOff", "ClickScreen.HpRewardSetting",
                         "ClickScreen.ReturnLvSetting", "ClickScreen.GoldBarModeOn"})
    EXPECT_TRUE(w.engine().operations().Has(op)) << op;
}
