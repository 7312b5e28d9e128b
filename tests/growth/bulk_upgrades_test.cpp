// The bulk purchases of the hand-upgrade panel: their sizes and labels by stage, the keys they
// leave beside as many single purchases, the payment at its boundary, the critical chance past
// its cap and its write-back with a teacher worn, and the lock images against the press.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "growth/AddPower.h"
#include "growth/CostSeries.h"
#include "growth/x10x100Upgrade.h"
#include "state/IntMath.h"
#include "tests/growth/MenuWorld.h"

namespace {

using tbtest::MenuWorld;
using Sounds = std::vector<std::string>;

const Sounds kOk{"btnOKEffect play"};
const Sounds kNo{"btnNoEffect play"};
const std::string kGoldLack = "돈이 부족함";

std::string Text(MenuWorld& w, const std::string& name) {
  return w.Object(name).Get<pf::Text>()->text();
}

// A gold stat's bulk buttons, its single purchase and what the purchases change.
struct BulkStat {
  const char* smaller;  // the smaller bulk's purchase
  const char* larger;
  const char* single;   // one level
  tb::CostSeries series;
  std::function<std::int64_t(tb::StateKeys&)> level;
  std::function<double(tb::StateKeys&)> effect;
};

std::vector<BulkStat> BulkStats() {
  return {
      {"x10x100Upgrade.Powerx100Btn", "x10x100Upgrade.Powerx1000Btn", "AddPower.PurchaseAddPower",
       tb::kPowerSeries, [](tb::StateKeys& k) { return k.addPowerLvLong.Get(); },
       [](tb::StateKeys& k) { return k.power.Get(); }},
      {"x10x100Upgrade.HPx100Btn", "x10x100Upgrade.HPx1000Btn", "HandUpgrade.PurchaseHandHp",
       tb::kHandHpSeries, [](tb::StateKeys& k) { return k.handHpLvLong.Get(); },
       [](tb::StateKeys& k) { return k.maxHandHp.Get(); }},
      {"x10x100Upgrade.Restorex100Btn", "x10x100Upgrade.Restorex1000Btn",
       "HandUpgrade.PurchaseHandHpRestore", tb::kHandHpRestoreSeries,
       [](tb::StateKeys& k) { return k.handHpRestorLvLong.Get(); },
       [](tb::StateKeys& k) { return k.handHpRestore.Get(); }},
      {"x10x100Upgrade.CriticalPowerx100Btn", "x10x100Upgrade.CriticalPowerx1000Btn",
       "AddPower.PurchaseCriticalPowerUpgrade", tb::kCriticalPowerSeries,
       [](tb::StateKeys& k) { return k.criticalPowerLvLong.Get(); },
       [](tb::StateKeys& k) { return k.criticalPower.Get(); }},
      {"x10x100Upgrade.CriticalPercentagex100Btn", "x10x100Upgrade.CriticalPercentagex10Btn",
       "AddPower.PurchaseCriticalPercentageUpgrade", tb::kCriticalPercentageSeries,
       [](tb::StateKeys& k) { return k.criticalPercentageLv.Get(); },
       [](tb::StateKeys& k) { return k.criticalPercentage.Get(); }},
  };
}

// Clothes of class F (x3) and a healer of class G (x1.2) worn, plenty of gold.
void Equipped(tb::StateKeys& k) {
  k.myClothes.Set(2);
  k.myHealer.Set(1);
  k.gold.Set(1e15);
}

// The sizes follow the stage at the press, and the open panel's labels at each frame.
TEST(BulkUpgrades, SizesAndLabelsAtTheStageBoundaries) {
  struct Case {
    std::int32_t stage, smaller, larger;
    const char *smallerLabel, *largerLabel;
  };
  const Case cases[] = {{1, 100, 1000, "x100", "x1,000"},
                        {26, 100, 1000, "x100", "x1,000"},
                        {27, 10000, 100000, "x10,000", "x100,000"},
                        {36, 10000, 100000, "x10,000", "x100,000"},
                        {37, 100000, 1000000, "x100,000", "x1,000,000"},
                        {57, 100000, 1000000, "x100,000", "x1,000,000"}};
  MenuWorld w;
  w.OpenHandUpgrade();
  tb::StateKeys& k = w.keys();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    k.thingStage.Set(c.stage);
    EXPECT_EQ(tb::x10x100Upgrade::SmallerBulk(c.stage), c.smaller);
    EXPECT_EQ(tb::x10x100Upgrade::LargerBulk(c.stage), c.larger);
    w.Frame();
    for (const char* label : {"PowerBtn01Text", "HPBtn01Text", "RestoreBtn01Text",
                              "CriticalPowerBtn01Text"})
      EXPECT_EQ(Text(w, label), c.smallerLabel) << label;
    for (const char* label : {"PowerBtn02Text", "HPBtn02Text", "RestoreBtn02Text",
                              "CriticalPowerBtn02Text"})
      EXPECT_EQ(Text(w, label), c.largerLabel) << label;
    // The critical chance keeps the scene's labels.
    EXPECT_EQ(Text(w, "CriticalPercentagex10BtnText"), "x10");
    EXPECT_EQ(Text(w, "CriticalPercentagex100BtnText"), "x100");

    k.gold.Set(1e300);
    const std::int64_t level = k.addPowerLvLong.Get();
    ASSERT_TRUE(w.Call("x10x100Upgrade.Powerx100Btn"));
    EXPECT_EQ(k.addPowerLvLong.Get(), level + c.smaller);
    ASSERT_TRUE(w.Call("x10x100Upgrade.Powerx1000Btn"));
    EXPECT_EQ(k.addPowerLvLong.Get(), level + c.smaller + c.larger);
  }
  // Closed, the panel's labels are left alone.
  w.Call("PanelOnOffManager.HandUpgradeBtn");
  k.thingStage.Set(1);
  w.Frame(2);
  EXPECT_EQ(Text(w, "PowerBtn01Text"), "x100,000");
}

