#include <benchmark/benchmark.h>

#include <vector>

#include "bench/PlayBench.h"
#include "growth/AddPower.h"
#include "growth/CostSeries.h"
#include "growth/CriticalPercentageUpgradeManager.h"
#include "growth/HandUpgrade.h"
#include "growth/PanelOnOffManager.h"
#include "growth/SpeedUpgrade.h"
#include "growth/x10x100Upgrade.h"
#include "platform/Scene.h"

namespace {

// The play scene with the hand-upgrade panel open and, when `held`, the finger on the power
// button past its first delay, so that every frame buys a power level (the purchase, the label
// pop and its reset, the confirm cue) besides the manager's frame step.
void StartWithPanelOpen(tbbench::PlayBench& b, bool held) {
  b.keys.gold.Set(1e18);  // a large balance of real play (1e300 would make the gold text the cost)
  b.Start();
  b.engine.CallOperation("PanelOnOffManager.HandUpgradeBtn");
  b.engine.Frame();
  if (!held) return;
  const pf::Vec3 at = b.engine.scene()->Find("AddPowerBtn")->WorldPosition();
  b.engine.PostPointerDown({at.x, at.y});
  for (int n = 0; n < 14; ++n) b.engine.Frame();
}

}  // namespace

// A whole play frame while the power button is held: a level bought every frame.
static void BM_FrameWithPowerButtonHeld(benchmark::State& state) {
  tbbench::PlayBench b;
  StartWithPanelOpen(b, true);
  for (auto _ : state) b.engine.Frame();
  state.counters["levels"] = static_cast<double>(b.keys.addPowerLvLong.Get());
}
BENCHMARK(BM_FrameWithPowerButtonHeld);

// The same frame with the panel open and nothing held: the difference is the hold's own cost.
static void BM_FrameWithPanelOpenNothingHeld(benchmark::State& state) {
  tbbench::PlayBench b;
  StartWithPanelOpen(b, false);
  for (auto _ : state) b.engine.Frame();
}
BENCHMARK(BM_FrameWithPanelOpenNothingHeld);

// The game logic a held power button adds to a frame, alone: one repeat of its named timer (the
// purchase with its label pop and confirm cue), the pop's reset, and the menu panels' manager's
// frame step.
static void BM_PowerButtonRepeatAndManagerStep(benchmark::State& state) {
  tbbench::PlayBench b;
  StartWithPanelOpen(b, false);
  tb::AddPower& power = *tb::AddPower::addPower;
  tb::PanelOnOffManager& panels = *tb::PanelOnOffManager::panelOnOffManager;
  for (auto _ : state) {
    power.PurchaseAddPower();
    power.CancelInvoke("ResetSize");
    b.engine.CallOperation("AddPower.ResetSize");  // the reset, and the cancelled timer dropped
    panels.Update();
  }
  state.counters["levels"] = static_cast<double>(b.keys.addPowerLvLong.Get());
}
BENCHMARK(BM_PowerButtonRepeatAndManagerStep);

namespace {

// The play scene at stage 37 (bulks of 100,000 and 1,000,000 levels) with the hand-upgrade panel
// open and a balance that pays some of the bulks and not others.
void StartAtStage37WithPanelOpen(tbbench::PlayBench& b) {
  b.keys.thingStage.Set(37);
  StartWithPanelOpen(b, false);
  b.engine.Frame();
}

}  // namespace

// A whole play frame with the hand-upgrade panel open at stage 37: the play screen's step and
// the panel's whole refresh (ten bulk sums and lock images, the labels, every row's texts,
// prices and lock images).
static void BM_FrameWithUpgradePanelOpenAtStage37(benchmark::State& state) {
  tbbench::PlayBench b;
  StartAtStage37WithPanelOpen(b);
  for (auto _ : state) b.engine.Frame();
}
BENCHMARK(BM_FrameWithUpgradePanelOpenAtStage37)->Unit(benchmark::kMicrosecond);

// The panel's refresh alone: the frame steps of `x10x100Upgrade`, `AddPower`,
// `CriticalPercentageUpgradeManager`, `HandUpgrade` and `SpeedUpgrade`. With `edge`, the gold
// lies exactly at the larger power bulk's sum, within the closed form's rounding: its
// step-by-step sum is walked once and kept.
static void BM_UpgradePanelRefreshAtStage37(benchmark::State& state) {
  tbbench::PlayBench b;
  StartAtStage37WithPanelOpen(b);
  if (state.range(0) == 1) {
    b.keys.gold.Set(tb::SumCostSeries(b.keys, tb::kPowerSeries, 1000000).costSum);
    b.engine.Frame();
  }
  pf::Scene& scene = *b.engine.scene();
  std::vector<pf::Component*> refresh = {
      scene.FindComponent<tb::x10x100Upgrade>(), tb::AddPower::addPower,
      scene.FindComponent<tb::CriticalPercentageUpgradeManager>(),
      scene.FindComponent<tb::HandUpgrade>(), scene.FindComponent<tb::SpeedUpgrade>()};
  for (auto _ : state)
    for (pf::Component* c : refresh) c->Update();
}
BENCHMARK(BM_UpgradePanelRefreshAtStage37)->ArgName("edge")->Arg(0)->Arg(1)
    ->Unit(benchmark::kMicrosecond);

// A press of the larger power bulk at stage 37: 1,000,000 levels walked step by step and paid.
static void BM_LargerBulkPressAtStage37(benchmark::State& state) {
  tbbench::PlayBench b;
  StartAtStage37WithPanelOpen(b);
  tb::x10x100Upgrade& bulk = *b.engine.scene()->FindComponent<tb::x10x100Upgrade>();
  for (auto _ : state) {
    b.keys.gold.Set(1e30);
    b.keys.addPowerCost.Set(1000);
    b.keys.addPowerCostPowLong.Set(100);
    bulk.Powerx1000Btn();
  }
  state.counters["levels"] = static_cast<double>(b.keys.addPowerLvLong.Get());
}
BENCHMARK(BM_LargerBulkPressAtStage37)->Unit(benchmark::kMillisecond);
