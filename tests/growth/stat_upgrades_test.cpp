// The single-level upgrades of the hand-upgrade panel: each purchase at its price boundary,
// every refusal branch in the purchase's order (message, cues, the shop toggled at its section,
// nothing stored), the stats in their worn form, the label pops.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "growth/CostSeries.h"
#include "tests/growth/MenuWorld.h"

namespace {

using tbtest::MenuWorld;
using Sounds = std::vector<std::string>;

const Sounds kOk{"btnOKEffect play"};
const Sounds kNo{"btnNoEffect play"};
// A refusal's own cue, then the shop operation's click.
const Sounds kNoThenShop{"btnNoEffect play", "btnClickEffect play"};
const std::string kGoldLack = "돈이 부족함", kGemLack = "보석이 부족함";

constexpr float kGoldExchange = 0, kGemSection = 0.61f;

// A gold-priced stat: the operation that buys it, its series, its level and its effect.
struct GoldStat {
  const char* operation;
  tb::CostSeries series;
  std::function<std::int64_t(tb::StateKeys&)> level;
  std::function<double(tb::StateKeys&)> effect;
  double gain;  // what one level adds to the effect with the factors of the world below
};

std::vector<GoldStat> GoldStats() {
  return {
      {"AddPower.PurchaseAddPower", tb::kPowerSeries,
       [](tb::StateKeys& k) { return k.addPowerLvLong.Get(); },
       [](tb::StateKeys& k) { return k.power.Get(); }, 1},
      {"AddPower.PurchaseCriticalPowerUpgrade", tb::kCriticalPowerSeries,
       [](tb::StateKeys& k) { return k.criticalPowerLvLong.Get(); },
       [](tb::StateKeys& k) { return k.criticalPower.Get(); },
       static_cast<double>(1.1f + 0.1f) - static_cast<double>(1.1f)},
      {"AddPower.PurchaseCriticalPercentageUpgrade", tb::kCriticalPercentageSeries,
       [](tb::StateKeys& k) { return k.criticalPercentageLv.Get(); },
       [](tb::StateKeys& k) { return k.criticalPercentage.Get(); }, 1},
      {"CriticalPercentageUpgradeManager.PurchaseCriticalPercentageUpgrade",
       tb::kCriticalPercentageSeries,
       [](tb::StateKeys& k) { return k.criticalPercentageLv.Get(); },
       [](tb::StateKeys& k) { return k.criticalPercentage.Get(); }, 1},
      // Clothes of class F (x3) and a healer of class G (x1.2) are worn.
      {"HandUpgrade.PurchaseHandHp", tb::kHandHpSeries,
       [](tb::StateKeys& k) { return k.handHpLvLong.Get(); },
       [](tb::StateKeys& k) { return k.maxHandHp.Get(); }, 30},
      {"HandUpgrade.PurchaseHandHpRestore", tb::kHandHpRestoreSeries,
       [](tb::StateKeys& k) { return k.handHpRestorLvLong.Get(); },
       [](tb::StateKeys& k) { return k.handHpRestore.Get(); },
       static_cast<double>(1.2f + 1.2f) - static_cast<double>(1.2f)},
  };
}

void WearClothesAndHealer(tb::StateKeys& k) {
  k.myClothes.Set(2);
  k.clothesBuff.Set(3);
  k.maxHandHp.Set(300);
  k.myHealer.Set(1);
  k.healerBuff.Set(1.2f);
  k.handHpRestore.Set(1.2f);
}

// Gold exactly at the price buys the level and leaves 0; the price and step move on; a cent
// less is refused with the gold message and the shop at its exchange, nothing stored.
TEST(StatUpgrades, GoldPurchasesAtTheirPriceBoundary) {
  for (const GoldStat& s : GoldStats()) {
    SCOPED_TRACE(s.operation);
    MenuWorld w(WearClothesAndHealer);
    tb::StateKeys& k = w.keys();
    const double price = (k.*s.series.price).Get(), step = (k.*s.series.step).Get();
    ASSERT_EQ(price, 1000);  // the Long prices are raised to their twins at the scene start
    const std::int64_t level = s.level(k);
    const double effect = s.effect(k);
    k.gold.Set(price);
    ASSERT_TRUE(w.Call(s.operation));
    EXPECT_EQ(k.gold.Get(), 0);
    EXPECT_EQ(s.level(k), level + 1);
    EXPECT_DOUBLE_EQ(s.effect(k) - effect, s.gain);
    EXPECT_EQ((k.*s.series.price).Get(), price + step);
    EXPECT_EQ((k.*s.series.step).Get(), step + s.series.increment);
    EXPECT_EQ(w.Sounds(), kOk);
    EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));

