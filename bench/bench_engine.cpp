#include <benchmark/benchmark.h>

#include "platform/Engine.h"

static void BM_EmptyFrame(benchmark::State& state) {
  pf::Store store;
  pf::Engine engine(store);
  for (auto _ : state) engine.Frame();
}
BENCHMARK(BM_EmptyFrame);
