#include <benchmark/benchmark.h>

#include "play/UnitGroupText.h"

// The three play-screen counters as one frame writes them: gold, power and the thing's HP.
static void BM_FrameNumberTexts(benchmark::State& state) {
  double gold = 1234567890123456.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tb::FormatUnitGroups(gold, tb::kGoldTextFormat.korean));
    benchmark::DoNotOptimize(tb::WholeNumberText(123456789.0 * 2 * 5));
    benchmark::DoNotOptimize(tb::WholeNumberText(1234.5f) +
                             tb::FormatUnitGroups(1.5e17f, tb::kThingHpTextFormat.korean));
    gold += 1;
  }
}
BENCHMARK(BM_FrameNumberTexts);

// A fractional amount takes the rounding path.
static void BM_WholeNumberTextFractional(benchmark::State& state) {
  double v = 123456789.37;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tb::WholeNumberText(v));
    v += 0.01;
  }
}
BENCHMARK(BM_WholeNumberTextFractional);