    w.OpenHandUpgrade();
    const double next = (k.*s.series.price).Get();
    k.gold.Set(next - 0.01);
    ASSERT_TRUE(w.Call(s.operation));
    EXPECT_EQ(k.gold.Get(), next - 0.01);
    EXPECT_EQ(s.level(k), level + 1);
    EXPECT_DOUBLE_EQ(s.effect(k) - effect, s.gain);
    EXPECT_EQ((k.*s.series.price).Get(), next);
    EXPECT_TRUE(w.MessageShows(kGoldLack));
    EXPECT_EQ(w.Sounds(), kNoThenShop);
    // The hand-upgrade panel closes and the shop opens at its gem exchange.
    EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(w.Scroll(), kGoldExchange);

    // A refusal inside the open shop toggles it closed; a negative balance never pays.
    w.HideMessage();
    k.gold.Set(-1);
    (k.*s.series.price).Set(-5);
    ASSERT_TRUE(w.Call(s.operation));
    EXPECT_EQ(k.gold.Get(), -1);
    EXPECT_EQ((k.*s.series.price).Get(), -5);
    EXPECT_TRUE(w.MessageShows(kGoldLack));
    EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  }
}

TEST(StatUpgrades, TenPowerLevelsFromTheDefaults) {
  MenuWorld w;
  w.keys().gold.Set(26500);
  // The start's repairs may have written the twins; the purchases never do.
  const auto twinLv = w.keys().addPowerLv.Get();
  const auto twinCostPow = w.keys().addPowerCostPow.Get();
  for (int n = 0; n < 10; ++n) w.Call("AddPower.PurchaseAddPower");
  EXPECT_EQ(w.keys().gold.Get(), 0);
  EXPECT_EQ(w.keys().addPowerLvLong.Get(), 11);
  EXPECT_EQ(w.keys().power.Get(), 11);
  EXPECT_EQ(w.keys().addPowerCost.Get(), 6500);
  EXPECT_EQ(w.keys().addPowerCostPowLong.Get(), 1100);
  // Ten levels are ten confirm cues; the int twins stay untouched.
  EXPECT_EQ(w.Sounds().size(), 10u);
  EXPECT_EQ(w.keys().addPowerLv.Get(), twinLv);
  EXPECT_EQ(w.keys().addPowerCostPow.Get(), twinCostPow);
}

// The cap: bought at 999 it reaches 1000; at 1000 the refusal cue alone, however much gold;
// above it (a bulk purchase's overshoot) nothing at all.
TEST(StatUpgrades, CriticalChanceCap) {
  for (const char* op : {"AddPower.PurchaseCriticalPercentageUpgrade",
                         "CriticalPercentageUpgradeManager.PurchaseCriticalPercentageUpgrade"}) {
    SCOPED_TRACE(op);
    MenuWorld w([](tb::StateKeys& k) {
      k.criticalPercentage.Set(999);
      k.criticalPercentageLv.Set(990);
      k.gold.Set(1e12);
    });
    w.Call(op);
    EXPECT_EQ(w.keys().criticalPercentage.Get(), 1000);
    EXPECT_EQ(w.keys().criticalPercentageLv.Get(), 991);
    EXPECT_EQ(w.Sounds(), kOk);
    const double gold = w.keys().gold.Get();
    w.Call(op);
    EXPECT_EQ(w.keys().criticalPercentage.Get(), 1000);
    EXPECT_EQ(w.keys().gold.Get(), gold);
    EXPECT_EQ(w.Sounds(), kNo);
    EXPECT_FALSE(w.Shown("Message"));
    EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
    w.keys().criticalPercentage.Set(1005);
    w.keys().gold.Set(0);
    w.Call(op);
    EXPECT_EQ(w.keys().criticalPercentage.Get(), 1005);
    EXPECT_TRUE(w.Sounds().empty());
    EXPECT_FALSE(w.Shown("Message"));
  }
}

