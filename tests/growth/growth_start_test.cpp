// A start of the play scene with every growth component in place: a stored power buff and
// auto breaking resume, the rank titles are set from the stage, the menu panels' flags are 0,
// and the first frame sets the gem exchange's amount, the call icons and the stat text. The
// same holds for a later start through the title scene, where the menu panels' kept manager
// is older than every other component and so takes its steps in another place of the order.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "growth/BuffBtnManager.h"
#include "growth/GemManager.h"
#include "tests/growth/MenuWorld.h"

namespace {

using tbtest::MenuWorld;

void StoreAGameInProgress(tb::StateKeys& k) {
  k.thingStage.Set(10);
  k.DestroyerLv.Set(2);   // set from the stage at every start
  k.DestroyerPow.Set(5);  // below the stage: kept
  k.BuffPower.Set(5);
  k.buffPowerTime.Set(30);
  k.buffAutoKind.Set(4);
  k.buffAutoTime.Set(999);
}

void ExpectTheStartsResult(MenuWorld& w, std::int32_t buffTimeLeft) {
  tb::BuffBtnManager& buffs = *tb::BuffBtnManager::buffBtnManager;
  EXPECT_EQ(w.d().BuffPower.Get(), 5);
  EXPECT_EQ(w.d().buffPowerTime.Get(), buffTimeLeft);
  EXPECT_TRUE(buffs.IsRoutineRunning("BuffPowerTimeMinus"));
  EXPECT_TRUE(buffs.IsRoutineRunning("AutoClick"));
  EXPECT_TRUE(buffs.isBuffAuto);
  EXPECT_EQ(w.d().DestroyerLv.Get(), 9);
  EXPECT_EQ(w.d().DestroyerPow.Get(), 5);
  EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(w.Shown("PlayerInfoPanel"));
  EXPECT_FALSE(w.Shown("UIPanel"));
  EXPECT_EQ(tb::GemManager::gemManager->gemToGoldReward, 2e8);  // stage 10's amount
  EXPECT_TRUE(w.Object("CallIconForAchieve").activeSelf());   // titles 5 to 9 to claim
  EXPECT_NE(w.Object("BasicInfoText").Get<pf::Text>()->text().find("파워: "), std::string::npos);
}

TEST(GrowthStart, EveryGrowthComponentInPlace) {
  MenuWorld w(StoreAGameInProgress);
  ExpectTheStartsResult(w, 29);  // the first second counted at once

  // Left with a panel open, stored again, and started through the title scene.
  w.Call("PanelOnOffManager.PlayerInfoBtn");
  w.Frame();
  ASSERT_TRUE(w.Shown("PlayerInfoPanel"));
  w.engine().LoadScene("Title");
  w.engine().AfterCallback();
  w.Frame(2);
  StoreAGameInProgress(w.keys());
  w.Start();
  ExpectTheStartsResult(w, 29);
}

}  // namespace
