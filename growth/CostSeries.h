#pragma once
// The gold price series of the five gold-priced stat upgrades (power, critical power, critical
// chance, hand HP, HP restore). Each stat keeps a price key and a step key: one bought level
// pays the price, then the price grows by the step as it stood and the step by the stat's
// increment (100; 1000 for hand HP). Single purchases, bulk purchases and the critical-chance
// refund all walk the same series through this one helper. Everything is double precision.
#include <cstdint>

#include "state/StateKeys.h"

namespace tb {

// A stat on the series: its price and step keys and the step's increment.
struct CostSeries {
  DoubleProperty StateKeys::*price;
  DoubleProperty StateKeys::*step;
  double increment;
};

inline constexpr CostSeries kPowerSeries{&StateKeys::addPowerCost,
                                         &StateKeys::addPowerCostPowLong, 100};
inline constexpr CostSeries kCriticalPowerSeries{&StateKeys::criticalPowerCostLong,
                                                 &StateKeys::criticalPowerCostPowLong, 100};
inline constexpr CostSeries kCriticalPercentageSeries{
    &StateKeys::criticalPercentageCost, &StateKeys::criticalPercentageCostPowLong, 100};
inline constexpr CostSeries kHandHpSeries{&StateKeys::handHpCostLong,
                                          &StateKeys::handHpCostPowLong, 1000};
inline constexpr CostSeries kHandHpRestoreSeries{&StateKeys::handHpRestoreCostLong,
                                                 &StateKeys::handHpRestoreCostPowLong, 100};

// A run of levels along the series.
struct CostRun {
  double cost = 0;     // the price of the run's last level
  double costPow = 0;  // the step that stood at that level
  double costSum = 0;  // the price of the whole run
};

// The run of `levels` levels (at least 1) that starts at `price` with `step`: sum = price, then
// levels - 1 times price += step, step += increment, sum += price.
CostRun SumCostSeries(double price, double step, double increment, std::int64_t levels);
// The same from the stat's stored keys.
CostRun SumCostSeries(const StateKeys& keys, const CostSeries& series, std::int64_t levels);

// The same run in closed form, a few operations however long it is (n = levels, at least 1):
//   cost    = price + (n - 1) step + increment (n - 1)(n - 2) / 2
//   costPow = step + (n - 1) increment
//   costSum = n price + step n (n - 1) / 2 + increment n (n - 1)(n - 2) / 6
// `error` bounds the distance between `run.costSum` and SumCostSeries' step-by-step sum, the
// rounding of both included; it is infinite or NaN where the terms are, and then only the
// step-by-step sum can tell.
struct CostRunEstimate {
  CostRun run;
  double error = 0;
};
CostRunEstimate EstimateCostSeries(double price, double step, double increment,
                                   std::int64_t levels);

// Whether a balance pays a price: a negative balance never pays.
inline bool GoldCovers(double gold, double price) { return gold >= 0 && gold >= price; }
inline bool GemsCover(std::int32_t gem, std::int32_t price) { return gem >= 0 && gem >= price; }

// One level of the series when `gold` covers its price: gold less the price, then the price
// moved on by the step and the step by the increment; true. Otherwise nothing is written and
// the result is false. The caller applies the level's effect and raises the level key.
bool PayOneLevel(const StateKeys& keys, const CostSeries& series);

}  // namespace tb
