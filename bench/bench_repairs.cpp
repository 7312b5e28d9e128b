// The stored-data repairs' start sequence, as every start of the play scene runs it, on a store
// well into the game (target: below 0.2 ms). Each pass begins with a few writes that give its
// steps work to do: a game left in gold-bar mode, a wrapped level twin and a cost-step twin to
// migrate, a negative gold balance and critical-chance levels to refund.
#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "cloud/BugFixManager.h"

namespace {

using tbbench::PlayBench;

void Plant(tb::StateKeys& keys) {
  keys.thingStage.Set(30);
  keys.BgLv.Set(2);
  for (int n = 1; n <= tb::kThingCount; ++n) {
    keys.CountLv(n).Set(n * 7);
    keys.Count(n).Set(n * 500);
    keys.Lv(n).Set(n % 4 + 1);
  }
  keys.handHpLvLong.Set(12345);
  keys.myClothes.Set(3);
  keys.clothesBuff.Set(4);
}

void BM_StoredDataRepairStart(benchmark::State& state) {
  PlayBench b;
  Plant(b.keys);
  b.Start();
  tb::BugFixManager& fix = *b.engine.scene()->FindComponent<tb::BugFixManager>();
  for (auto _ : state) {
    b.keys.goldBarMode.Set(1);
    b.keys.addPowerLvLong.Set(1);
    b.keys.addPowerLv.Set(-2147483000);
    b.keys.handHpCostPowLong.Set(1000);
    b.keys.handHpCostPow.Set(25000);
    b.keys.gold.Set(-500);
    b.keys.criticalPercentageLv.Set(1500);
    fix.Start();
  }
}
// A fixed count: each pass schedules the 3 s timer, which only a frame clears away.
BENCHMARK(BM_StoredDataRepairStart)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