// The chance is stored with the teacher's bonus in it: a level adds one to that form, and the
// teacher taken off leaves the player's own base. The cap is on the stored chance.
TEST(StatUpgrades, CriticalChanceKeepsTheTeachersBonus) {
  MenuWorld w([](tb::StateKeys& k) {
    k.myTeacher.Set(1);  // class G: +5 %
    k.teacherBuff.Set(50);
    k.criticalPercentage.Set(60);
    k.gold.Set(1000);
  });
  w.Call("AddPower.PurchaseCriticalPercentageUpgrade");
  EXPECT_EQ(w.keys().criticalPercentage.Get(), 61);
  w.Call("ItemManager.TakeOffTeacher");
  EXPECT_EQ(w.keys().criticalPercentage.Get(), 11);
  EXPECT_EQ(w.keys().criticalPercentageLv.Get(), 2);
}

// An absent critical-power price reads 0; the scene start raises it to its twin, 1000.
TEST(StatUpgrades, FirstCriticalPowerPriceIsTheTwins) {
  MenuWorld w;
  EXPECT_EQ(w.keys().criticalPowerCostLong.Get(), 1000);
  w.keys().gold.Set(999);
  w.Call("AddPower.PurchaseCriticalPowerUpgrade");
  EXPECT_EQ(w.keys().criticalPowerLvLong.Get(), 1);
  w.keys().gold.Set(1000);
  w.Call("AddPower.PurchaseCriticalPowerUpgrade");
  EXPECT_EQ(w.keys().criticalPowerLvLong.Get(), 2);
  EXPECT_FLOAT_EQ(w.keys().criticalPower.Get(), 1.1f + 0.1f);
}

// A hand-HP level raises the gauge's maximum only; both hand purchases pop the hand-HP text.
TEST(StatUpgrades, HandHpLevelLeavesTheCurrentHp) {
  MenuWorld w([](tb::StateKeys& k) { k.gold.Set(1e9); });
  pf::Slider* gauge = w.Object("HandHpSlider").Get<pf::Slider>();
  gauge->SetValue(40);
  w.keys().handHp.Set(40);
  w.Call("HandUpgrade.PurchaseHandHp");
  EXPECT_EQ(w.keys().maxHandHp.Get(), 110);
  EXPECT_EQ(gauge->value(), 40);
  EXPECT_EQ(w.keys().handHp.Get(), 40);
  EXPECT_FLOAT_EQ(w.Object("HandHpText").localScale().x, 1.05f);
  w.Call("HandUpgrade.PurchaseHandHpRestore");
  EXPECT_FLOAT_EQ(w.Object("HandHpText").localScale().x, 1.1f);
  w.Frame(6);  // 0.1 s: the first reset puts it back
  EXPECT_EQ(w.Object("HandHpText").localScale(), (pf::Vec3{1, 1, 1}));
}

