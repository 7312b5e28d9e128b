#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "growth/AddPower.h"
#include "growth/PanelOnOffManager.h"
#include "platform/Scene.h"

namespace {

// The engine keeps every sound asked for until something reads the log (the driver's `sounds`);
// a held button asks for a cue a frame, so the benchmarks empty it now and then, to measure the
// game's logic rather than the growth of that log.
constexpr int kSoundLogEvery = 1024;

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
  int n = 0;
  for (auto _ : state) {
    b.engine.Frame();
    if (++n % kSoundLogEvery == 0) b.engine.TakeSoundLog();
  }
  state.counters["levels"] = static_cast<double>(b.keys.addPowerLvLong.Get());
}
BENCHMARK(BM_FrameWithPowerButtonHeld);

// The same frame with the panel open and nothing held: the difference is the hold's own cost.
static void BM_FrameWithPanelOpenNothingHeld(benchmark::State& state) {
  tbbench::PlayBench b;
  StartWithPanelOpen(b, false);
  int n = 0;
  for (auto _ : state) {
    b.engine.Frame();
    if (++n % kSoundLogEvery == 0) b.engine.TakeSoundLog();
  }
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
  int n = 0;
  for (auto _ : state) {
    if (++n % kSoundLogEvery == 0) b.engine.TakeSoundLog();
    power.PurchaseAddPower();
    power.CancelInvoke("ResetSize");
    b.engine.CallOperation("AddPower.ResetSize");  // the reset, and the cancelled timer dropped
    panels.Update();
  }
  state.counters["levels"] = static_cast<double>(b.keys.addPowerLvLong.Get());
}
BENCHMARK(BM_PowerButtonRepeatAndManagerStep);
