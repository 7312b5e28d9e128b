/*
 * Times single reads and writes of typed state keys on an in-memory store and reports heap
 * allocations beside the time. The replaced global `operator new` bumps one shared counter, and
 * `Measure` takes its difference around the timed loop. Stores are built before `Measure` is
 * called, so their setup stays out of the count.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "state/StateKeys.h"

// Counts heap allocations so each benchmark can report its allocations per iteration.
namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  // `malloc(0)` may return null, which would pass for exhausted memory here, so an empty request
  // asks for one byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Both forms must call `free`, because the memory above comes from `malloc`.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

template <class Fn>
void Measure(benchmark::State& state, Fn fn) {
  long before = gAllocations.load();
  for (auto _ : state) fn();
  // The casts keep fractions: 1 allocation in 4 iterations reports 0.25, not 0.
  state.counters["allocs/op"] = benchmark::Counter(
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations()));
}

void BM_ReadIntPresent(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  keys.thingStage.Set(5);
  Measure(state, [&] { benchmark::DoNotOptimize(keys.thingStage.Get()); });
}
BENCHMARK(BM_ReadIntPresent);

// The key is never set, so each read takes the path for a missing entry.
void BM_ReadIntAbsent(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  Measure(state, [&] { benchmark::DoNotOptimize(keys.isGodThing30.Get()); });
}
BENCHMARK(BM_ReadIntAbsent);

void BM_ReadFloat(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  keys.handHp.Set(55.5f);
  Measure(state, [&] { benchmark::DoNotOptimize(keys.handHp.Get()); });
}
BENCHMARK(BM_ReadFloat);

void BM_ReadDouble(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  keys.gold.Set(123456789012345.0);
  Measure(state, [&] { benchmark::DoNotOptimize(keys.gold.Get()); });
}
BENCHMARK(BM_ReadDouble);

void BM_ReadDoubleExponent(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  keys.GodThing30MaxHp.Set(1.23456789012345e27);
  Measure(state, [&] { benchmark::DoNotOptimize(keys.GodThing30MaxHp.Get()); });
}
BENCHMARK(BM_ReadDoubleExponent);

void BM_ReadLong(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  keys.addPowerLvLong.Set(1234567);
  Measure(state, [&] { benchmark::DoNotOptimize(keys.addPowerLvLong.Get()); });
}
BENCHMARK(BM_ReadLong);

void BM_ReadByThingNumber(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  int n = 0;
  Measure(state, [&] {
    benchmark::DoNotOptimize(keys.Is(n).Get());
    // Runs through 0 to `kThingCount` inclusive, then wraps, so successive reads hit different
    // keys.
    n = n == tb::kThingCount ? 0 : n + 1;
  });
}
BENCHMARK(BM_ReadByThingNumber);

void BM_WriteInt(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  std::int32_t v = 0;
  // The increment makes every write a changed value.
  Measure(state, [&] { keys.ThingCount.Set(++v); });
}
BENCHMARK(BM_WriteInt);

void BM_WriteDouble(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  double v = 1e17;
  keys.gold.Set(v);
  // Doubles near 1e17 are 16 apart, so each step lands as 12352, still a new value.
  Measure(state, [&] { keys.gold.Set(v += 12345.0); });
}
BENCHMARK(BM_WriteDouble);

void BM_BindAllKeys(benchmark::State& state) {
  pf::Store store;
  Measure(state, [&] {
    // Built and destroyed in every pass, so both are timed; the store is shared by all passes.
    tb::StateKeys keys(store);
    benchmark::DoNotOptimize(&keys);
  });
}
BENCHMARK(BM_BindAllKeys);

}  // namespace