// A bulk leaves level, price and step exactly where as many single purchases would, and the
// effect within single-precision rounding of theirs.
TEST(BulkUpgrades, LeaveWhatSinglePurchasesWould) {
  // The game state's single instances are the latest world's: one world at a time.
  struct After {
    std::int64_t level;
    double price, step, gold, effect;
  };
  auto play = [](const BulkStat& s, bool bulk) {
    MenuWorld w(Equipped);
    w.Frame();  // the item factors from the worn classes
    if (bulk) {
      EXPECT_TRUE(w.Call(s.smaller));
      EXPECT_EQ(w.Sounds(), kOk);
    } else {
      for (int n = 0; n < 100; ++n) EXPECT_TRUE(w.Call(s.single));
    }
    tb::StateKeys& k = w.keys();
    return After{s.level(k), (k.*s.series.price).Get(), (k.*s.series.step).Get(), k.gold.Get(),
                 s.effect(k)};
  };
  for (const BulkStat& s : BulkStats()) {
    SCOPED_TRACE(s.smaller);
    const After single = play(s, false), bulk = play(s, true);
    EXPECT_EQ(bulk.level, single.level);
    EXPECT_EQ(bulk.level, 101);
    EXPECT_EQ(bulk.price, single.price);
    EXPECT_EQ(bulk.step, single.step);
    EXPECT_EQ(bulk.gold, single.gold);
    EXPECT_NEAR(bulk.effect, single.effect, 1e-4 * std::fabs(single.effect));
  }
  // From the defaults: 100 power levels leave level 101, price 506,000 and step 10,100 for
  // 16,765,000 gold; 100 hand-HP levels with clothes x3 add 3,000 for 166,750,000.
  MenuWorld w(Equipped);
  w.Frame();
  tb::StateKeys& k = w.keys();
  w.Call("x10x100Upgrade.Powerx100Btn");
  EXPECT_EQ(k.addPowerLvLong.Get(), 101);
  EXPECT_EQ(k.power.Get(), 101);
  EXPECT_EQ(k.addPowerCost.Get(), 506000);
  EXPECT_EQ(k.addPowerCostPowLong.Get(), 10100);
  EXPECT_EQ(k.gold.Get(), 1e15 - 16765000);
  const float hp = k.maxHandHp.Get();
  w.Call("x10x100Upgrade.HPx100Btn");
  EXPECT_EQ(k.maxHandHp.Get(), hp + 3000);
  EXPECT_EQ(k.gold.Get(), 1e15 - 16765000 - 166750000);
  EXPECT_EQ(k.criticalPower.Get(), 1.1f);
  w.Call("x10x100Upgrade.CriticalPowerx1000Btn");
  EXPECT_EQ(k.criticalPower.Get(), 1.1f + 100.0f);  // one addition of N / 10
}

