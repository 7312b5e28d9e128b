#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "growth/ItemManager.h"
#include "platform/Scene.h"

// One frame's four factor recomputes (gloves, clothes, healer, teacher), every slot worn.
static void BM_ItemFactorRecompute(benchmark::State& state) {
  tbbench::PlayBench b;
  b.keys.myGloves.Set(9);
  b.keys.myClothes.Set(8);
  b.keys.myHealer.Set(5);
  b.keys.myTeacher.Set(1);
  b.Start();
  auto* items = b.engine.scene()->FindComponent<tb::ItemManager>();
  for (auto _ : state) items->Update();
}
BENCHMARK(BM_ItemFactorRecompute);
