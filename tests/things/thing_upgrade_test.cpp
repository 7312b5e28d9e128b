/*
 * Checks how a thing is selected and how the values of each thing are set when a game loads. The
 * selection tests load a world, put known marks in the bar, the counts and the combo, press a
 * thing and see which marks changed. The start tests work in the other order: levels go into the
 * store before loading, because the values are derived from them then. The last test reads stored
 * defaults without a world.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/StateKeys.h"
#include "tests/things/CatalogueWorld.h"
#include "things/ThingMaxHpRewardDamageSetting.h"

namespace {

using tbtest::CatalogueWorld;

TEST(ThingSelection, EveryThingSelectsItselfAlone) {
  CatalogueWorld w;
  w.Load();
  w.data().Bg04Purchased.Set(1);
  for (int n = 1; n <= tb::kThingCount; ++n) {
    SCOPED_TRACE(n);
    // Each thing gets its own count, so the check on ThingCount also proves that the count came
    // from this thing and not from a neighbour.
    w.data().Count(n).Set(n * 3);
    w.hpBar().SetValue(500);
    // Selecting by hand breaks the combo, so the 7 must become 0 below. Without it, a combo that
    // was never touched would look the same.
    w.data().comboCount.Set(7);
    w.engine.TakeSoundLog();
    ASSERT_TRUE(w.Select(n));
    EXPECT_EQ(w.data().Is(n).Get(), 1);
    EXPECT_EQ(w.SelectedCount(), 1);
    EXPECT_EQ(w.hpBar().value(), 0);
    EXPECT_EQ(w.data().ThingCount.Get(), n * 3);
    EXPECT_EQ(w.data().comboCount.Get(), 0);
    auto sounds = w.engine.TakeSoundLog();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_NE(sounds[0].find("play"), std::string::npos);
  }
}

TEST(ThingSelection, RefusalsKeepEverything) {
  struct Case {
    const char* what;
    int thing;
    int goldBarMode, bg04, level;
    const char* message;  // Korean message, "" for a silent refusal
    // Covers the rows that end in a selection in spite of the table's title: the first thing may
    // be selected at level 0, and a thing not yet unlocked can be selected too.
    bool selects;
  };
  const Case cases[] = {
      {"gold-bar mode", 5, 1, 1, 1, "골드바 모드중에는 이용할 수 없습니다", false},
      {"no universe background", 14, 0, 0, 1, "먼저 우주배경을 구입하세요", false},
      {"background message first in gold-bar mode", 14, 1, 0, 1, "먼저 우주배경을 구입하세요", false},
      {"background flag 2", 14, 0, 2, 1, "", false},
      {"level 0", 2, 0, 1, 0, "", false},
      {"the first thing at level 0", 1, 0, 1, 0, "", true},
      {"a locked thing", 40, 0, 1, 1, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CatalogueWorld w;
    w.Load();
    auto& d = w.data();
    d.goldBarMode.Set(c.goldBarMode);
    d.Bg04Purchased.Set(c.bg04);
    d.Lv(c.thing).Set(c.level);
    d.Count(c.thing).Set(9);
    d.ThingCount.Set(4);
    d.comboCount.Set(3);
    w.hpBar().SetValue(200);
    w.engine.TakeSoundLog();
    w.Select(c.thing);
    EXPECT_EQ(d.Is(c.thing).Get(), c.selects ? 1 : 0);
    // A loaded game has the chopstick selected, so its flag drops when another thing takes over
    // and stays up after a refusal.
    EXPECT_EQ(d.isChopstick.Get(), c.selects && c.thing != 1 ? 0 : 1);
    EXPECT_EQ(w.hpBar().value(), c.selects ? 0 : 200);
    EXPECT_EQ(d.ThingCount.Get(), c.selects ? 9 : 4);
    EXPECT_EQ(d.comboCount.Get(), c.selects ? 0 : 3);
    EXPECT_EQ(w.Message(), c.message);
    auto sounds = w.engine.TakeSoundLog();
    // A refusal with a message also plays a sound; one without a message must leave the log empty.
    bool silent = !c.selects && std::string(c.message).empty();
    EXPECT_EQ(sounds.empty(), silent);
  }
}

TEST(ThingSelection, LvAllZeoLeavesTheGoldBarFlag) {
  CatalogueWorld w;
  w.Load();
  w.data().isGoldBar.Set(1);
  w.hpBar().SetValue(10);
  EXPECT_TRUE(w.engine.CallOperation("ThingUpgrade.LvAllZeo"));
  EXPECT_EQ(w.data().isGoldBar.Get(), 1);
  // The count of selected things is 0 although the gold bar's flag is still 1, so that flag is not
  // part of the count.
  EXPECT_EQ(w.SelectedCount(), 0);
  EXPECT_EQ(w.hpBar().value(), 0);
}

TEST(ThingStatsAtStart, EveryThingTakesTheRowOfItsLevel) {
  CatalogueWorld w;
  auto& store = w.store;
  // Writes to the store ahead of Load, as a saved game would have it.
  tb::StateKeys keys(store);
  keys.Lv(1).Set(7);
  keys.Lv(11).Set(10);
  keys.Lv(5).Set(5);  // above Brick's rows: left as it is
  keys.Damage(5).Set(-3);
  keys.Lv(25).Set(3);
  // Neither thing 26 nor thing 41 has a second level. With no row to take, the start writes
  // nothing for them, and their keys stay absent from the store below.
  keys.Lv(26).Set(2);
  keys.Lv(41).Set(2);
  keys.Lv(34).Set(2);
  w.Load();
  auto& d = w.data();
  // Level 7 of the first thing: 7 times 10 hit points, a reward ten times that, and 7 damage.
  EXPECT_EQ(d.chopstickMaxHp.Get(), 70);
  EXPECT_EQ(d.chopstickReward.Get(), 700);
  EXPECT_EQ(d.ChopstickDamage.Get(), 7);
  EXPECT_EQ(d.TitaniumMaxHp.Get(), 4000000);
  EXPECT_EQ(d.TitaniumDamage.Get(), 84);
  EXPECT_EQ(d.BrickDamage.Get(), -3);
  EXPECT_EQ(d.MarbleMaxHp.Get(), 2000);
  EXPECT_EQ(d.UniThing12MaxHp.Get(), 1.5e14);
  EXPECT_EQ(d.UniThing12Damage.Get(), 1100);
  EXPECT_FALSE(store.Has("UniThing13MaxHp"));
  EXPECT_FALSE(store.Has("GodThing15MaxHp"));
  EXPECT_EQ(d.GodThing08Reward.Get(), 2e19);
  EXPECT_EQ(d.GodThing30Damage.Get(), 2000000000);
  EXPECT_EQ(d.GodThing30Reward.Get(), 1e28);
  // God things 21 to 30 also write their saved copies; the others do not.
  EXPECT_EQ(d.savedGodThing25MaxHp.Get(), 3e24);
  EXPECT_EQ(d.savedGodThing25Damage.Get(), 70000000);
  EXPECT_FALSE(store.Has("savedGodThing20MaxHp"));
}

// The stored defaults of things 1-36 are their first rows: a fresh game agrees with a start.
TEST(ThingStatsAtStart, DefaultsAreTheFirstRows) {
  // Nothing is loaded here, so the keys answer with their defaults and not with values written at
  // a start.
  pf::Store store;
  tb::StateKeys keys(store);
  for (int n = 1; n <= 36; ++n) {
    auto row = tb::ThingMaxHpRewardDamageSetting::Row(n, 1);
    EXPECT_EQ(keys.MaxHp(n).Get(), row->maxHp) << n;
    EXPECT_EQ(keys.Reward(n).Get(), row->reward) << n;
    EXPECT_EQ(keys.Damage(n).Get(), row->damage) << n;
  }
}

}  // namespace