// Gold exactly at the sum pays it and leaves 0; one gold short is refused with the gold message
// and the refusal cue alone: nothing stored, the panel still open, no shop, and a held button
// goes on repeating.
TEST(BulkUpgrades, PaymentAtTheSumAndJustBelow) {
  for (const BulkStat& s : BulkStats()) {
    SCOPED_TRACE(s.larger);
    MenuWorld w;
    w.OpenHandUpgrade();
    tb::StateKeys& k = w.keys();
    const std::int32_t n = std::string(s.larger).find("CriticalPercentage") == std::string::npos
                               ? tb::x10x100Upgrade::LargerBulk(1)
                               : 10;
    const tb::CostRun run = tb::SumCostSeries(k, s.series, n);
    k.gold.Set(run.costSum - 1);
    const std::int64_t level = s.level(k);
    ASSERT_TRUE(w.Call(s.larger));
    EXPECT_EQ(s.level(k), level);
    EXPECT_EQ(k.gold.Get(), run.costSum - 1);
    EXPECT_EQ((k.*s.series.price).Get(), 1000);
    EXPECT_TRUE(w.MessageShows(kGoldLack));
    EXPECT_EQ(w.Sounds(), kNo);
    EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{1, 0, 0, 0, 0}));

    k.gold.Set(run.costSum);
    ASSERT_TRUE(w.Call(s.larger));
    EXPECT_EQ(k.gold.Get(), 0);
    EXPECT_EQ(s.level(k), level + n);
    EXPECT_EQ((k.*s.series.price).Get(), run.cost + run.costPow);
    EXPECT_EQ((k.*s.series.step).Get(), run.costPow + s.series.increment);
    EXPECT_EQ(w.Sounds(), kOk);
  }
}

// A refused bulk does not stop a held purchase; a negative balance never pays.
TEST(BulkUpgrades, RefusalLeavesAHeldButtonRepeating) {
  MenuWorld w([](tb::StateKeys& k) { k.gold.Set(1e7); });
  w.OpenHandUpgrade();
  w.Down("AddPowerBtn");
  w.Frame(14);
  ASSERT_TRUE(tb::AddPower::addPower->IsInvoking("PurchaseAddPower"));
  w.Call("x10x100Upgrade.Powerx1000Btn");  // 16,667,650,000 gold
  EXPECT_TRUE(w.MessageShows(kGoldLack));
  const std::int64_t level = w.keys().addPowerLvLong.Get();
  w.Frame();
  EXPECT_TRUE(tb::AddPower::addPower->IsInvoking("PurchaseAddPower"));
  EXPECT_EQ(w.keys().addPowerLvLong.Get(), level + 1);
  EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{1, 0, 0, 0, 0}));
  w.Up("AddPowerBtn");
  w.Frame();

  w.keys().gold.Set(-1);
  w.keys().addPowerCost.Set(-1e9);
  w.keys().addPowerCostPowLong.Set(0);
  w.keys().thingStage.Set(1);
  w.Sounds();
  w.Call("x10x100Upgrade.Powerx100Btn");
  EXPECT_EQ(w.keys().gold.Get(), -1);
  EXPECT_EQ(w.Sounds(), kNo);
}