// Each bought power level enlarges the power counter by 0.3; levels less than 0.1 s apart
// enlarge it further, until the first reset.
TEST(StatUpgrades, PowerLabelPop) {
  MenuWorld w([](tb::StateKeys& k) { k.gold.Set(1e9); });
  w.Call("AddPower.PurchaseAddPower");
  EXPECT_FLOAT_EQ(w.Object("powerText").localScale().y, 1.3f);
  w.Frame(3);
  w.Call("AddPower.PurchaseAddPower");
  EXPECT_FLOAT_EQ(w.Object("powerText").localScale().y, 1.6f);
  w.Frame(3);  // the first level's reset
  EXPECT_EQ(w.Object("powerText").localScale(), (pf::Vec3{1, 1, 1}));
  w.Call("AddPower.PurchaseCriticalPowerUpgrade");  // no pop for critical power
  EXPECT_EQ(w.Object("powerText").localScale(), (pf::Vec3{1, 1, 1}));
}

struct SkillCase {
  std::int32_t lv, gem, combos;
  std::int32_t lvAfter, gemAfter, costAfter;
  std::string message;  // "" none
  Sounds sounds;
  std::vector<std::int32_t> flags;
};

TEST(StatUpgrades, SkillBreakBranchesInOrder) {
  const std::vector<std::int32_t> closed{0, 0, 0, 0, 0}, shop{0, 0, 0, 0, 1};
  const std::string comboLack = "누적 콤보 100회 이상 업그레이드 가능";
  const Sounds shopThenNo{"btnClickEffect play", "btnNoEffect play"};
  const SkillCase cases[] = {
      // The first level needs no combos and costs 100 gems.
      {0, 100, 0, 1, 0, 200, "", kOk, closed},
      {1, 200, 100, 2, 0, 300, "", kOk, closed},
      // Too few combos: the combo message alone, whatever the gems.
      {1, 200, 99, 1, 200, 200, comboLack, kNo, closed},
      {1, 199, 99, 1, 199, 200, comboLack, kNo, closed},
      // Enough combos, too few gems: the gem message and the shop at its gem section.
      {1, 199, 100, 1, 199, 200, kGemLack, shopThenNo, shop},
      {1, -1, 100, 1, -1, 200, kGemLack, shopThenNo, shop},
      {100, 100000, 100000, 100, 100000, 200, "", kNo, closed},
  };
  for (const SkillCase& c : cases) {
    SCOPED_TRACE(c.lv * 1000000 + c.gem);
    MenuWorld w([&](tb::StateKeys& k) {
      k.skillLv.Set(c.lv);
      k.skillUpgradeCost.Set(c.lv == 0 ? 100 : 200);
      k.gem.Set(c.gem);
      k.comboCountSum.Set(c.combos);
    });
    w.Call("HandUpgrade.PurchaseSkillBreak");
    EXPECT_EQ(w.keys().skillLv.Get(), c.lvAfter);
    EXPECT_EQ(w.keys().gem.Get(), c.gemAfter);
    EXPECT_EQ(w.keys().skillUpgradeCost.Get(), c.lv == 100 ? 200 : c.costAfter);
    EXPECT_EQ(w.keys().isSkillPurchased.Get(), c.lvAfter > c.lv ? 1 : 0);
    if (c.message.empty()) {
      EXPECT_FALSE(w.Shown("Message"));
    } else {
      EXPECT_TRUE(w.MessageShows(c.message));
    }
    EXPECT_EQ(w.Sounds(), c.sounds);
    EXPECT_EQ(w.Flags(), c.flags);
    if (c.flags == shop) {
      EXPECT_FLOAT_EQ(w.Scroll(), kGemSection);
    }
  }
}

struct SpeedCase {
  std::int32_t lv, gem;
  float speed;
  std::string message;
  Sounds sounds;
  bool shop;
};

