#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "platform/Scene.h"
#include "shell/LanguageManager.h"
#include "shell/OptionCntl.h"
#include "state/DataCtrl.h"

namespace {

tb::LanguageManager& Language(tbbench::PlayBench& b) {
  return *b.engine.scene()->Find("LanguageManager")->Get<tb::LanguageManager>();
}

}  // namespace

// The seventeen label setters of one frame, every label already showing its text: a read of
// the language per setter and a comparison per label.
static void BM_LanguageSettersUnchanged(benchmark::State& state) {
  tbbench::PlayBench b;
  b.Start();
  tb::LanguageManager& language = Language(b);
  for (auto _ : state) language.Update();
  state.counters["labels"] = static_cast<double>(language.labels.size() + 1);
}
BENCHMARK(BM_LanguageSettersUnchanged);

// The same with the language switched before every frame: every label is written anew.
static void BM_LanguageSettersAfterALanguageChange(benchmark::State& state) {
  tbbench::PlayBench b;
  b.Start();
  tb::LanguageManager& language = Language(b);
  auto& setting = tb::DataCtrl::dataCtrl->LanguageSetting;
  int choice = 1;
  for (auto _ : state) {
    choice = 3 - choice;
    setting.Set(choice);
    language.Update();
  }
}
BENCHMARK(BM_LanguageSettersAfterALanguageChange);

// The options' frame step with the panel open: the panel's flag and the five value labels.
static void BM_OptionsFrameStep(benchmark::State& state) {
  tbbench::PlayBench b;
  b.Start();
  auto& options = *b.engine.scene()->Find("OptionCntl")->Get<tb::OptionCntl>();
  options.isOptionPanel = 1;
  for (auto _ : state) options.Update();
}
BENCHMARK(BM_OptionsFrameStep);
