// The play scene's frame step while the player taps 10 times a second, and the scene start.
#include <benchmark/benchmark.h>

#include "app/driver/GameSetup.h"
#include "platform/Engine.h"
#include "platform/Store.h"
#include "state/StateKeys.h"

namespace {

struct PlayBench {
  pf::Store store;
  pf::Engine engine{store, 3};
  PlayBench() {
    engine.log().SetEcho(false);
    tb::InstallGame(engine);
    tb::StateKeys(store).UpdateInfo177.Set(0);  // no notice over the play field
  }
  void Load() {
    engine.LoadScene("Main");
    engine.AfterCallback();
  }
  void Tap() {
    pf::Vec3 p = engine.scene()->Find("TapArea")->WorldPosition();
    engine.PostPointerDown({p.x, p.y});
    engine.PostPointerUp({p.x, p.y});
  }
};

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
