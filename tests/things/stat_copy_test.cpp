#include <gtest/gtest.h>

#include "../play/PlayWorld.h"
#include "things/ThingMaxHpRewardDamageSetting.h"
#include "things/ThingUpgrade.h"

namespace {

using tbtest::PlayWorld;

// One frame step copies the selected thing's stats; the gold bar is tested first.
TEST(StatCopy, FirstFlagWinsGoldBarFirst) {
  PlayWorld w;
  w.Start();
  auto& d = w.d();
  d.isChopstick.Set(0);
  d.isLumber.Set(1);
  d.isBamboo.Set(1);  // two flags: only after a cloud load; the lower number wins
  d.ThingCount.Set(12);
  d.BambooCount.Set(5);
  w.cs().HpRewardSetting();
  EXPECT_EQ(d.maxHp.Get(), 100);
  EXPECT_EQ(d.reward.Get(), 1000);
  EXPECT_EQ(d.damage.Get(), 10);
  EXPECT_EQ(d.LumberCount.Get(), 12);
  EXPECT_EQ(d.BambooCount.Get(), 5);

  d.isGoldBar.Set(1);
  d.goldBarMaxHp.Set(5e15);
  d.goldBarDamage.Set(9);
  d.goldBarLv.Set(3);
  d.ThingCount.Set(40);
  w.cs().HpRewardSetting();
  EXPECT_EQ(d.maxHp.Get(), static_cast<float>(5e15));  // the nearest single-precision value
  EXPECT_EQ(d.damage.Get(), 9);
  EXPECT_EQ(d.ThingLv.Get(), 3);
  EXPECT_EQ(d.goldBarCount.Get(), 40);
  EXPECT_EQ(d.reward.Get(), 1000);  // the gold bar copies no reward
  EXPECT_EQ(d.LumberCount.Get(), 12);
}

TEST(StatCopy, NoFlagWritesNothing) {
  PlayWorld w;
  w.Start();
  auto& d = w.d();
  d.isChopstick.Set(0);
  d.maxHp.Set(77);
  d.ThingCount.Set(3);
  w.Frame();
  EXPECT_EQ(d.maxHp.Get(), 77);
  EXPECT_EQ(d.chopstickCount.Get(), 0);
}

// After a challenge the stage thing's stats follow its restored level, so its HP and reward
// agree, whatever the challenge left in them.
TEST(ReturnLvSetting, StatsFollowTheRestoredLevel) {
  struct Case {
    int thing;
    int level;
  };
  for (auto c : {Case{1, 3}, Case{11, 10}, Case{24, 4}, Case{28, 2}, Case{51, 1}}) {
    SCOPED_TRACE(c.thing);
    PlayWorld w;
    w.Start();
    auto& d = w.d();
    d.Bg04Purchased.Set(1);
    w.engine().CallOperation("ThingUpgrade." + tb::ThingUpgrade::SelectOperation(c.thing));
    // What a challenge leaves: the first-level stats grown by its breaks.
    d.Lv(c.thing).Set(c.level + 2);
    d.MaxHp(c.thing).Set(123);
    d.Reward(c.thing).Set(99999);
    d.Damage(c.thing).Set(1);
    d.ThingLv.Set(c.level);
    w.cs().ReturnLvSetting();
    auto row = tb::ThingMaxHpRewardDamageSetting::Row(c.thing, c.level);
    EXPECT_EQ(d.Lv(c.thing).Get(), c.level);
    EXPECT_EQ(d.MaxHp(c.thing).Get(), row->maxHp);
    EXPECT_EQ(d.Reward(c.thing).Get(), row->reward);
    EXPECT_EQ(d.Damage(c.thing).Get(), row->damage);
  }
}

TEST(ReturnLvSetting, GoldBarAndOddLevels) {
  PlayWorld w;
  w.Start();
  auto& d = w.d();
  d.isGoldBar.Set(1);
  d.ThingLv.Set(4);
  d.ChopstickLv.Set(2);
  w.cs().ReturnLvSetting();
  EXPECT_EQ(d.goldBarLv.Get(), 4);
  EXPECT_EQ(d.ChopstickLv.Get(), 2);

  // A level outside the table keeps the saved maximum HP, as before.
  d.isGoldBar.Set(0);
  d.ThingLv.Set(11);
  d.chopstickMaxHp.Set(500);
  w.cs().ReturnLvSetting();
  EXPECT_EQ(d.ChopstickLv.Get(), 11);
  EXPECT_EQ(d.chopstickMaxHp.Get(), 10);
}

}  // namespace
