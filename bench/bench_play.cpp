// The play scene's frame step while the player taps 10 times a second or holds skill breaks,
// and the scene start.
#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "state/StateKeys.h"

namespace {

using tbbench::PlayBench;

// One frame of the play scene; a tap every sixth frame (10 a second at 60 frames a second),
// which breaks the first thing every tenth tap.
void BM_PlayFrameTenTapsPerSecond(benchmark::State& state) {
  PlayBench b;
  b.Load();
  for (int i = 0; i < 600; ++i) {  // ten seconds, so the floating texts reach their steady count
    if (i % 6 == 0) b.Tap();
    b.engine.Frame();
  }
  long frame = 0;
  for (auto _ : state) {
    if (frame++ % 6 == 0) b.Tap();
    b.engine.Frame();
  }
}
BENCHMARK(BM_PlayFrameTenTapsPerSecond);

// One frame of the play scene while the player holds skill breaks at normal speed, each
// released in the green zone 47 frames after its press: the gauge rises in 29 of every 50
// frames, and each release shakes the three shaken objects and powers a tap.
void BM_PlayFrameSkillBreakHolds(benchmark::State& state) {
  PlayBench b;
  tb::StateKeys& keys = b.keys;
  keys.isSkillPurchased.Set(1);
  keys.skillLv.Set(1);
  b.Load();
  b.engine.Frame();
  long frame = 0;
  for (auto _ : state) {
    long step = frame++ % 50;
    if (step == 0) b.engine.PostPointerDown(b.TapArea());
    if (step == 47) b.engine.PostPointerUp(b.TapArea());
    b.engine.Frame();
  }
}
BENCHMARK(BM_PlayFrameSkillBreakHolds);

// Build of the scene "Main" to the end of its first frame (wake-ups, scene start, first step).
void BM_PlaySceneStart(benchmark::State& state) {
  PlayBench b;
  for (auto _ : state) {
    b.Load();
    b.engine.Frame();
  }
}
BENCHMARK(BM_PlaySceneStart)->Unit(benchmark::kMillisecond);

}  // namespace
