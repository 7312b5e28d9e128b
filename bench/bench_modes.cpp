// The challenge's per-frame stage step and texts, and a mode snapshot's save and restore.
#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "modes/ChallangeMananger.h"
#include "modes/GoldBarManager.h"

namespace {

using tbbench::PlayBench;

// The stage step, the stage line and start text, and the clear text, as every frame runs them:
// a universe stage in English with a clear reward in millions and a rest.
void BM_ChallengeStageTexts(benchmark::State& state) {
  PlayBench b;
  b.keys.LanguageSetting.Set(2);
  b.keys.BgLv.Set(2);
  b.keys.thingStage.Set(24);
  b.Start();
  b.keys.LanguageSetting.Set(2);
  tb::ChallangeMananger& m = *tb::ChallangeMananger::challangeManager;
  m.clearReward = 2500000;
  for (auto _ : state) {
    m.Stage();
    m.UpdateStageText();
    m.UpdatClearText();
  }
}
BENCHMARK(BM_ChallengeStageTexts);

// A gold-bar mode's snapshot around the last thing (the longest scans): the start's save and
// clear, then the end's clear, restore and break count.
void BM_GoldBarSnapshotRoundTrip(benchmark::State& state) {
  PlayBench b;
  b.Start();
  for (int n = 0; n <= tb::kThingCount; ++n) b.keys.Is(n).Set(n == tb::kThingCount ? 1 : 0);
  tb::GoldBarManager& g = *tb::GoldBarManager::goldBarManager;
  for (auto _ : state) {
    g.SaveThingKind();
    g.SavedThingDatasLight();
    g.LvAllZeo();
    g.LvAllZeo();
    g.LoadThingKind();
    g.LoadThingDatasLight();
    g.ThingCountSetting();
  }
}
BENCHMARK(BM_GoldBarSnapshotRoundTrip);

}  // namespace
