// The stored-data repairs at the play scene's start: each step over its cases and boundaries,
// the whole sequence on a fresh store, worn equipment kept, the delayed "BugDoriFix", and the
// start order: after the first frame the selection, the HP bar and the hand gauge agree with
// the repaired values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "cloud/BugFixManager.h"
#include "platform/Ui.h"
#include "state/StateKeys.h"
#include "state/Things.h"
#include "tests/cloud/RepairWorld.h"
#include "tests/play/PlayWorld.h"

namespace {

using tbtest::PlayWorld;
using tbtest::RepairWorld;

constexpr int kChopstick = 1;
constexpr int kLumber = 2;
constexpr int kUniThing01 = 14;
constexpr int kUniThing03 = 16;
constexpr int kGodThing01 = 27;
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// A property by key name, as text in its own form.
std::string Get(tb::StateKeys& keys, const std::string& key) { return keys.Find(key)->GetAsText(); }
void Set(tb::StateKeys& keys, const std::string& key, const std::string& text) {
  ASSERT_TRUE(keys.Find(key)->SetFromText(text)) << key;
}

TEST(StoredDataRepair, UniverseStepTable) {
  struct Case {
    int stage, thing, level;
    bool written;
    double maxHp = 0, reward = 0;
    int damage = 0;
  };
  const Case cases[] = {
      {13, kUniThing01, 2, false},  // universe things 1 to 5 only from stage 14
      {14, kUniThing01, 2, true, 2e8, 2e9, 110},
      {14, 18, 4, true, 1e10, 1e11, 290},  // universe thing 5, its last step
      {14, 18, 5, false},
      {14, 18, 0, false},
      {1, 19, 4, true, 2e10, 2e11, 330},  // universe thing 6, at any stage
      {1, 19, 5, false},
      {1, 22, 1, true, 5e10, 5e11, 420},
      {1, 23, 1, true, 3e11, 3e12, 500},  // universe thing 10: step 1 alone
      {1, 23, 2, false},
      {1, 26, 1, true, 1e15, 1e16, 1500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " thing " << c.thing << " lv " << c.level);
    RepairWorld w;
    w.keys().thingStage.Set(c.stage);
    w.keys().Lv(c.thing).Set(c.level);
    w.keys().MaxHp(c.thing).Set(7);
    w.keys().Reward(c.thing).Set(8);
    w.keys().Damage(c.thing).Set(9);
    w.Start();
    EXPECT_EQ(w.d().MaxHp(c.thing).Get(), c.written ? c.maxHp : 7);
    EXPECT_EQ(w.d().Reward(c.thing).Get(), c.written ? c.reward : 8);
    EXPECT_EQ(w.d().Damage(c.thing).Get(), c.written ? c.damage : 9);
  }
}

TEST(StoredDataRepair, GoldBarSelectionGivesTheBackgroundsFirstThing) {
  struct Case {
    int goldBarMode, isGoldBar, bgLv;
    int selected;  // the thing flagged afterwards, 0 for none, -1 the lumber left as it was
  };
  const Case cases[] = {
      {1, 1, 1, kChopstick}, {1, 0, 2, kUniThing01}, {0, 1, 3, kGodThing01}, {1, 1, 4, 0},
      {0, 0, 1, -1},         {2, 0, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.goldBarMode << c.isGoldBar << c.bgLv);
    RepairWorld w;
    tb::StateKeys& k = w.keys();
    k.goldBarMode.Set(c.goldBarMode);
    k.isGoldBar.Set(c.isGoldBar);
    k.BgLv.Set(c.bgLv);
    k.Is(kChopstick).Set(0);
    k.Is(kLumber).Set(1);
    for (int n : {kChopstick, kUniThing01, kGodThing01}) {
      k.SavedLvOf(n).Set(2);
      k.Count(n).Set(100 + n);
    }
    k.Count(kLumber).Set(55);
    k.ThingCount.Set(7);
    w.Start();
    const bool repaired = c.selected != -1;
    EXPECT_EQ(w.d().goldBarMode.Get(), repaired ? 0 : c.goldBarMode);
    EXPECT_EQ(w.d().isGoldBar.Get(), 0);
    const int flagged = repaired ? c.selected : kLumber;
    for (int n = 0; n <= tb::kThingCount; ++n)
      EXPECT_EQ(w.d().Is(n).Get(), flagged > 0 && n == flagged) << n;
    if (flagged > 0 && flagged != kLumber) {
      EXPECT_EQ(w.d().Lv(flagged).Get(), 2);
    }
    // ThingCountSetting in every case; with nothing flagged the count stays.
    const int count = flagged == kLumber ? 55 : flagged > 0 ? 100 + flagged : 7;
    EXPECT_EQ(w.d().ThingCount.Get(), count);
  }
}

TEST(StoredDataRepair, BreakCountFloorsByBand) {
  struct Case {
    int thing;
    std::int32_t countLv, count, after;
  };
  const Case cases[] = {
      {kChopstick, 10, 850, 900}, {kChopstick, 10, 900, 900}, {kChopstick, 10, 901, 901},
      {kLumber, 11, 0, 100},      {kChopstick, 20, 500, 1000}, {kChopstick, 100, 0, 9000},
      {kChopstick, 101, 0, 100},  {kChopstick, 200, 5000, 10000},
      {kUniThing01, 20, 1500, 1900}, {kUniThing01, 100, 0, 9900}, {kUniThing01, 101, 0, 9100},
      {kUniThing01, 1000, 0, 99000}, {kUniThing01, 1001, 0, 90100}, {56, 1001, 5, 90100},
      {kGodThing01, 1, 0, 0},        {kChopstick, -5, -1000, -600},
      // 100 x the level wraps in 32 bits: 100 x (2^31 - 1) reads -100.
      {kChopstick, kIntMax, 0, 0},   {kChopstick, kIntMax, -20000, -10100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.thing << " " << c.countLv << " " << c.count);
    RepairWorld w;
    w.keys().CountLv(c.thing).Set(c.countLv);
    w.keys().Count(c.thing).Set(c.count);
    w.Start();
    EXPECT_EQ(w.d().Count(c.thing).Get(), c.after);
    EXPECT_EQ(w.fix().thingCountLv[c.thing], c.countLv);
    EXPECT_EQ(w.fix().thingCount[c.thing], c.after);
    EXPECT_EQ(w.fix().thingCountLv[0], 0);
  }
}

TEST(StoredDataRepair, RewardFix) {
  struct Case {
    double gold, goldAfter;
    int uni03Lv;
    double uni03Reward;  // 8 where the level leaves it
    int god01Lv;
    double godReward, godMaxHp;
    int godDamage;
  };
  const Case cases[] = {
      {-500, 500, 1, 5e9, 1, 5e16, 5e15, 2000},
      {0, 0, 4, 2e10, 2, 1e17, 1e16, 2500},
      {12.5, 12.5, 5, 8, 3, 8, 7, 9},
      {-1e300, 1e300, 0, 8, 0, 8, 7, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gold);
    RepairWorld w;
    tb::StateKeys& k = w.keys();
    k.gold.Set(c.gold);
    k.Lv(kUniThing03).Set(c.uni03Lv);
    k.Reward(kUniThing03).Set(8);
    k.Lv(kGodThing01).Set(c.god01Lv);
    k.Reward(kGodThing01).Set(8);
    k.MaxHp(kGodThing01).Set(7);
    k.Damage(kGodThing01).Set(9);
    w.Start();
    EXPECT_EQ(w.d().gold.Get(), c.goldAfter);
    EXPECT_EQ(w.d().Reward(kUniThing03).Get(), c.uni03Reward);
    EXPECT_EQ(w.d().Reward(kGodThing01).Get(), c.godReward);
    EXPECT_EQ(w.d().MaxHp(kGodThing01).Get(), c.godMaxHp);
    EXPECT_EQ(w.d().Damage(kGodThing01).Get(), c.godDamage);
  }
}

// The four stat levels and the four goal levels: each pair migrates only from its sentinel 1,
// a negative twin through the wrap repair, a positive one copied, 0 left; the power goal's
// ResetAchive runs first.
TEST(StoredDataRepair, LevelTwinsMigrateFromTheirSentinel) {
  const std::pair<const char*, const char*> pairs[] = {
      {"addPowerLv", "addPowerLvLong"},
      {"handHpLv", "handHpLvLong"},
      {"handHpRestorLv", "handHpRestorLvLong"},
      {"criticalPowerLv", "criticalPowerLvLong"},
      {"AchivePowerLv", "AchivePowerLvLong"},
      {"AchiveHandHpLv", "AchiveHandHpLvLong"},
      {"AchiveRestoreHpLv", "AchiveRestoreHpLvLong"},
      {"AchiveCriticalPowerLv", "AchiveCriticalPowerLvLong"},
  };
  struct Case {
    const char *twin, *wide, *twinAfter, *wideAfter;
  };
  const Case cases[] = {
      {"-2147483000", "1", "2100000000", "2147484294"},
      {"-2147483648", "1", "2100000000", "2147483646"},
      {"-1", "1", "2100000000", "4294967293"},
      {"50", "1", "50", "50"},
      {"0", "1", "0", "1"},
      {"50", "7", "50", "7"},
      {"-5", "7000000000", "-5", "7000000000"},
  };
  for (auto [twinKey, wideKey] : pairs) {
    for (const Case& c : cases) {
      // ResetAchive has already raised or repaired a migrated power goal (its own test).
      if (std::string(twinKey) == "AchivePowerLv" && std::string(c.wide) != "1") continue;
      SCOPED_TRACE(testing::Message() << twinKey << " " << c.twin << " " << c.wide);
      RepairWorld w;
      Set(w.keys(), twinKey, c.twin);
      Set(w.keys(), wideKey, c.wide);
      w.Start();
      EXPECT_EQ(Get(w.d(), twinKey), c.twinAfter);
      EXPECT_EQ(std::stod(Get(w.d(), wideKey)), std::stod(c.wideAfter));
      // A second start finds the pair migrated (or never to migrate) and leaves it.
      w.Start();
      EXPECT_EQ(Get(w.d(), twinKey), c.twinAfter);
      EXPECT_EQ(std::stod(Get(w.d(), wideKey)), std::stod(c.wideAfter));
    }
  }
}

TEST(StoredDataRepair, ResetAchiveRaisesThePowerGoalToItsTwin) {
  struct Case {
    double goal;
    std::int32_t twin;
    double goalAfter;
    std::int32_t twinAfter;
  };
  const Case cases[] = {
      {1, 50, 50, 50},            // below the twin: raised, before the migration would copy it
      {100, 50, 100, 50},         // at or above a positive twin: left
      {-3, 0, 0, 0},              // below a twin of 0: raised to 0
      {40, -10, 4294967284.0, 2100000000},  // above a negative twin: the wrap repair, any goal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    RepairWorld w;
    w.keys().AchivePowerLvLong.Set(c.goal);
    w.keys().AchivePowerLv.Set(c.twin);
    w.Start();
    EXPECT_EQ(w.d().AchivePowerLvLong.Get(), c.goalAfter);
    EXPECT_EQ(w.d().AchivePowerLv.Get(), c.twinAfter);
  }
}

TEST(StoredDataRepair, CostStepsMigrateFromTheirSentinel) {
  struct Pair {
    const char *twin, *wide;
    double sentinel;
  };
  const Pair pairs[] = {
      {"handHpCostPow", "handHpCostPowLong", 1000},
      {"addPowerCostPow", "addPowerCostPowLong", 100},
      {"handHpRestoreCostPow", "handHpRestoreCostPowLong", 100},
      {"criticalPowerCostPow", "criticalPowerCostPowLong", 100},
      {"criticalPercentageCostPow", "criticalPercentageCostPowLong", 100},
  };
  for (const Pair& p : pairs) {
    struct Case {
      std::int32_t twin;
      double wide;
      std::int32_t twinAfter;
      double wideAfter;
    };
    const Case cases[] = {
        {25000, p.sentinel, 0, 25000},
        {-7, p.sentinel, 0, 2100000000},
        {0, p.sentinel, 0, p.sentinel},
        {25000, p.sentinel + 1, 25000, p.sentinel + 1},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << p.twin << " " << c.twin << " " << c.wide);
      RepairWorld w;
      Set(w.keys(), p.twin, std::to_string(c.twin));
      Set(w.keys(), p.wide, std::to_string(c.wide));
      w.Start();
      EXPECT_EQ(std::stoi(Get(w.d(), p.twin)), c.twinAfter);
      EXPECT_EQ(std::stod(Get(w.d(), p.wide)), c.wideAfter);
    }
  }
}