TEST(StatUpgrades, DestroyDelayBranchesInOrder) {
  const SpeedCase cases[] = {
      {1, 10, 1.0f, "", kOk, false},
      {5, 9, 0.6f, kGemLack, kNoThenShop, true},
      {9, -10, 0.2f, kGemLack, kNoThenShop, true},
      // The tenth level is the last: no gem message without gems, the cue alone with them.
      {10, 0, 0.09999993f, "", kNo, false},
      {10, 100, 0.09999993f, "", kNo, false},
      // A delay already at its minimum below level 10, with gems: the cue alone.
      {4, 100, 0.11f, "", kNo, false},
  };
  for (const SpeedCase& c : cases) {
    SCOPED_TRACE(c.lv);
    MenuWorld w([&](tb::StateKeys& k) {
      k.speedLv.Set(c.lv);
      k.gem.Set(c.gem);
      k.speed.Set(c.speed);
    });
    const bool buys = c.sounds == kOk;
    w.Call("SpeedUpgrade.PurchaseSpeed");
    EXPECT_EQ(w.keys().speedLv.Get(), buys ? c.lv + 1 : c.lv);
    EXPECT_EQ(w.keys().gem.Get(), buys ? c.gem - 10 : c.gem);
    EXPECT_EQ(w.keys().speed.Get(), buys ? c.speed - 0.1f : c.speed);
    if (c.message.empty()) {
      EXPECT_FALSE(w.Shown("Message"));
    } else {
      EXPECT_TRUE(w.MessageShows(c.message));
    }
    EXPECT_EQ(w.Sounds(), c.sounds);
    EXPECT_EQ(w.panels().ShopPanelNum, c.shop ? 1 : 0);
    if (c.shop) {
      EXPECT_FLOAT_EQ(w.Scroll(), kGemSection);
    }
  }
}

// Nine levels take the delay from 1.0 to just under 0.1 in single precision; then no more.
TEST(StatUpgrades, NineDestroyDelayLevels) {
  MenuWorld w([](tb::StateKeys& k) { k.gem.Set(1000); });
  for (int n = 0; n < 12; ++n) w.Call("SpeedUpgrade.PurchaseSpeed");
  EXPECT_EQ(w.keys().speedLv.Get(), 10);
  EXPECT_EQ(w.keys().speed.Get(), 0.09999993f);
  EXPECT_EQ(w.keys().gem.Get(), 910);
  EXPECT_EQ(w.keys().speedCost.Get(), 10);
}

}  // namespace

namespace {

// Damaged stored values: every level, price and product is computed without overflow (the
// sanitizers watch), levels wrap as 32- and 64-bit counters do, and a balance paid a negative
// price stops at the largest int.
TEST(StatUpgrades, DamagedValuesComputeWithoutOverflow) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  MenuWorld w([](tb::StateKeys& k) {
    k.gold.Set(1e300);
    k.addPowerLvLong.Set(std::numeric_limits<std::int64_t>::max());
    k.criticalPercentageLv.Set(kMax);
    k.clothesBuff.Set(kMax);
    k.myClothes.Set(-1);  // a slot out of range leaves the factor as stored
    k.gem.Set(kMax - 5);
    k.speedCost.Set(-10);
    k.speedLv.Set(kMax);
    k.skillLv.Set(kMin);
    k.skillUpgradeCost.Set(kMax);
  });
  tb::StateKeys& k = w.keys();
  w.Call("AddPower.PurchaseAddPower");
  EXPECT_EQ(k.addPowerLvLong.Get(), std::numeric_limits<std::int64_t>::min());
  w.Call("AddPower.PurchaseCriticalPercentageUpgrade");
  EXPECT_EQ(k.criticalPercentageLv.Get(), kMin);
  const float hp = k.maxHandHp.Get();
  w.Call("HandUpgrade.PurchaseHandHp");  // 10 x the largest int, as a 32-bit product: -10
  EXPECT_EQ(k.maxHandHp.Get(), hp - 10);
  w.Call("SpeedUpgrade.PurchaseSpeed");
  EXPECT_EQ(k.gem.Get(), kMax);
  EXPECT_EQ(k.speedLv.Get(), kMin);
  // 100 x the lowest level needs no combos; the price is more than the gems: the gem refusal.
  k.gem.Set(5);
  w.Sounds();
  w.Call("HandUpgrade.PurchaseSkillBreak");
  EXPECT_EQ(k.skillLv.Get(), kMin);
  EXPECT_TRUE(w.MessageShows(kGemLack));
}

}  // namespace