// Damaged factors and levels: the 32-bit product `clothesBuff` x 10 x N and the level additions
// wrap as the game's whole numbers do, without overflow.
TEST(BulkUpgrades, DamagedValuesWrapWithoutOverflow) {
  MenuWorld w;
  tb::StateKeys& k = w.keys();
  k.gold.Set(1e300);
  k.clothesBuff.Set(1000000000);  // read by the press, before any frame sets it again
  k.handHpLvLong.Set(std::numeric_limits<std::int64_t>::max());
  k.criticalPercentageLv.Set(std::numeric_limits<std::int32_t>::max());
  const float hp = k.maxHandHp.Get();
  w.Call("x10x100Upgrade.HPx100Btn");
  const std::int32_t gain = tb::MulWrap(tb::MulWrap(1000000000, 10), 100);
  EXPECT_EQ(k.maxHandHp.Get(), hp + static_cast<float>(gain));
  EXPECT_EQ(k.handHpLvLong.Get(), std::numeric_limits<std::int64_t>::min() + 99);
  w.Call("x10x100Upgrade.CriticalPercentagex10Btn");
  EXPECT_EQ(k.criticalPercentageLv.Get(), std::numeric_limits<std::int32_t>::min() + 9);
}

// A bulk at 995 passes the cap: every level is charged, the chance reads 1005 until the next
// frame of the power panel writes 1000 back; the level stays 10 higher and reads 991. From the
// cap on a bulk plays the refusal cue alone.
TEST(BulkUpgrades, CriticalChanceOvershootAndItsWriteBack) {
  MenuWorld w;
  tb::StateKeys& k = w.keys();
  k.criticalPercentage.Set(995);
  k.criticalPercentageLv.Set(986);
  w.OpenHandUpgrade();
  const tb::CostRun run = tb::SumCostSeries(k, tb::kCriticalPercentageSeries, 10);
  k.gold.Set(run.costSum);
  w.Call("x10x100Upgrade.CriticalPercentagex10Btn");
  EXPECT_EQ(k.criticalPercentage.Get(), 1005);
  EXPECT_EQ(k.criticalPercentageLv.Get(), 996);
  EXPECT_EQ(k.gold.Get(), 0);
  w.Frame();
  EXPECT_EQ(k.criticalPercentage.Get(), 1000);
  EXPECT_EQ(k.criticalPercentageLv.Get(), 996);
  EXPECT_EQ(Text(w, "CriticalPercentageLvText"), "치명타 확률 LV.991");
  EXPECT_EQ(Text(w, "CriticalPercentageInfoText"),
            "치명타가 발생할 확률이 증가합니다.\n(100% 치명타 발생)");
  EXPECT_EQ(Text(w, "CriticalPercentageUpgradeText"), "최대 확률 도달!!");

  w.Sounds();
  k.gold.Set(1e15);
  for (const char* bulk : {"x10x100Upgrade.CriticalPercentagex10Btn",
                           "x10x100Upgrade.CriticalPercentagex100Btn"}) {
    w.Call(bulk);
    EXPECT_EQ(w.Sounds(), kNo);
    EXPECT_FALSE(w.Shown("Message"));
  }
  EXPECT_EQ(k.gold.Get(), 1e15);
  EXPECT_EQ(k.criticalPercentageLv.Get(), 996);
}

// The chance is stored with the worn teacher's bonus. The write-back caps the player's own
// chance and keeps the bonus on top, so taking the teacher off leaves the chance the player had.
TEST(BulkUpgrades, TeacherKeptThroughWriteBackAndTakeOff) {
  struct Case {
    std::int32_t own;   // the player's own chance before the bulk
    const char* bulk;   // "": none
    std::int32_t held;  // the stored chance after the write-back's frame
    std::int32_t off;   // after the teacher is taken off
  };
  const Case cases[] = {
      {1000, "", 1050, 1000},                                  // capped, then the teacher on
      {995, "", 1045, 995},                                    // below the cap, 100 % shown
      {945, "x10x100Upgrade.CriticalPercentagex10Btn", 1005, 955},
      {945, "x10x100Upgrade.CriticalPercentagex100Btn", 1050, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.own) + " " + c.bulk);
    MenuWorld w;
    tb::StateKeys& k = w.keys();
    k.myTeacher.Set(1);  // class G: +5 %
    k.teacherBuff.Set(50);
    k.criticalPercentage.Set(c.own + 50);
    k.gold.Set(1e15);
    w.OpenHandUpgrade();
    if (*c.bulk) w.Call(c.bulk);
    w.Frame(2);
    EXPECT_EQ(k.criticalPercentage.Get(), c.held);
    EXPECT_EQ(Text(w, "CriticalPercentageInfoText"),
              "치명타가 발생할 확률이 증가합니다.\n(100% 치명타 발생)");
    w.Call("ItemManager.TakeOffTeacher");
    EXPECT_EQ(k.criticalPercentage.Get(), c.off);
  }
  // Without a teacher the write-back is the cap itself.
  MenuWorld w;
  w.keys().criticalPercentage.Set(1200);
  w.OpenHandUpgrade();
  w.Frame();
  EXPECT_EQ(w.keys().criticalPercentage.Get(), 1000);
}

