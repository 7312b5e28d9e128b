// The gem manager's frame step (the counter, the amount and the three labels) at the last
// stage, where the labels are the longest, and a frame step of the background manager with
// the backgrounds panel open (the pictures, markers, shading, confirmation texts, effects and
// the follow rule) while a universe thing is selected and the confirmation stands open.
#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "growth/BgSkinPanelManager.h"
#include "growth/GemManager.h"
#include "growth/PanelOnOffManager.h"
#include "platform/Ui.h"

namespace {

using tbbench::PlayBench;

void BM_GemFrameStep(benchmark::State& state) {
  PlayBench b;
  b.keys.thingStage.Set(57);
  b.keys.gem.Set(123456);
  b.Start();
  tb::GemManager& gems = *tb::GemManager::gemManager;
  for (auto _ : state) gems.Update();
  if (gems.GemToGold1000text->text() != "7,500양원") state.SkipWithError("unexpected label");
}
BENCHMARK(BM_GemFrameStep);

void BM_BackgroundsPanelFrameStep(benchmark::State& state) {
  PlayBench b;
  b.keys.gem.Set(1000);
  b.keys.Bg04Purchased.Set(1);
  b.keys.BG.Set(4);
  b.Start();
  b.keys.Is(1).Set(0);
  b.keys.Is(14).Set(1);  // a universe thing, on the moon
  tb::PanelOnOffManager::panelOnOffManager->BgSkinPanelNum = 1;
  auto& bgs = *b.engine.scene()->FindComponent<tb::BgSkinPanelManager>();
  bgs.BG03BtnClick();  // the confirmation open
  for (auto _ : state) bgs.Update();
  if (b.keys.BG.Get() != 4 || bgs.PurchaseCheckPanelNum != 3) state.SkipWithError("moved");
}
BENCHMARK(BM_BackgroundsPanelFrameStep);

}  // namespace