// Power, maximum hand HP and HP restore against their level counters, with the worn clothes'
// and healer's factors kept (clothes class F triples, healer class G gives 1.2).
TEST(StoredDataRepair, UpgradeLvFixKeepsWornEquipment) {
  struct Case {
    const char* what;
    double power;
    float maxHandHp, handHpRestore;
    int clothes;
    float healer;
    double powerAfter;
    float maxHandHpAfter, handHpRestoreAfter;
  };
  const float healed = 5.0f * 1.2f;
  const Case cases[] = {
      {"agree", 1200, 140, 5, 1, 1, 1200, 140, 5},
      {"power above its level", 1234, 140, 5, 1, 1, 1200, 140, 5},
      {"power below", 1199.5, 140, 5, 1, 1, 1200, 140, 5},
      {"hand HP off by one", 1200, 141, 5, 1, 1, 1200, 140, 5},
      {"negative hand HP", 1200, -3, 5, 1, 1, 1200, 140, 5},
      {"clothes x3 worn", 1200, 420, 5, 3, 1, 1200, 420, 5},
      {"clothes x3, bare value", 1200, 140, 5, 3, 1, 1200, 420, 5},
      {"fraction of the restore", 1200, 140, 5.7f, 1, 1, 1200, 140, 5.7f},
      {"restore's whole part off", 1200, 140, 7.2f, 1, 1, 1200, 140, 5},
      {"restore 4.99", 1200, 140, 4.99f, 1, 1, 1200, 140, 5},
      {"healer x1.2 worn", 1200, 140, healed, 1, 1.2f, 1200, 140, healed},
      {"healer x1.2, fraction", 1200, 140, 6.5f, 1, 1.2f, 1200, 140, 6.5f},
      {"healer x1.2, bare value", 1200, 140, 5, 1, 1.2f, 1200, 140, healed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RepairWorld w;
    tb::StateKeys& k = w.keys();
    k.addPowerLvLong.Set(1200);
    k.handHpLvLong.Set(5);
    k.handHpRestorLvLong.Set(5);
    k.power.Set(c.power);
    k.maxHandHp.Set(c.maxHandHp);
    k.handHpRestore.Set(c.handHpRestore);
    k.clothesBuff.Set(c.clothes);
    k.healerBuff.Set(c.healer);
    w.Start();
    EXPECT_EQ(w.d().power.Get(), c.powerAfter);
    EXPECT_EQ(w.d().maxHandHp.Get(), c.maxHandHpAfter);
    EXPECT_EQ(w.d().handHpRestore.Get(), c.handHpRestoreAfter);
  }
}

// The whole game: items bought and taken off around a start give back the bare stats.
TEST(StoredDataRepair, StartWithClothesAndHealerWorn) {
  PlayWorld w;
  w.keys().gold.Set(1e9);
  w.keys().handHpLvLong.Set(5);
  w.keys().handHpRestorLvLong.Set(5);
  w.keys().maxHandHp.Set(140);
  w.keys().handHpRestore.Set(5);
  w.Start();
  ASSERT_TRUE(w.engine().CallOperation("ItemManager.PurchaseFClothes"));
  ASSERT_TRUE(w.engine().CallOperation("ItemManager.PurchaseGHealer"));
  EXPECT_EQ(w.d().maxHandHp.Get(), 420);
  w.Start();  // the next start of the play scene
  EXPECT_EQ(w.d().maxHandHp.Get(), 420);
  EXPECT_FLOAT_EQ(w.d().handHpRestore.Get(), 5.0f * 1.2f);
  EXPECT_EQ(w.cs().HandHpSlider->max(), 420);
  ASSERT_TRUE(w.engine().CallOperation("ItemManager.TakeOffClothes"));
  ASSERT_TRUE(w.engine().CallOperation("ItemManager.TakeOffHealer"));
  EXPECT_FLOAT_EQ(w.d().maxHandHp.Get(), 140);
  EXPECT_FLOAT_EQ(w.d().handHpRestore.Get(), 5);
}

TEST(StoredDataRepair, CriticalPowerFromItsLevelAndSkillPower) {
  struct Case {
    std::int64_t level;
    float criticalPower;
  };
  const Case cases[] = {{10, 2.0f}, {1, 1.1f}, {0, 1.0f}, {123456789, 123456789.0f * 0.1f + 1}};
  for (const Case& c : cases) {
    RepairWorld w;
    w.keys().criticalPowerLvLong.Set(c.level);
    w.keys().criticalPower.Set(77);
    w.keys().skillPower.Set(4);
    w.Start();
    EXPECT_EQ(w.d().criticalPower.Get(), c.criticalPower) << c.level;
    EXPECT_EQ(w.d().skillPower.Get(), 1);
  }
}

// Step 9 has already set the maximum from the level: ResetHandHp acts only on a level whose
// 10 L + 90 is negative, and 0.1 s later the maximum returns to that.
TEST(StoredDataRepair, ResetHandHpOnlyForANegativeLevelValue) {
  RepairWorld w;
  w.keys().maxHandHp.Set(-3);
  w.keys().handHpLvLong.Set(5);
  w.Start();
  EXPECT_EQ(w.d().maxHandHp.Get(), 140);
  EXPECT_FALSE(w.fix().IsInvoking("UpgradeLvFix"));

  RepairWorld v;
  v.keys().handHpLvLong.Set(-100);
  v.Start();
  EXPECT_EQ(v.d().maxHandHp.Get(), 0);
  EXPECT_TRUE(v.fix().IsInvoking("UpgradeLvFix"));
  v.Frame(6);
  EXPECT_EQ(v.d().maxHandHp.Get(), -910);
}

// On a fresh store every key reads as it does in the same scene without the repairs, but the
// five cost-step twins, which are migrated into their Long keys (the same values) and become 0.
TEST(StoredDataRepair, FreshStoreChangesOnlyTheCostStepTwins) {
  RepairWorld w;
  w.Start();
  RepairWorld without(false);
  without.Start();
  const std::string twins[] = {"handHpCostPow", "addPowerCostPow", "handHpRestoreCostPow",
                               "criticalPowerCostPow", "criticalPercentageCostPow"};
  for (std::size_t i = 0; i < tb::kKeyCount; ++i) {
    const std::string key(tb::kKeys[i].key);
    const bool twin = std::find(std::begin(twins), std::end(twins), key) != std::end(twins);
    EXPECT_EQ(w.keys().At(i).GetAsText(), twin ? "0" : without.keys().At(i).GetAsText()) << key;
  }
}

// 3 s after the start: a thing picture still showing "bug" gets the background's first thing
// selected again on an empty HP bar; another picture keeps its selection and bar. Both load
// the break count.
TEST(StoredDataRepair, BugDoriFixWithAndWithoutTheBugPicture) {
  constexpr int kThreeSeconds = 180;
  for (bool bug : {true, false}) {
    SCOPED_TRACE(bug);
    PlayWorld w;
    w.keys().BgLv.Set(2);
    w.keys().savedUniThing01Lv.Set(3);
    w.keys().UniThing01Count.Set(44);
    w.keys().chopstickCount.Set(12);
    w.keys().thingHp.Set(5);
    if (bug) w.keys().Is(kChopstick).Set(0);  // nothing selected: the scene's picture stays
    w.Start();
    pf::Image* thing = w.scene().Find("Thing")->Get<pf::Image>();
    EXPECT_EQ(thing->sprite() == "bug", bug);
    w.Frame(kThreeSeconds - 2);
    EXPECT_EQ(w.d().Is(kUniThing01).Get(), 0);
    w.Frame(2);
    EXPECT_EQ(w.d().Is(kUniThing01).Get(), bug ? 1 : 0);
    EXPECT_EQ(w.d().Is(kChopstick).Get(), bug ? 0 : 1);
    EXPECT_EQ(w.d().ThingCount.Get(), bug ? 44 : 12);
    EXPECT_EQ(w.cs().HpSlider->value(), bug ? 0 : 5);
    EXPECT_EQ(w.d().thingHp.Get(), bug ? 0 : 5);
    if (bug) {
      EXPECT_EQ(w.d().UniThing01Lv.Get(), 3);
    }
  }
}

// ---- the start order ---------------------------------------------------------------------

// A game left in gold-bar mode, part-way through the gold bar, with a hand level whose maximum
// disagrees with the stored one: after the first frame the chopstick is selected at its saved
// level with its own count and stats, the HP bar and its stored copy are empty and the hand
// gauge has the repaired maximum; the gold bar's damage never breaks the chopstick, at this
// start or the next.
TEST(StoredDataRepairStartOrder, GameLeftInGoldBarMode) {
  PlayWorld w;
  tb::StateKeys& k = w.keys();
  k.goldBarMode.Set(1);
  k.isGoldBar.Set(1);
  k.isChopstick.Set(0);
  k.BgLv.Set(1);
  k.savedChopstickLv.Set(3);
  k.ChopstickLv.Set(1);
  k.chopstickCount.Set(42);
  k.goldBarCount.Set(7);
  k.ThingCount.Set(7);
  k.maxHp.Set(1000);
  k.thingHp.Set(500);
  k.handHpLvLong.Set(5);
  k.maxHandHp.Set(100);
  k.handHp.Set(80);
  k.gold.Set(0);
  w.Start();
  EXPECT_EQ(w.d().goldBarMode.Get(), 0);
  EXPECT_EQ(w.d().isGoldBar.Get(), 0);
  EXPECT_EQ(w.d().isChopstick.Get(), 1);
  EXPECT_EQ(w.d().ChopstickLv.Get(), 3);
  EXPECT_EQ(w.d().ThingLv.Get(), 3);
  EXPECT_EQ(w.d().maxHp.Get(), 30);  // the chopstick's stats at level 3
  EXPECT_EQ(w.d().ThingCount.Get(), 42);
  EXPECT_EQ(w.d().chopstickCount.Get(), 42);
  EXPECT_EQ(w.d().goldBarCount.Get(), 7);
  EXPECT_FALSE(w.scene().Find("GoldBarModeSaveLoadDateObj")->ActiveInHierarchy());
  EXPECT_EQ(w.cs().HpSlider->value(), 0);
  EXPECT_EQ(w.d().maxHandHp.Get(), 140);
  EXPECT_EQ(w.cs().HandHpSlider->max(), 140);
  EXPECT_NEAR(w.cs().HandHpSlider->value(), 80, 0.1);
  EXPECT_EQ(w.d().thingHp.Get(), 0);
  w.Frame(30);
  EXPECT_EQ(w.d().gold.Get(), 0);
  EXPECT_EQ(w.cs().HpSlider->value(), 0);
  w.Start();  // the next start finds the bar's stored copy empty too
  EXPECT_EQ(w.cs().HpSlider->value(), 0);
  EXPECT_EQ(w.d().gold.Get(), 0);
}

// Twins to migrate: the hand level's int twin becomes the Long level, the maximum follows it
// and the hand gauge shows it from the first frame; a wrapped power level is repaired.
TEST(StoredDataRepairStartOrder, TwinsToMigrate) {
  PlayWorld w;
  tb::StateKeys& k = w.keys();
  k.handHpLv.Set(50);
  k.maxHandHp.Set(100);
  k.handHp.Set(100);
  k.addPowerLv.Set(kIntMin);
  k.Is(kChopstick).Set(1);
  k.chopstickCount.Set(9);
  w.Start();
  EXPECT_EQ(w.d().handHpLvLong.Get(), 50);
  EXPECT_EQ(w.d().maxHandHp.Get(), 590);
  EXPECT_EQ(w.cs().HandHpSlider->max(), 590);
  EXPECT_NEAR(w.cs().HandHpSlider->value(), 100, 0.1);
  EXPECT_EQ(w.d().addPowerLvLong.Get(), 2147483646);
  EXPECT_EQ(w.d().power.Get(), 2147483646.0);
  EXPECT_EQ(w.d().isChopstick.Get(), 1);
  EXPECT_EQ(w.d().ThingCount.Get(), 9);
  EXPECT_EQ(w.cs().HpSlider->value(), 0);
}

}  // namespace
