#include "growth/CostSeries.h"

namespace tb {

CostRun SumCostSeries(double price, double step, double increment, std::int64_t levels) {
  CostRun run{price, step, price};
  for (std::int64_t n = 1; n < levels; ++n) {
    run.cost += run.costPow;
    run.costPow += increment;
    run.costSum += run.cost;
  }
  return run;
}

CostRun SumCostSeries(const StateKeys& keys, const CostSeries& series, std::int64_t levels) {
  return SumCostSeries((keys.*series.price).Get(), (keys.*series.step).Get(), series.increment,
                       levels);
}

bool PayOneLevel(const StateKeys& keys, const CostSeries& series) {
  const double gold = keys.gold.Get();
  const DoubleProperty& price = keys.*series.price;
  const DoubleProperty& step = keys.*series.step;
  const double cost = price.Get();
  if (!GoldCovers(gold, cost)) return false;
  const double pow = step.Get();
  keys.gold.Set(gold - cost);
  price.Set(cost + pow);
  step.Set(pow + series.increment);
  return true;
}

}  // namespace tb
