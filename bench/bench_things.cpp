#include <benchmark/benchmark.h>

#include "app/driver/GameSetup.h"
#include "platform/Engine.h"
#include "play/ClickScreen.h"
#include "state/DataCtrl.h"

// The per-frame stat copy in its worst case: the last god thing selected, 57 flag reads.
static void BM_HpRewardSettingLastThing(benchmark::State& state) {
  pf::Store store;
  pf::Engine engine(store);
  engine.log().SetEcho(false);
  tb::InstallGame(engine);
  engine.LoadScene("Main");
  engine.AfterCallback();
  engine.Frame();
  auto& d = *tb::DataCtrl::dataCtrl;
  d.isChopstick.Set(0);
  d.isGodThing30.Set(1);
  for (auto _ : state) tb::ClickScreen::clickScreen->HpRewardSetting();
}
BENCHMARK(BM_HpRewardSettingLastThing);
