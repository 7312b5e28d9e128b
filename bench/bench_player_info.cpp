// One frame's player info stat text and call icons: the stat text with the skill break (its
// longest form, every amount with separators) and the four icons where none of the tests
// holds, so each icon walks its whole table (the 26 break counts and the 26 things of the
// catalogue's icon included).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/PlayBench.h"
#include "growth/CallIconManager.h"
#include "growth/PlayerInfoManager.h"
#include "platform/Ui.h"

namespace {

using tbbench::PlayBench;

void BM_PlayerInfoAndCallIconsFrame(benchmark::State& state) {
  PlayBench b;
  b.Start();
  b.keys.thingStage.Set(57);
  b.keys.power.Set(123456789012.0);
  b.keys.AchivePowerLvLong.Set(1e12);  // the power goal out of reach
  b.keys.myGloves.Set(9);
  b.keys.skillLv.Set(77);
  b.keys.comboCountSum.Set(1234567);
  b.keys.addPowerCost.Set(1e30);
  b.keys.handHpCostLong.Set(1e30);
  b.keys.handHpRestoreCostLong.Set(1e30);
  b.keys.criticalPercentageCost.Set(1e30);
  b.keys.criticalPowerCostLong.Set(1e30);
  for (int n = 1; n <= 26; ++n) b.keys.Lv(n).Set(10);  // every thing at or past its bound
  pf::Scene& scene = *b.engine.scene();
  auto& info = *scene.FindComponent<tb::PlayerInfoManager>();
  auto& icons = *scene.FindComponent<tb::CallIconManager>();
  for (auto _ : state) {
    info.Update();
    icons.Update();
  }
  if (info.BasicInfoText->text().find("누적콤보횟수: 1,234,567회") == std::string::npos ||
      icons.CallIconForAchieve->activeSelf() || icons.CallIconForUpgrade->activeSelf() ||
      icons.CallIconForThing->activeSelf() || icons.CallIconForBgSkin->activeSelf())
    state.SkipWithError("unexpected text or icon");
}
BENCHMARK(BM_PlayerInfoAndCallIconsFrame);

}  // namespace
