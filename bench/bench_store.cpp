#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Store.h"

// One frame's flush of 30 changed entries (ints, floats and texts) to the SQLite store.
static void BM_SqliteFlush30(benchmark::State& state) {
  namespace fs = std::filesystem;
  std::string dir = (fs::temp_directory_path() / "tapbreak-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("no temp directory");
    return;
  }
  {
    auto store = pf::OpenSqliteStore(dir + "/store.sqlite");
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
  fs::remove_all(dir);
}
BENCHMARK(BM_SqliteFlush30)->Unit(benchmark::kMicrosecond);
