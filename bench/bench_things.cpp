#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "play/ClickScreen.h"
#include "state/DataCtrl.h"

// The per-frame stat copy in its worst case: the last god thing selected, 57 flag reads.
static void BM_HpRewardSettingLastThing(benchmark::State& state) {
  tbbench::PlayBench b;
  b.Start();
  auto& d = *tb::DataCtrl::dataCtrl;
  d.isChopstick.Set(0);
  d.isGodThing30.Set(1);
  for (auto _ : state) tb::ClickScreen::clickScreen->HpRewardSetting();
}
BENCHMARK(BM_HpRewardSettingLastThing);
