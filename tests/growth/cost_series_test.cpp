// The gold price series of the stat upgrades, walked step by step: the sums the bulk buttons and
// the critical-chance refund and cap purchase rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "cloud/BugFixManager.h"
#include "growth/CostSeries.h"

namespace {

// The price of the level bought at level L from the default series of power, critical power
// and critical chance (1000, step 100, increment 100).
double DefaultPriceAt(std::int64_t level) {
  const double l = static_cast<double>(level);
  return 1000 + 50 * l * (l - 1);
}

TEST(CostSeries, RunsFromTheDefaults) {
  struct Case {
    double price, step, increment;
    std::int64_t levels;
    double sum, last, lastStep;
  };
  const Case cases[] = {
      {1000, 100, 100, 1, 1000, 1000, 100},
      {1000, 100, 100, 10, 26500, 5500, 1000},  // ten power or critical-chance levels
      {1000, 100, 100, 100, 16765000, 1000 + 50.0 * 100 * 99, 10000},
      {1000, 100, 100, 1000, 16667650000, DefaultPriceAt(1000), 100000},
      // Critical chance from level 1 to the cap at level 991.
      {1000, 100, 100, 990, 16172623500, 48956500, 99000},
      {1000, 1000, 1000, 100, 166750000, 1000 + 500.0 * 100 * 99, 100000},  // hand HP
  };
  for (const Case& c : cases) {
    const tb::CostRun run = tb::SumCostSeries(c.price, c.step, c.increment, c.levels);
    EXPECT_EQ(run.costSum, c.sum) << c.levels;
    EXPECT_EQ(run.cost, c.last) << c.levels;
    EXPECT_EQ(run.costPow, c.lastStep) << c.levels;
  }
}

TEST(CostSeries, PriceOfEachLevelFollowsTheClosedForm) {
  for (std::int64_t level : {1, 2, 3, 10, 100, 990, 991, 992, 993}) {
    // The run up to a level ends on the price paid at that level.
    EXPECT_EQ(tb::SumCostSeries(1000, 100, 100, level).cost, DefaultPriceAt(level)) << level;
  }
}

// The start's refund of critical-chance levels past the cap and the 100 % button's price are
// closed forms of the same series: the levels bought at 991 and on, and levels 1 to 990.
TEST(CostSeries, RefundAndCapPriceAgreeWithTheSeries) {
  EXPECT_EQ(tb::SumCostSeries(1000, 100, 100, 990).costSum, tb::BugFixManager::kCriticalMaxLvPrice);
  for (std::int32_t levels : {1, 2, 10, 990}) {
    EXPECT_EQ(static_cast<double>(tb::BugFixManager::CriticalPercentageCostSum(levels)),
              tb::SumCostSeries(1000, 100, 100, levels).costSum) << levels;
  }
  for (std::int32_t level : {992, 993, 1000, 1500}) {
    double paid = 0;
    for (std::int64_t l = 991; l < level; ++l) paid += DefaultPriceAt(l);
    EXPECT_EQ(static_cast<double>(tb::BugFixManager::CriticalPercentageOverRefund(level)), paid)
        << level;
  }
  EXPECT_EQ(tb::BugFixManager::CriticalPercentageOverRefund(992), 49055500);
  EXPECT_EQ(tb::BugFixManager::CriticalPercentageOverRefund(993), 98210100);
}

// The closed form agrees with the walk: exactly while every value is a small whole number, and
// within its bound on the largest bulks from the stored values of long play, where the walk
// itself rounds.
TEST(CostSeries, ClosedFormWithinItsBoundOfTheWalk) {
  struct Case {
    double price, step, increment;
    std::int64_t levels;
  };
  const Case exact[] = {{1000, 100, 100, 1}, {1000, 100, 100, 10}, {1000, 100, 100, 100},
                        {1000, 1000, 1000, 1000}, {5e9, 3e6, 100, 10000}};
  for (const Case& c : exact) {
    const tb::CostRunEstimate e = tb::EstimateCostSeries(c.price, c.step, c.increment, c.levels);
    const tb::CostRun walk = tb::SumCostSeries(c.price, c.step, c.increment, c.levels);
    EXPECT_EQ(e.run.costSum, walk.costSum) << c.levels;
    EXPECT_EQ(e.run.cost, walk.cost) << c.levels;
    EXPECT_EQ(e.run.costPow, walk.costPow) << c.levels;
  }
  const Case rounding[] = {{1000, 100, 100, 1000000},       {1000, 1000, 1000, 1000000},
                           {4.96e13, 9.9e8, 100, 1000000},   {1.234567e21, 7.7e15, 1000, 100000},
                           {-3e12, 5e7, 100, 1000000},       {0.1, 0.3, 100, 999999}};
  for (const Case& c : rounding) {
    const tb::CostRunEstimate e = tb::EstimateCostSeries(c.price, c.step, c.increment, c.levels);
    const tb::CostRun walk = tb::SumCostSeries(c.price, c.step, c.increment, c.levels);
    EXPECT_LE(std::fabs(e.run.costSum - walk.costSum), e.error) << c.price;
    EXPECT_LT(e.error, 1e-6 * std::fabs(walk.costSum)) << c.price;  // a narrow band
  }
  // Terms that are not finite leave only the walk to decide.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_FALSE(std::isfinite(tb::EstimateCostSeries(inf, 100, 100, 10).error));
  EXPECT_TRUE(std::isnan(tb::EstimateCostSeries(std::nan(""), 100, 100, 10).run.costSum));
}

TEST(CostSeries, BalancesThatPay) {
  EXPECT_TRUE(tb::GoldCovers(1000, 1000));
  EXPECT_FALSE(tb::GoldCovers(999.99, 1000));
  EXPECT_TRUE(tb::GoldCovers(0, 0));
  EXPECT_FALSE(tb::GoldCovers(-1, -5));  // a negative balance never pays
  EXPECT_TRUE(tb::GemsCover(10, 10));
  EXPECT_FALSE(tb::GemsCover(9, 10));
  EXPECT_FALSE(tb::GemsCover(-1, -10));
}

}  // namespace
