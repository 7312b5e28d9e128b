#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "play/ClickScreen.h"
#include "state/DataCtrl.h"
#include "things/ThingUpgrade.h"

// The per-frame stat copy in its worst case: the last god thing selected, 57 flag reads.
static void BM_HpRewardSettingLastThing(benchmark::State& state) {
  tbbench::PlayBench b;
  b.Start();
  auto& d = *tb::DataCtrl::dataCtrl;
  d.isChopstick.Set(0);
  d.isGodThing30.Set(1);
  for (auto _ : state) tb::ClickScreen::clickScreen->HpRewardSetting();
}
BENCHMARK(BM_HpRewardSettingLastThing);

// The play scene started at stage 27, where the god group's 29 lock texts are written too;
// with `open`, the catalogue panel opened by its menu button.
static void StartAtStage27(tbbench::PlayBench& b, bool open) {
  b.keys.thingStage.Set(27);
  b.Start();
  if (open) b.engine.CallOperation("PanelOnOffManager.ThingUpgradeBtn");
}

// A frame of the play scene with the catalogue panel open: the refresh of every entry
// (captions, labels, info texts, locks and their texts, grey covers, step pictures) on top of
// the play frame.
static void BM_FrameWithCataloguePanelOpen(benchmark::State& state) {
  tbbench::PlayBench b;
  StartAtStage27(b, true);
  for (auto _ : state) b.engine.Frame();
}
BENCHMARK(BM_FrameWithCataloguePanelOpen);

// The catalogue's refresh alone, as its frame step runs it while the panel is open.
static void BM_CatalogueRefresh(benchmark::State& state) {
  tbbench::PlayBench b;
  StartAtStage27(b, true);
  for (auto _ : state) tb::ThingUpgrade::thingUpgrade->Update();
}
BENCHMARK(BM_CatalogueRefresh);

// The same frame with the panel closed: the refresh costs one flag test.
static void BM_FrameWithCataloguePanelClosed(benchmark::State& state) {
  tbbench::PlayBench b;
  StartAtStage27(b, false);
  for (auto _ : state) b.engine.Frame();
}
BENCHMARK(BM_FrameWithCataloguePanelClosed);
