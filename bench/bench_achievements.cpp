// The achievements: a play frame with the panel open (its refresh rewrites 61 goal texts and
// every lock picture), and a play frame with 100 flying gems in the air.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/PlayBench.h"
#include "growth/AchiveManager.h"
#include "growth/GemSpawnMove.h"

namespace {

tb::AchiveManager& Manager(tbbench::PlayBench& b) { return *b.engine.scene()->FindComponent<tb::AchiveManager>(); }

// One frame of the play scene with the achievements panel open on the god list, every goal
// with a value of its own.
void BM_PlayFrameWithAchievementsPanelOpen(benchmark::State& state) {
  tbbench::PlayBench b;
  b.keys.thingStage.Set(30);
  b.keys.AchivePowerLvLong.Set(12345);
  for (int n = 1; n <= tb::kThingCount; ++n) b.keys.CountLv(n).Set(n * 7);
  b.Start();
  tb::AchiveManager& am = Manager(b);
  am.AchivePanelOnOff();
  am.OpenGodThingAchiveList();
  b.engine.Frame();
  for (auto _ : state) b.engine.Frame();
  state.counters["objects"] = static_cast<double>(b.engine.scene()->objects().size());
}
BENCHMARK(BM_PlayFrameWithAchievementsPanelOpen)->Unit(benchmark::kMicrosecond);

// One frame of the play scene with 100 gems flying to a counter at the top bar, each replaced
// by a new one from the markers as it lands (about two a frame).
void BM_PlayFrameWith100GemsInFlight(benchmark::State& state) {
  tbbench::PlayBench b;
  b.Start();
  pf::Scene& scene = *b.engine.scene();
  pf::Object* counter = scene.Create("GemCounter");
  counter->SetLocalPosition({200, 470, 0});
  counter->SetTag("GemDestiPos");
  tb::AchiveManager& am = Manager(b);
  int marker = 0;
  std::vector<std::uint64_t> flying;  // the gems launched and not removed yet
  auto topUp = [&] {
    std::erase_if(flying, [&](std::uint64_t id) { return scene.ById(id) == nullptr; });
    while (flying.size() < 100) {
      am.GemSpawnPosNum = 1 + marker++ % tb::AchiveManager::kLastMarker;
      am.GemSpawn();
      flying.push_back(am.GemSpawnPos->children().back()->id());
    }
  };
  for (int i = 0; i < 120; ++i) {  // past the first landings: launches spread over the frames
    topUp();
    b.engine.Frame();
  }
  for (auto _ : state) {
    topUp();
    b.engine.Frame();
  }
  state.counters["flying"] = static_cast<double>(flying.size());
}
BENCHMARK(BM_PlayFrameWith100GemsInFlight)->Unit(benchmark::kMicrosecond);

}  // namespace