// The lock images follow the sums of the frame before, from 0 at the first opening. At stage 37
// with the keys of long play the closed form and the step-by-step sum differ: with the gold at
// the walked sum the lock is off and the press pays, a hair below it the lock is on and the
// press is refused.
TEST(BulkUpgrades, LockImagesAgainstThePressAtEquality) {
  MenuWorld w;
  tb::StateKeys& k = w.keys();
  w.OpenHandUpgrade();  // with 0 gold the first frame still shows the sums of 0
  EXPECT_FALSE(w.Shown("Powerx10LockImage"));
  EXPECT_FALSE(w.Shown("CriticalPercentagex10LockImage"));
  w.Frame();
  for (const char* lock : {"Powerx10LockImage", "Powerx100LockImage", "HPx10LockImage",
                           "HPx100LockImage", "Restorex10LockImage", "Restorex100LockImage",
                           "CriticalPowerx10LockImage", "CriticalPowerx100LockImage",
                           "CriticalPercentagex10LockImage", "CriticalPercentagex100LockImage"})
    EXPECT_TRUE(w.Shown(lock)) << lock;

  k.thingStage.Set(37);
  constexpr double kPrice = 4.96e13 + 1234.5, kStep = 9.9e8 + 0.25;
  const double walk = tb::SumCostSeries(kPrice, kStep, 100, 1000000).costSum;
  const double closed = tb::EstimateCostSeries(kPrice, kStep, 100, 1000000).run.costSum;
  ASSERT_LT(closed, walk);  // the rounding edge this test is about
  // The balances that gold of 15 significant digits can hold around both sums.
  std::vector<double> balances;
  for (double x = closed - 2e6; x < walk + 2e6; x += 5e5) {
    k.gold.Set(x);
    if (balances.empty() || k.gold.Get() != balances.back()) balances.push_back(k.gold.Get());
  }
  int betweenSums = 0, paid = 0;
  for (double gold : balances) {
    SCOPED_TRACE(gold - walk);
    k.addPowerCost.Set(kPrice);
    k.addPowerCostPowLong.Set(kStep);
    k.addPowerLvLong.Set(1);
    k.gold.Set(gold);
    w.Frame(2);
    const bool locked = w.Shown("Powerx10LockImage");
    EXPECT_EQ(locked, gold < walk);
    EXPECT_FALSE(w.Shown("Powerx100LockImage"));  // 100,000 levels cost far less
    w.Call("x10x100Upgrade.Powerx1000Btn");
    EXPECT_EQ(k.addPowerLvLong.Get(), locked ? 1 : 1000001);
    if (gold >= closed && gold < walk) ++betweenSums;
    if (!locked) ++paid;
  }
  EXPECT_GT(betweenSums, 0);
  EXPECT_GT(paid, 0);

  // The critical chance's locks stay on at the cap, whatever the gold.
  k.gold.Set(1e300);
  k.criticalPercentage.Set(1000);
  w.Frame(2);
  EXPECT_TRUE(w.Shown("CriticalPercentagex10LockImage"));
  EXPECT_TRUE(w.Shown("CriticalPercentagex100LockImage"));
  EXPECT_FALSE(w.Shown("Powerx10LockImage"));
}

}  // namespace
