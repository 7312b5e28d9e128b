// The stage thing of a challenge: its choice by background and stage, its load, the breaks
// below the clear level, the clear, the per-frame stage values and the buffs' pause.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "growth/BuffBtnManager.h"
#include "modes/ChallangeMananger.h"
#include "modes/StageTable.h"
#include "platform/Ui.h"
#include "state/Things.h"
#include "tests/play/PlayWorld.h"
#include "things/ThingMaxHpRewardDamageSetting.h"

namespace {

using tb::ChallangeMananger;
using tbtest::PlayWorld;

struct StageWorld : PlayWorld {
  StageWorld() {
    Start();
    d().Bg04Purchased.Set(1);  // the first universe thing may be selected
    Sounds();
  }
  ChallangeMananger& m() { return *ChallangeMananger::challangeManager; }
  void Call(const std::string& op) {
    ASSERT_TRUE(engine().CallOperation("ChallangeMananger." + op)) << op;
  }
  int FirstFlagged() {
    for (int t = 1; t <= tb::kThingCount; ++t)
      if (d().Is(t).Get() == 1) return t;
    return 0;
  }
  // The stage thing's part of a challenge's start, on background group `bgLv` at `stage`.
  void LoadStage(int bgLv, int stage) {
    d().BgLv.Set(bgLv);
    d().thingStage.Set(stage);
    Call("ThingLvStageSetting");
    Call("SaveThingKind");
    Call("SavedThingDatasLight");
    Call("LvAllZeo");
    Call("ThingStageLvLoad");
    Call("ThingCountSetting");
    m().timeCount = 30;
    Sounds();
  }
  int BreakCues() {
    int n = 0;
    for (const auto& s : Sounds()) n += s == "effectBreak play";
    return n;
  }
  std::string MessageText() { return m().Message->GetInChildren<pf::Text>()->text(); }
};

// The stage table's first-level stats and break steps are the stats by level of its things;
// the clear step is the first-level reward but on the black hole.
TEST(StageTable, FollowsTheStatsByLevel) {
  using tb::ThingMaxHpRewardDamageSetting;
  for (int stage = 1; stage <= tb::kThingCount; ++stage) {
    SCOPED_TRACE(stage);
    const tb::StageRow& row = tb::StageOf(stage);
    EXPECT_EQ(row.stage, stage);
    const bool god = stage >= 27;
    EXPECT_EQ(row.level, god ? 2 : 1);
    // God things 01-10 load their level-2 HP and reward with their level-1 hand damage.
    auto hp = ThingMaxHpRewardDamageSetting::Row(stage, god && stage <= 36 ? 2 : 1);
    auto first = ThingMaxHpRewardDamageSetting::Row(stage, 1);
    ASSERT_TRUE(hp && first);
    EXPECT_EQ(row.maxHp, hp->maxHp);
    EXPECT_DOUBLE_EQ(row.reward, hp->reward);  // there 10 x max HP, here the literal amount
    EXPECT_EQ(row.handDamage, first->damage);
    if (stage <= 25) {
      auto second = ThingMaxHpRewardDamageSetting::Row(stage, 2);
      ASSERT_TRUE(second);
      EXPECT_EQ(row.stepMaxHp, second->maxHp - first->maxHp);
      EXPECT_EQ(row.stepDamage, second->damage - first->damage);
      EXPECT_EQ(row.stepReward, second->reward - first->reward);
      EXPECT_EQ(row.clearStep, row.reward);
      EXPECT_EQ(row.clearLevel, ThingMaxHpRewardDamageSetting::Levels(stage));
    } else {
      EXPECT_EQ(row.stepDamage, 0);
      EXPECT_EQ(row.clearStep, stage == 26 ? 1e15 : 0);
    }
  }
}

// Every group boundary: the thing the start selects, the thing it loads, the thing the stage
// step shows and the thing the clear raises, by background group and stage.
TEST(StageThing, ChoiceAtEveryGroupBoundary) {
  struct Case {
    int bgLv, stage;
    int selected, loaded, shown, cleared;  // 0: none
  };
  const Case cases[] = {
      {1, 0, 0, 0, 0, 0},      {1, 1, 1, 1, 1, 1},      {1, 12, 12, 12, 12, 12},
      {1, 13, 13, 13, 13, 13}, {1, 14, 13, 13, 13, 13}, {1, 57, 13, 13, 13, 13},
      {2, 13, 0, 0, 0, 0},     {2, 14, 14, 14, 14, 14}, {2, 25, 25, 25, 25, 25},
      {2, 26, 26, 26, 26, 26}, {2, 27, 26, 26, 26, 26}, {2, 57, 26, 26, 26, 26},
      {3, 26, 0, 0, 0, 0},     {3, 27, 27, 27, 27, 0},  {3, 55, 55, 55, 55, 0},
      {3, 56, 56, 56, 56, 0},  {3, 57, 56, 56, 0, 0},   {3, 200, 56, 56, 0, 0},
      {0, 5, 0, 0, 0, 0},      {4, 30, 0, 0, 0, 0},     {-1, 1, 0, 0, 0, 0},
  };
  StageWorld w;
  auto& d = w.d();
  constexpr int kBefore = 50;  // selected before the start
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "BgLv " << c.bgLv << " stage " << c.stage);
    w.SelectOnly(kBefore);
    d.BgLv.Set(c.bgLv);
    d.thingStage.Set(c.stage);
    d.maxHp.Set(-1);
    w.Call("ThingLvStageSetting");
    const int selected = c.selected ? c.selected : kBefore;
    EXPECT_EQ(w.FirstFlagged(), selected);
    EXPECT_EQ(d.maxHp.Get(), static_cast<float>(d.MaxHp(selected).Get()));  // copied at once

