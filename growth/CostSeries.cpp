#include "growth/CostSeries.h"

#include <cmath>
#include <limits>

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

CostRunEstimate EstimateCostSeries(double price, double step, double increment,
                                   std::int64_t levels) {
  const double n = static_cast<double>(levels < 1 ? 1 : levels);
  const double pairs = n * (n - 1) / 2;                // sum of k for k < n
  const double triples = n * (n - 1) * (n - 2) / 6;    // sum of k (k - 1) / 2 for k < n
  const double lastPairs = (n - 1) * (n - 2) / 2;
  CostRunEstimate e;
  e.run.cost = price + (n - 1) * step + increment * lastPairs;
  e.run.costPow = step + (n - 1) * increment;
  e.run.costSum = n * price + step * pairs + increment * triples;
  // Every price of the run lies within `prices` of 0 and every step within `steps`. Each of the
  // step-by-step additions rounds by half an epsilon of its result at most, and a rounded price
  // or step is carried into every later one: n^2 epsilon x `prices` and n^3 epsilon x `steps`
  // hold the step-by-step sum's whole drift with room to spare; the closed form's own rounding
  // is a few epsilon of its terms.
  constexpr double eps = std::numeric_limits<double>::epsilon();
  const double c = std::fabs(price), p = std::fabs(step), inc = std::fabs(increment);
  const double prices = c + (n - 1) * p + inc * lastPairs;
  const double steps = p + (n - 1) * inc;
  const double terms = n * c + p * pairs + inc * triples;
  e.error = 2 * eps * (n * n * prices + n * n * n * steps) + 8 * eps * terms;
  return e;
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
