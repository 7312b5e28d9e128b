// The challenge's frames, its per-frame stage step and texts, and a mode snapshot's save and
// restore.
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

// A running challenge on the first universe stage, its clock draining: one challenge step
// (clock, countdown, bars, texts, caption, bottom menu), or one whole frame of the play scene
// with a tap every sixth frame (ten a second) on the stage thing, which they never break.
struct RunningChallenge {
  PlayBench b;
  tb::ChallangeMananger* m = nullptr;
  RunningChallenge() {
    b.keys.BgLv.Set(2);
    b.keys.thingStage.Set(14);
    b.keys.Bg04Purchased.Set(1);
    b.keys.maxHandHp.Set(1e9f);  // the hand never tires
    b.Start();
    m = tb::ChallangeMananger::challangeManager;
    m->ChallangeOn();
    for (int i = 0; i < 240; ++i) b.engine.Frame();  // past the start countdown
  }
  // Keeps the clock from running out.
  void Wind() {
    if (m->timeCount < 5) m->timeCount = 30;
  }
};

void BM_ChallengeStep(benchmark::State& state) {
  RunningChallenge c;
  for (auto _ : state) {
    c.Wind();
    c.m->Update();
  }
  if (!c.m->isTimeCount) state.SkipWithError("the clock does not run");
}
BENCHMARK(BM_ChallengeStep);

void BM_ChallengeFrameWithTaps(benchmark::State& state) {
  RunningChallenge c;
  int frame = 0;
  for (auto _ : state) {
    c.Wind();
    if (++frame % 6 == 0) c.b.Tap();
    c.b.engine.Frame();
  }
  if (!c.m->isTimeCount) state.SkipWithError("the clock does not run");
}
BENCHMARK(BM_ChallengeFrameWithTaps);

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
