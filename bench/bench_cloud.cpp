// The cloud save text: building it from the stored values, and the full reader writing a text
// back (parse of all 594 pieces, then every write). Targets: each below 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "cloud/CloudSaveText.h"
#include "platform/Store.h"
#include "state/StateKeys.h"

namespace {

// A store well into the game: large doubles, levels, counts and a Korean thing name.
void Plant(tb::StateKeys& keys) {
  keys.gold.Set(1.23456789012345e22);
  keys.power.Set(987654321987.5);
  keys.gem.Set(123456);
  keys.addPowerLvLong.Set(54321);
  keys.handHpLvLong.Set(4321);
  keys.criticalPower.Set(12.3456f);
  keys.savedThingKind.Set("아쿠아리우스의 물항아리");
  for (int n = 1; n <= 56; ++n) {
    keys.Count(n).Set(100000 + n);
    keys.CountLv(n).Set(n);
  }
  for (int n = 1; n <= 36; ++n) keys.Lv(n).Set(n % 10 + 1);
}

void BM_CloudTextWrite(benchmark::State& state) {
  pf::Store store;
  tb::StateKeys keys(store);
  Plant(keys);
  tb::CloudSaveText text(keys);
  tb::CloudBlocks blocks;
  for (auto _ : state) {
    auto fault = text.Write(blocks);
    std::string joined = tb::CloudSaveText::Join(blocks);
    benchmark::DoNotOptimize(fault);
    benchmark::DoNotOptimize(joined.data());
  }
  state.SetLabel(std::to_string(tb::CloudSaveText::Join(blocks).size()) + " bytes");
}
BENCHMARK(BM_CloudTextWrite)->Unit(benchmark::kMicrosecond);

void BM_CloudTextRead(benchmark::State& state) {
  pf::Store from;
  tb::StateKeys source(from);
  Plant(source);
  tb::CloudBlocks blocks;
  tb::CloudSaveText(source).Write(blocks);
  const std::string saved = tb::CloudSaveText::Join(blocks);
  pf::Store store;
  tb::StateKeys keys(store);
  tb::CloudSaveText text(keys);
  for (auto _ : state) {
    auto fault = text.Load(saved);
    benchmark::DoNotOptimize(fault);
    store.Flush();
  }
}
BENCHMARK(BM_CloudTextRead)->Unit(benchmark::kMicrosecond);

}  // namespace