    w.Call("LvAllZeo");
    w.Call("ThingStageLvLoad");
    EXPECT_EQ(w.FirstFlagged(), c.loaded);
    if (c.loaded) {
      const tb::StageRow& row = tb::StageOf(c.loaded);
      EXPECT_EQ(d.Lv(c.loaded).Get(), row.level);
      EXPECT_EQ(d.Damage(c.loaded).Get(), row.handDamage);
      EXPECT_EQ(d.MaxHp(c.loaded).Get(), row.maxHp);
      EXPECT_EQ(d.Reward(c.loaded).Get(), row.reward);
    }

    d.LanguageSetting.Set(2);
    w.m().currentStage = w.m().maxStage = -7;
    w.m().thingKind = "before";
    w.Call("Stage");
    if (c.shown) {
      const bool god = c.shown >= 27;
      EXPECT_EQ(w.m().currentStage, god ? 1 : d.Lv(c.shown).Get());
      EXPECT_EQ(w.m().maxStage, god ? 1 : tb::StageOf(c.shown).clearLevel);
      EXPECT_EQ(w.m().thingKind, tb::StageThingName(c.shown, 2));
    } else {
      EXPECT_EQ(w.m().currentStage, -7);
      EXPECT_EQ(w.m().maxStage, -7);
      EXPECT_EQ(w.m().thingKind, "before");
    }

    d.reward.Set(777);
    double before = c.cleared ? d.Reward(c.cleared).Get() : 0;
    w.Call("ClearStage");
    if (c.cleared) {
      EXPECT_EQ(d.Reward(c.cleared).Get(), before + tb::StageOf(c.cleared).clearStep);
      EXPECT_EQ(d.reward.Get(), d.Reward(c.cleared).Get());
    } else {
      EXPECT_EQ(d.reward.Get(), 777);
    }
    EXPECT_EQ(w.m().clearReward, d.reward.Get() * 10);
  }
}

// The stage name follows the language; god thing 07's English stage name is the stage's own.
TEST(StageThing, StageNamesByLanguage) {
  StageWorld w;
  auto& d = w.d();
  d.BgLv.Set(3);
  d.thingStage.Set(33);
  d.LanguageSetting.Set(1);
  w.Call("Stage");
  EXPECT_EQ(w.m().thingKind, "Gavrel의 면도기");
  d.LanguageSetting.Set(2);
  w.Call("Stage");
  EXPECT_EQ(w.m().thingKind, "Two Lungs God's Shaver");
  EXPECT_EQ(tb::kThings[33].english, "Tow Lungs God's Shaver");  // the catalogue keeps its own
  d.LanguageSetting.Set(3);
  d.thingStage.Set(34);
  w.Call("Stage");
  EXPECT_EQ(w.m().thingKind, "Two Lungs God's Shaver");  // another language leaves the name
  EXPECT_EQ(w.m().currentStage, 1);
}

