// The buff manager's frame step (the panel's layout, labels and colours and the buffs' checks)
// while an x5 power buff counts down and endless auto breaking runs.
#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "growth/BuffBtnManager.h"

namespace {

using tbbench::PlayBench;

void BM_BuffFrameStep(benchmark::State& state) {
  PlayBench b;
  b.keys.gem.Set(100);
  b.Start();
  tb::BuffBtnManager& buffs = *tb::BuffBtnManager::buffBtnManager;
  buffs.BuffPower100();
  buffs.BuffAutoInfinity();
  b.engine.Frame();
  for (auto _ : state) buffs.Update();
  if (!buffs.isBuffPower || !buffs.isBuffAuto) state.SkipWithError("a buff stopped");
}
BENCHMARK(BM_BuffFrameStep);

}  // namespace
