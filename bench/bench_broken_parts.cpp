// The play scene's frame while a thing of ten pieces breaks again and again: twenty broken
// parts a break, each on its own rigid body until the catcher takes it.
#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"

namespace {

constexpr int kLumber = 2;

void BM_PlayFrameTenPieceBreaks(benchmark::State& state) {
  tbbench::PlayBench b;
  pf::Engine& engine = b.engine;
  tb::StateKeys& keys = b.keys;
  for (int t = 0; t <= 56; ++t) keys.Is(t).Set(t == kLumber ? 1 : 0);
  keys.Lv(kLumber).Set(10);
  keys.speed.Set(0.5f);  // a break every half second
  b.Start();
  keys.MaxHp(kLumber).Set(1);  // every tap breaks it
  keys.Damage(kLumber).Set(0);  // and the hand never tires
  auto tap = [&] { engine.CallOperation("ClickScreen.ScreenClick"); };
  long frame = 0;
  for (; frame < 600; ++frame) {  // ten seconds, so the parts in flight reach their steady count
    if (frame % 6 == 0) tap();
    engine.Frame();
  }
  if (keys.ThingCount.Get() == 0) state.SkipWithError("the thing does not break");
  std::size_t bodies = 0;
  for (auto _ : state) {
    if (frame++ % 6 == 0) tap();
    engine.Frame();
    bodies = engine.scene()->physics().BodyCount();
  }
  state.counters["bodies"] = static_cast<double>(bodies);
}
BENCHMARK(BM_PlayFrameTenPieceBreaks);

}  // namespace