// Stage 1, as the worked figures give it: nine counted breaks, each with its cue, its 10 s
// and its message, then the clear.
TEST(StageThing, EarthStageOneBreaksAndClear) {
  StageWorld w;
  auto& d = w.d();
  w.LoadStage(1, 1);
  EXPECT_EQ(d.isChopstick.Get(), 1);
  EXPECT_EQ(d.ChopstickLv.Get(), 1);
  EXPECT_EQ(d.chopstickMaxHp.Get(), 10);
  EXPECT_EQ(d.chopstickReward.Get(), 100);
  w.m().timeCount = 12.5f;
  w.Call("DestroyThing");
  EXPECT_EQ(w.m().timeCount, 22.5f);
  EXPECT_EQ(w.BreakCues(), 1);
  EXPECT_TRUE(w.m().Message->activeSelf());
  EXPECT_EQ(w.MessageText(), "10초 추가!");
  EXPECT_EQ(d.chopstickReward.Get(), 100);  // no reward step on the way to level 2
  for (int i = 0; i < 8; ++i) w.Call("DestroyThing");
  EXPECT_EQ(w.m().timeCount, 30);
  EXPECT_EQ(w.BreakCues(), 8);
  EXPECT_EQ(d.ChopstickLv.Get(), 10);
  EXPECT_EQ(d.chopstickMaxHp.Get(), 100);
  EXPECT_EQ(d.ChopstickDamage.Get(), 10);
  EXPECT_EQ(d.chopstickReward.Get(), 900);

  w.m().isTimeCount = true;
  w.Call("ClearStage");
  EXPECT_EQ(w.BreakCues(), 1);
  EXPECT_EQ(d.chopstickReward.Get(), 1000);
  EXPECT_EQ(d.reward.Get(), 1000);
  EXPECT_EQ(w.m().clearReward, 10000);
  EXPECT_FALSE(w.m().isTimeCount);
  EXPECT_TRUE(w.m().ChllangeClearPanel->activeSelf());
}

// Earth stages: the reward step waits for level 3; the max HP step is the first-level value;
// a replay of the earth group's last thing on the earth background.
TEST(StageThing, EarthStageSteps) {
  StageWorld w;
  auto& d = w.d();
  w.LoadStage(1, 2);
  w.Call("DestroyThing");
  EXPECT_EQ(d.LumberReward.Get(), 1000);
  w.Call("DestroyThing");
  EXPECT_EQ(d.LumberReward.Get(), 2000);

  w.LoadStage(1, 11);
  for (int i = 1; i <= 3; ++i) {
    w.Call("DestroyThing");
    EXPECT_EQ(d.TitaniumMaxHp.Get(), 400000 * (i + 1));
  }

  w.LoadStage(1, 20);
  EXPECT_EQ(d.isEnemitanium.Get(), 1);
  w.m().timeCount = 25;
  w.Call("DestroyThing");
  EXPECT_EQ(w.m().timeCount, 30);
  EXPECT_EQ(d.EnemitaniumDamage.Get(), 91);
  EXPECT_EQ(d.EnemitaniumMaxHp.Get(), 30000000);
  EXPECT_EQ(d.EnemitaniumReward.Get(), 150000000);
  w.Call("ClearStage");
  EXPECT_EQ(d.EnemitaniumReward.Get(), 300000000);
  EXPECT_EQ(w.m().clearReward, 3e9);
  EXPECT_EQ(d.thingStage.Get(), 20);
}

// Universe stages: the steps of universe thing 01 and 12, and the black hole, whose break only
// raises its level and whose clear adds 1e15.
TEST(StageThing, UniverseStages) {
  StageWorld w;
  auto& d = w.d();
  w.LoadStage(2, 14);
  EXPECT_EQ(d.isUniThing01.Get(), 1);
  for (int i = 0; i < 3; ++i) w.Call("DestroyThing");
  EXPECT_EQ(d.UniThing01Lv.Get(), 4);
  EXPECT_EQ(d.UniThing01MaxHp.Get(), 4e8);
  EXPECT_EQ(d.UniThing01Damage.Get(), 130);
  EXPECT_EQ(d.UniThing01Reward.Get(), 3e9);
  w.Call("ClearStage");
  EXPECT_EQ(d.UniThing01Reward.Get(), 4e9);
  EXPECT_EQ(w.m().clearReward, 4e10);

  w.LoadStage(2, 25);
  w.Call("DestroyThing");
  EXPECT_EQ(d.UniThing12Damage.Get(), 1000);

  w.LoadStage(2, 26);
  w.Call("DestroyThing");
  EXPECT_EQ(d.UniThing13Lv.Get(), 2);
  EXPECT_EQ(d.UniThing13MaxHp.Get(), 1e15);
  EXPECT_EQ(d.UniThing13Damage.Get(), 1500);
  EXPECT_EQ(d.UniThing13Reward.Get(), 1e16);
  w.Call("ClearStage");
  EXPECT_EQ(d.UniThing13Reward.Get(), 1.1e16);
  EXPECT_EQ(w.m().clearReward, 1.1e17);
}

