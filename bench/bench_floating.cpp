// The play scene's frame step with 150 floating texts and flying coins in the air.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/PlayBench.h"
#include "play/ClickScreen.h"

namespace {

int Flying(pf::Scene& scene, const std::string& name) {
  int n = 0;
  for (pf::Object* o : scene.objects())
    if (o && o->name() == name && o->activeSelf()) ++n;
  return n;
}

// One frame of the play scene (physics included) with 50 damage texts, 50 reward texts and 50
// coins in flight, each replaced by a new one as it is removed (about two launches a frame).
void BM_PlayFrameWith150FlyingObjects(benchmark::State& state) {
  tbbench::PlayBench b(5);
  b.keys.goldBarTouchReward.Set(5);
  b.Start();
  pf::Engine& engine = b.engine;
  tb::ClickScreen& cs = *tb::ClickScreen::clickScreen;
  pf::Scene& scene = *engine.scene();
  int damage = 0, reward = 0, coins = 0;
  auto topUp = [&] {
    for (; damage < 50; ++damage) cs.SpawnDamageText();
    for (; reward < 50; ++reward) cs.SpawnRewardText();
    for (; coins < 50; ++coins) cs.GoldSpawn();
  };
  auto count = [&] {
    damage = Flying(scene, "DamageText") - 1;  // less the template
    reward = Flying(scene, "RewardText") - 1;
    coins = Flying(scene, "GoldObject") - 1;
  };
  for (int i = 0; i < 240; ++i) {  // past the first removals: launches spread over the frames
    count();
    topUp();
    engine.Frame();
  }
  for (auto _ : state) {  // the count (a walk over the scene's objects) is timed too
    count();
    topUp();
    engine.Frame();
  }
  count();
  state.counters["flying"] = damage + reward + coins;
}
BENCHMARK(BM_PlayFrameWith150FlyingObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
