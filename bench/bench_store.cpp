#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/PlayBench.h"
#include "platform/Store.h"

namespace {

// A fresh temporary directory, removed with everything in it.
struct BenchDir {
  std::string path = (std::filesystem::temp_directory_path() / "tapbreak-bench-XXXXXX").string();
  bool ok = mkdtemp(path.data()) != nullptr;
  ~BenchDir() {
    std::error_code ec;
    if (ok) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

// One commit of 30 changed entries (ints, floats and texts) to the SQLite store.
static void BM_SqliteFlush30(benchmark::State& state) {
  BenchDir dir;
  if (!dir.ok) {
    state.SkipWithError("no temp directory");
    return;
  }
  auto store = pf::OpenSqliteStore(dir.path + "/store.sqlite");
  std::vector<pf::KeyId> keys;
  for (int k = 0; k < 400; ++k) keys.push_back(store->Intern("key" + std::to_string(k)));
  for (pf::KeyId k : keys) store->SetInt(k, 0);
  store->Save();
  std::int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int k = 0; k < 30; ++k) {
      pf::KeyId key = keys[(frame * 7 + k * 13) % keys.size()];
      if (k % 3 == 0) store->SetInt(key, frame);
      if (k % 3 == 1) store->SetFloat(key, frame * 0.5f);
      if (k % 3 == 2) store->SetText(key, "1.2345678901234E+" + std::to_string(frame % 300));
    }
    store->Flush();
  }
}
BENCHMARK(BM_SqliteFlush30)->Unit(benchmark::kMicrosecond);

// One second of game time of the play scene (60 frames, a tap every sixth) with the memory
// store (sqlite:0) and with the SQLite store (sqlite:1), which commits once a second.
static void BM_PlaySecondTenTapsPerSecond(benchmark::State& state) {
  BenchDir dir;
  if (!dir.ok) {
    state.SkipWithError("no temp directory");
    return;
  }
  tbbench::PlayBench b(3, state.range(0) ? pf::OpenSqliteStore(dir.path + "/store.sqlite")
                                         : std::make_unique<pf::Store>());
  b.Start();
  for (auto _ : state) {
    for (int f = 0; f < pf::kFramesPerSecond; ++f) {
      if (f % 6 == 0) b.Tap();
      b.engine.Frame();
    }
  }
}
BENCHMARK(BM_PlaySecondTenTapsPerSecond)->ArgName("sqlite")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