// God stages: a break changes no key; the clear adds nothing and pays ten times the reward
// that the frame's stat copy left.
TEST(StageThing, GodStages) {
  StageWorld w;
  auto& d = w.d();
  w.LoadStage(3, 27);
  EXPECT_EQ(d.GodThing01Lv.Get(), 2);
  w.Frame();
  w.m().timeCount = 1;
  w.Call("DestroyThing");
  EXPECT_EQ(w.m().timeCount, 11);
  EXPECT_EQ(w.MessageText(), "10초 추가!");
  EXPECT_EQ(d.GodThing01Lv.Get(), 2);
  EXPECT_EQ(d.GodThing01Reward.Get(), 1e17);
  w.Call("ClearStage");
  EXPECT_EQ(d.GodThing01Reward.Get(), 1e17);
  EXPECT_EQ(w.m().clearReward, 1e18);

  w.LoadStage(3, 57);
  EXPECT_EQ(d.isGodThing30.Get(), 1);
  EXPECT_EQ(d.GodThing30Lv.Get(), 2);
  EXPECT_EQ(d.GodThing30Damage.Get(), 2000000000);
  EXPECT_EQ(d.GodThing30MaxHp.Get(), 1e27);
  EXPECT_EQ(d.GodThing30Reward.Get(), 1e28);
  w.m().currentStage = 9;
  w.Frame();
  EXPECT_EQ(w.m().currentStage, 9);  // the stage step writes nothing at stage 57
  w.Call("ClearStage");
  EXPECT_EQ(w.m().clearReward, 1e29);
}

// Stored values at the edge of the 32-bit range wrap as 32-bit ints do, without undefined
// behaviour; a wrapped level below 3 takes no reward step.
TEST(StageThing, EarthStepsWrapAt32Bits) {
  StageWorld w;
  auto& d = w.d();
  w.SelectOnly(12);
  d.ChromSteelLv.Set(INT_MAX);
  d.ChromSteelMaxHp.Set(INT_MAX - 5);
  d.ChromSteelDamage.Set(INT_MAX);
  d.ChromSteelReward.Set(INT_MAX);
  w.Call("DestroyThing");
  EXPECT_EQ(d.ChromSteelLv.Get(), INT_MIN);
  EXPECT_EQ(d.ChromSteelMaxHp.Get(), INT_MIN + 2000000 - 6);
  EXPECT_EQ(d.ChromSteelDamage.Get(), INT_MIN);
  EXPECT_EQ(d.ChromSteelReward.Get(), INT_MAX);
  d.ChromSteelLv.Set(5);
  w.Call("DestroyThing");
  EXPECT_EQ(d.ChromSteelReward.Get(), INT_MIN + 20000000 - 1);

  d.BgLv.Set(1);
  d.thingStage.Set(12);
  d.ChromSteelReward.Set(INT_MAX - 1);
  w.Call("ClearStage");
  EXPECT_EQ(d.ChromSteelReward.Get(), INT_MIN + 20000000 - 2);
  EXPECT_EQ(d.reward.Get(), INT_MIN + 20000000 - 2);
}

// Around a challenge on stage 3 while the player breaks thing 5: the snapshot holds the stage
// thing at the player's own level 5, and the end leaves the stage thing selected at that level
// with its stats, the hand-HP and fever gauges as they were and an empty HP bar.
TEST(StageThing, ChallengeEndsOnTheStageThingAtThePlayersLevel) {
  StageWorld w;
  auto& d = w.d();
  d.BambooLv.Set(5);
  tb::ThingMaxHpRewardDamageSetting::WriteThingStats(3);
  const auto own = *tb::ThingMaxHpRewardDamageSetting::Row(3, 5);
  w.SelectOnly(5);
  d.BambooCount.Set(40);
  w.cs().HandHpSlider->SetValue(61);
  w.cs().FeverSlider->SetValue(35);
  w.cs().HpSlider->SetValue(7);
  w.LoadStage(1, 3);
  EXPECT_EQ(d.savedThingKind.Get(), "대나무");
  EXPECT_EQ(d.SavedThingLv.Get(), 5);
  EXPECT_EQ(d.SavedMaxHp.Get(), own.maxHp);
  EXPECT_EQ(d.SavedReward.Get(), own.reward);
  EXPECT_EQ(d.SavedDamage.Get(), own.damage);
  EXPECT_EQ(d.BambooLv.Get(), 1);
  EXPECT_EQ(d.ThingCount.Get(), 40);
  w.Call("DestroyThing");
  w.Call("DestroyThing");

  w.Call("LvAllZeo");
  w.Call("LoadThingKind");
  w.Call("LoadThingDatasLight");
  w.cs().ReturnLvSetting();
  w.Call("ThingCountSetting");
  EXPECT_EQ(w.FirstFlagged(), 3);
  EXPECT_EQ(d.isBrick.Get(), 0);
  EXPECT_EQ(d.BambooLv.Get(), 5);
  EXPECT_EQ(d.BambooMaxHp.Get(), own.maxHp);
  EXPECT_EQ(w.cs().HandHpSlider->value(), 61);
  EXPECT_EQ(w.cs().FeverSlider->value(), 35);
  EXPECT_EQ(w.cs().HpSlider->value(), 0);  // the stage thing's selection emptied it
  EXPECT_EQ(d.ThingCount.Get(), 40);
}

// A break during a challenge reaches the stage thing through the play screen's settlement,
// which then pays the reward the clear has just raised.
TEST(StageThing, SettlementHandsBreaksToTheStage) {
  StageWorld w;
  auto& d = w.d();
  w.LoadStage(1, 1);
  d.isChallange.Set(1);
  w.Frame();  // the stat copy of the loaded chopstick
  w.cs().HpSlider->SetMax(1e30f);
  w.cs().HpSlider->SetValue(10);
  w.Frame();
  EXPECT_EQ(d.ChopstickLv.Get(), 2);
  EXPECT_EQ(w.MessageText(), "10초 추가!");

  d.ChopstickLv.Set(10);
  d.chopstickReward.Set(900);
  w.Frame();
  const double gold = d.gold.Get();
  w.cs().HpSlider->SetValue(d.maxHp.Get());
  w.Frame();
  EXPECT_TRUE(w.m().ChllangeClearPanel->activeSelf());
  EXPECT_EQ(w.m().clearReward, 10000);
  EXPECT_EQ(d.gold.Get(), gold + 1000);
}

// The buff routines rest while stopped (only while their buff runs) and resume when played;
// the clear stops them.
TEST(StageThing, BuffRoutinesPauseAndResume) {
  StageWorld w;
  auto& d = w.d();
  auto& buffs = *tb::BuffBtnManager::buffBtnManager;
  auto running = [&buffs](const char* name) { return buffs.IsRoutineRunning(name); };
  buffs.isBuffPower = true;
  buffs.isBuffAuto = true;
  d.buffPowerTime.Set(100);
  d.buffAutoTime.Set(999);
  buffs.StartRoutine("BuffPowerTimeMinus", buffs.BuffPowerTimeMinus());
  buffs.StartRoutine("AutoClick", buffs.AutoClick());

  d.BuffPower.Set(1);
  d.buffAutoKind.Set(0);
  w.Call("BuffItemStop");
  EXPECT_TRUE(running("BuffPowerTimeMinus"));
  EXPECT_TRUE(running("AutoClick"));

  d.BuffPower.Set(2);
  d.buffAutoKind.Set(1);
  w.Call("BuffItemStop");
  EXPECT_FALSE(running("BuffPowerTimeMinus"));
  EXPECT_FALSE(running("AutoClick"));
  const int paused = d.buffPowerTime.Get();
  w.Frame(150);
  EXPECT_EQ(d.buffPowerTime.Get(), paused);

  w.Call("BuffItemPlay");  // the countdown goes on at once
  EXPECT_EQ(d.buffPowerTime.Get(), paused - 1);
  EXPECT_TRUE(running("BuffPowerTimeMinus"));
  EXPECT_TRUE(running("AutoClick"));
  w.Frame(150);
  EXPECT_EQ(d.buffPowerTime.Get(), paused - 3);

  w.Call("ClearStage");
  EXPECT_FALSE(running("BuffPowerTimeMinus"));
  EXPECT_FALSE(running("AutoClick"));
}

}  // namespace
