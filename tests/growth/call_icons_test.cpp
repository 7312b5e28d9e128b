// The call icons on the menu buttons: a fresh game shows none; each test of the three icons
// at its boundary; the catalogue's icon outside a challenge; a challenge hiding three icons
// while the achievement icon follows, and the icons back in the first frame after it; an odd
// challenge flag leaving three icons as they are.
#include "growth/CallIconManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "tests/growth/MenuWorld.h"

namespace {

using tbtest::MenuWorld;
// Serves both as a gem price no balance in these cases reaches and as the largest count and count
// level, where a product worked out in 32 bits would overflow.
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Reads the object's own active flag, which is separate from whether its parents are active, so a
// result speaks of the icon and not of the menu around it.
bool Icon(MenuWorld& w, const std::string& name) { return w.Object(name).activeSelf(); }

// Every price out of reach and every goal unmet, so one case reaches one test alone.
void NothingInReach(tb::DataCtrl& d) {
  // An empty balance is not enough by itself, since a balance equal to the price pays and zero
  // would cover a price of zero. The prices below are raised for that reason.
  d.gold.Set(0);
  d.gem.Set(0);
  // The gold prices share one property type, so pointers to members let one loop set them. 1e30
  // lies above the richest balance a case sets, the 1e29 of the critical chance at its cap.
  for (tb::DoubleProperty tb::StateKeys::*cost :
       {&tb::StateKeys::addPowerCost, &tb::StateKeys::handHpCostLong,
        &tb::StateKeys::handHpRestoreCostLong, &tb::StateKeys::criticalPercentageCost,
        &tb::StateKeys::criticalPowerCostLong})
    (d.*cost).Set(1e30);
  d.speedCost.Set(kIntMax);
  d.skillUpgradeCost.Set(kIntMax);
  d.Bg02Cost.Set(kIntMax);
  d.Bg03Cost.Set(kIntMax);
  d.Bg02Purchased.Set(0);
  d.Bg03Purchased.Set(0);
  d.Bg04Purchased.Set(0);
  // These levels are below the limits the upgrade cases probe (1000 for critical chance, 10 for
  // destroy delay, 100 for skill break), so a case that lowers one price is not stopped by a level
  // it did not set.
  d.criticalPercentage.Set(10);
  d.speedLv.Set(1);
  d.skillLv.Set(0);
  d.comboCountSum.Set(0);
  d.thingStage.Set(1);
  // Every achievement goal at its first step and unmet.
  d.DestroyerLv.Set(0);
  // The title goal is met when the two values are equal, so they have to start apart.
  d.DestroyerPow.Set(1);
  d.power.Set(1);
  // A goal at step n asks for 10 x n. Step 1 therefore needs 10, and the value of 1 given to power
  // and to the three levels leaves each goal unmet.
  d.AchivePowerLvLong.Set(1);
  d.AchiveHandHpLvLong.Set(1);
  d.AchiveCriticalPowerLvLong.Set(1);
  d.AchiveRestoreHpLvLong.Set(1);
  d.handHpLvLong.Set(1);
  d.criticalPowerLvLong.Set(1);
  d.handHpRestorLvLong.Set(1);
  d.ThingCount.Set(0);
  // Things are numbered from 1, and a count level of 1 asks for 100 breaks. `AddCount` and `Lv`
  // are not put back here, so what a catalogue case writes to them stays for the cases after it in
  // the list.
  for (int n = 1; n <= tb::kThingCount; ++n) {
    d.Count(n).Set(0);
    d.CountLv(n).Set(1);
  }
}

// The chopstick, selected, has its count copied from `ThingCount` in every frame.
void SetChopstickCount(tb::DataCtrl& d, std::int32_t count) {
  // Both are written because a new value in `Count(1)` alone would be replaced by the old
  // `ThingCount` in the next frame.
  d.Count(1).Set(count);
  d.ThingCount.Set(count);
}

// One row of a table: `set` changes the unmet baseline, and `shown` is what the object named by
// `icon` must then be after one frame. `name` only labels a failure.
struct Case {
  const char* name;
  const char* icon;
  std::function<void(tb::DataCtrl&)> set;
  bool shown;
};

// All rows share one world, so each starts by undoing the one before it. The baseline needs a
// frame of its own, as the icons are read after a frame has run. A failed baseline check ends the
// whole table, because later rows would start from a state that is not known to be hidden.
void RunCases(const std::vector<Case>& cases) {
  MenuWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NothingInReach(w.d());
    w.Frame();
    // Without this check a row expecting true could pass on an icon left showing by an earlier
    // row.
    ASSERT_FALSE(Icon(w, c.icon));
    c.set(w.d());
    w.Frame();
    EXPECT_EQ(Icon(w, c.icon), c.shown);
  }
}

TEST(CallIcons, AFreshGameShowsNone) {
  MenuWorld w;
  w.Frame();
  for (const char* icon :
       {"CallIconForAchieve", "CallIconForUpgrade", "CallIconForBgSkin", "CallIconForThing"})
    EXPECT_FALSE(Icon(w, icon)) << icon;
  // An icon has to hang under its own button; the flags above would read the same if two icons
  // were swapped.
  EXPECT_EQ(w.Object("CallIconForAchieve").parent()->name(), "AchieveBtn");
  EXPECT_EQ(w.Object("CallIconForUpgrade").parent()->name(), "HandUpgradeBtn");
  EXPECT_EQ(w.Object("CallIconForBgSkin").parent()->name(), "BgSkinBtn");
  EXPECT_EQ(w.Object("CallIconForThing").parent()->name(), "ThingUpgradeBtn");
}

// Most rows come in pairs around a limit. A level goal at step n needs level 10 x n: hand HP at
// step 3 passes with 30 and fails with 29. A count goal needs 100 x the count level, so 300 breaks
// pass at level 3. In the last row 100 x 2,147,483,647 would wrap to -100 in 32 bits, and the
// count would then seem to reach it.
TEST(CallIcons, AchievementIconAtEachBoundary) {
  using D = tb::DataCtrl;
  RunCases({
      {"title: DestroyerLv equal to DestroyerPow", "CallIconForAchieve",
       [](D& d) { d.DestroyerLv.Set(3); d.DestroyerPow.Set(3); }, true},
      {"title: one short", "CallIconForAchieve",
       [](D& d) { d.DestroyerLv.Set(2); d.DestroyerPow.Set(3); }, false},
      {"power goal: power 20 at goal 2", "CallIconForAchieve",
       [](D& d) { d.AchivePowerLvLong.Set(2); d.power.Set(20); }, true},
      // The power goal tests `power`, whatever its level.
      {"power goal: power 19.9, level far past", "CallIconForAchieve",
       [](D& d) { d.AchivePowerLvLong.Set(2); d.power.Set(19.9); d.addPowerLvLong.Set(1000); },
       false},
      {"hand HP goal reached", "CallIconForAchieve",
       [](D& d) { d.AchiveHandHpLvLong.Set(3); d.handHpLvLong.Set(30); }, true},
      {"hand HP goal one short", "CallIconForAchieve",
       [](D& d) { d.AchiveHandHpLvLong.Set(3); d.handHpLvLong.Set(29); }, false},
      {"critical power goal reached", "CallIconForAchieve",
       [](D& d) { d.AchiveCriticalPowerLvLong.Set(5); d.criticalPowerLvLong.Set(50); }, true},
      {"critical power goal one short", "CallIconForAchieve",
       [](D& d) { d.AchiveCriticalPowerLvLong.Set(5); d.criticalPowerLvLong.Set(49); }, false},
      {"HP restore goal reached", "CallIconForAchieve",
       [](D& d) { d.AchiveRestoreHpLvLong.Set(4); d.handHpRestorLvLong.Set(40); }, true},
      {"HP restore goal one short", "CallIconForAchieve",
       [](D& d) { d.AchiveRestoreHpLvLong.Set(4); d.handHpRestorLvLong.Set(39); }, false},
      {"chopstick count 100 at level 1", "CallIconForAchieve",
       [](D& d) { SetChopstickCount(d, 100); d.CountLv(1).Set(1); }, true},
      {"chopstick count 99", "CallIconForAchieve", [](D& d) { SetChopstickCount(d, 99); }, false},
      {"black hole count 300 at level 3", "CallIconForAchieve",
       [](D& d) { d.Count(26).Set(300); d.CountLv(26).Set(3); }, true},
      {"god thing 1's count is not tested", "CallIconForAchieve",
       [](D& d) { d.Count(27).Set(1000); d.CountLv(27).Set(1); }, false},
      // 100 x the count level computed wide: no goal wraps into reach.
      {"a count level past 21,474,836", "CallIconForAchieve",
       [](D& d) { d.Count(5).Set(kIntMax); d.CountLv(5).Set(kIntMax); }, false},
  });
}

// Power, hand HP, HP restore and both critical upgrades are paid in gold, destroy delay and skill
// break in gems, and a balance equal to the price is enough. Skill break also needs 100 combos for
// each level: level 3 passes with 300 and fails with 299.
TEST(CallIcons, UpgradeIconAtEachBoundary) {
  using D = tb::DataCtrl;
  RunCases({
      {"power payable", "CallIconForUpgrade",
       [](D& d) { d.addPowerCost.Set(500); d.gold.Set(500); }, true},
      {"power one gold short", "CallIconForUpgrade",
       [](D& d) { d.addPowerCost.Set(500); d.gold.Set(499); }, false},
      {"hand HP payable", "CallIconForUpgrade",
       [](D& d) { d.handHpCostLong.Set(2e20); d.gold.Set(2e20); }, true},
      {"HP restore payable", "CallIconForUpgrade",
       [](D& d) { d.handHpRestoreCostLong.Set(7); d.gold.Set(7); }, true},
      {"critical power payable", "CallIconForUpgrade",
       [](D& d) { d.criticalPowerCostLong.Set(1000); d.gold.Set(1000); }, true},
      {"critical chance payable below the cap", "CallIconForUpgrade",
       [](D& d) { d.criticalPercentageCost.Set(1000); d.gold.Set(1000); d.criticalPercentage.Set(999); },
       true},
      {"critical chance at the cap", "CallIconForUpgrade",
       [](D& d) { d.criticalPercentageCost.Set(1000); d.gold.Set(1e29); d.criticalPercentage.Set(1000); },
       false},
      {"at the cap, critical power still payable", "CallIconForUpgrade",
       [](D& d) {
         // This price stays above the 1e21 gold, while critical power at 1e20 is below it and the
         // remaining gold prices stay at 1e30. Only critical power can light the icon.
         d.criticalPercentageCost.Set(1e40);
         d.criticalPowerCostLong.Set(1e20);
         d.gold.Set(1e21);
         d.criticalPercentage.Set(1000);
       },
       true},
      {"destroy delay at level 9", "CallIconForUpgrade",
       [](D& d) { d.speedCost.Set(10); d.gem.Set(10); d.speedLv.Set(9); }, true},
      // The level is tested, not the delay.
      {"destroy delay at level 10", "CallIconForUpgrade",
       [](D& d) { d.speedCost.Set(10); d.gem.Set(10); d.speedLv.Set(10); d.speed.Set(5); }, false},
      {"destroy delay one gem short", "CallIconForUpgrade",
       [](D& d) { d.speedCost.Set(10); d.gem.Set(9); d.speedLv.Set(1); }, false},
      {"skill break with its combos", "CallIconForUpgrade",
       [](D& d) { d.skillUpgradeCost.Set(100); d.gem.Set(100); d.skillLv.Set(3); d.comboCountSum.Set(300); },
       true},
      {"skill break one combo short", "CallIconForUpgrade",
       [](D& d) { d.skillUpgradeCost.Set(100); d.gem.Set(100); d.skillLv.Set(3); d.comboCountSum.Set(299); },
       false},
      {"skill break at level 99", "CallIconForUpgrade",
       [](D& d) { d.skillUpgradeCost.Set(1); d.gem.Set(1); d.skillLv.Set(99); d.comboCountSum.Set(9900); },
       true},
      {"skill break at level 100", "CallIconForUpgrade",
       [](D& d) { d.skillUpgradeCost.Set(1); d.gem.Set(1); d.skillLv.Set(100); d.comboCountSum.Set(kIntMax); },
       false},
  });
}

// Backgrounds 2 and 3 need their gem price and a purchase flag of exactly 0, so a flag of 2 hides
// the icon just as 1 does. Background 4 needs 1e11 gold and `DestroyerLv` above 12; 99999999999 is
// one gold short and is exact in a double.
TEST(CallIcons, BackgroundIconAtEachBoundary) {
  using D = tb::DataCtrl;
  RunCases({
      {"background 2 affordable", "CallIconForBgSkin",
       [](D& d) { d.Bg02Cost.Set(100); d.gem.Set(100); }, true},
      {"background 2 one gem short", "CallIconForBgSkin",
       [](D& d) { d.Bg02Cost.Set(100); d.gem.Set(99); }, false},
      {"background 2 bought", "CallIconForBgSkin",
       [](D& d) { d.Bg02Cost.Set(100); d.gem.Set(100); d.Bg02Purchased.Set(1); }, false},
      {"background 2 with an odd flag", "CallIconForBgSkin",
       [](D& d) { d.Bg02Cost.Set(100); d.gem.Set(100); d.Bg02Purchased.Set(2); }, false},
      {"background 3 affordable", "CallIconForBgSkin",
       [](D& d) { d.Bg03Cost.Set(300); d.gem.Set(300); d.Bg03Purchased.Set(0); }, true},
      {"background 4 past the 12th title", "CallIconForBgSkin",
       [](D& d) { d.gold.Set(1e11); d.DestroyerLv.Set(13); d.DestroyerPow.Set(14); }, true},
      {"background 4 at the 12th title", "CallIconForBgSkin",
       [](D& d) { d.gold.Set(1e11); d.DestroyerLv.Set(12); d.DestroyerPow.Set(14); }, false},
      // The icon follows the title counter, whatever the stage.
      {"background 4 on stage 20 at the 12th title", "CallIconForBgSkin",
       [](D& d) { d.gold.Set(1e12); d.thingStage.Set(20); d.DestroyerLv.Set(12); d.DestroyerPow.Set(14); },
       false},
      {"background 4 short of gold", "CallIconForBgSkin",
       [](D& d) { d.gold.Set(99999999999.0); d.DestroyerLv.Set(13); d.DestroyerPow.Set(14); }, false},
      {"background 4 bought", "CallIconForBgSkin",
       [](D& d) { d.gold.Set(1e11); d.DestroyerLv.Set(13); d.DestroyerPow.Set(14); d.Bg04Purchased.Set(1); },
       false},
  });
}

// Outside a challenge the catalogue's icon shows while an unlocked earth or universe thing has
// the breaks for its next level and is below its highest.
TEST(CallIcons, CatalogueIconOutsideAChallenge) {
  using D = tb::DataCtrl;
  // A row passes when the count has reached `AddCount`, the level is below the thing's highest (10
  // for the chopstick, 3 for granite) and the stage has unlocked it. Granite is thing 7: stage 7
  // is enough and stage 6 is not.
  RunCases({
      {"chopstick: breaks for the next piece", "CallIconForThing",
       [](D& d) { SetChopstickCount(d, 100); d.AddCount(1).Set(100); d.Lv(1).Set(9); }, true},
      {"chopstick: one break short", "CallIconForThing",
       [](D& d) { SetChopstickCount(d, 99); d.AddCount(1).Set(100); d.Lv(1).Set(1); }, false},
      {"chopstick: at its highest", "CallIconForThing",
       [](D& d) { SetChopstickCount(d, 100); d.AddCount(1).Set(100); d.Lv(1).Set(10); }, false},
      {"granite below 3", "CallIconForThing",
       [](D& d) { d.thingStage.Set(7); d.Count(7).Set(5); d.AddCount(7).Set(5); d.Lv(7).Set(2); }, true},
      {"granite at 3", "CallIconForThing",
       [](D& d) { d.thingStage.Set(7); d.Count(7).Set(5); d.AddCount(7).Set(5); d.Lv(7).Set(3); }, false},
      {"granite not unlocked", "CallIconForThing",
       [](D& d) { d.thingStage.Set(6); d.Count(7).Set(5); d.AddCount(7).Set(5); d.Lv(7).Set(2); }, false},
      {"black hole below 4", "CallIconForThing",
       [](D& d) { d.thingStage.Set(57); d.Count(26).Set(5); d.AddCount(26).Set(5); d.Lv(26).Set(3); }, true},
      {"god thing 1 never", "CallIconForThing",
       [](D& d) { d.thingStage.Set(57); d.Count(27).Set(5); d.Lv(27).Set(0); }, false},
  });
}

// In a challenge the upgrade, catalogue and background icons are hidden while the achievement
// icon follows; they come back in the first frame after it. An odd flag leaves the three.
TEST(CallIcons, InAChallengeAndTheFirstFrameAfterIt) {
  MenuWorld w;
  // Writes state only; the icons answer at the next frame. The prices stay those of the new game,
  // and the chopstick's 100 breaks serve both its next level and its first achievement.
  auto showAll = [&w] {
    w.d().gold.Set(1e30);
    w.d().gem.Set(100000);
    SetChopstickCount(w.d(), 100);
    w.d().AddCount(1).Set(100);
    w.d().Lv(1).Set(1);
  };
  showAll();
  w.Frame();
  const char* three[] = {"CallIconForUpgrade", "CallIconForBgSkin", "CallIconForThing"};
  for (const char* icon : three) EXPECT_TRUE(Icon(w, icon)) << icon;
  EXPECT_TRUE(Icon(w, "CallIconForAchieve"));  // the chopstick's 100 breaks

  // The same operation starts a challenge and gives it up, so the flag is checked after each call
  // before anything is concluded from the icons.
  ASSERT_TRUE(w.Call("ChallangeMananger.ChallangeOn"));
  ASSERT_EQ(w.d().isChallange.Get(), 1);
  w.Frame();
  for (const char* icon : three) EXPECT_FALSE(Icon(w, icon)) << icon;
  // The balances are filled again so that the challenge, and not a lack of gold or gems, accounts
  // for the hidden upgrade and background icons.
  showAll();
  SetChopstickCount(w.d(), 0);  // the achievement icon still follows
  w.Frame();
  EXPECT_FALSE(Icon(w, "CallIconForAchieve"));
  for (const char* icon : three) EXPECT_FALSE(Icon(w, icon)) << icon;
  // Equal values meet the title goal, which brings the achievement icon back without touching the
  // chopstick.
  w.d().DestroyerPow.Set(w.d().DestroyerLv.Get());
  w.Frame();
  EXPECT_TRUE(Icon(w, "CallIconForAchieve"));

  ASSERT_TRUE(w.Call("ChallangeMananger.ChallangeOn"));  // given up
  ASSERT_EQ(w.d().isChallange.Get(), 0);
  // Also restores the chopstick count, set to 0 during the challenge, without which the
  // catalogue's icon would stay hidden.
  showAll();
  w.Frame();
  for (const char* icon : three) EXPECT_TRUE(Icon(w, icon)) << icon;

  // An odd flag: the three stay as they are, shown or hidden; the achievement icon follows.
  for (bool shown : {true, false}) {
    if (shown) showAll(); else {
      w.d().gold.Set(0);
      w.d().gem.Set(0);
      SetChopstickCount(w.d(), 0);
    }
    // The flag must be 0 for one frame before it turns odd. The second pass begins with the 2 left
    // by the first, and under that flag the three icons would not take up their new starting
    // state.
    w.d().isChallange.Set(0);
    w.Frame();
    w.d().isChallange.Set(2);
    // Balances and count are turned to the opposite of what is on screen, so an icon that was
    // still being worked out would flip and fail the check.
    w.d().gold.Set(shown ? 0 : 1e30);
    w.d().gem.Set(shown ? 0 : 100000);
    SetChopstickCount(w.d(), shown ? 0 : 100);
    // Undoes the equality set during the challenge, leaving the achievement icon to the chopstick
    // count alone: 0 hides it in the first pass and 100 shows it in the second.
    w.d().DestroyerPow.Set(w.d().DestroyerLv.Get() + 1);
    // Several frames, so that the icons are seen to hold and not merely to change late.
    w.Frame(3);
    for (const char* icon : three) EXPECT_EQ(Icon(w, icon), shown) << icon;
    EXPECT_EQ(Icon(w, "CallIconForAchieve"), !shown);
  }
}

}  // namespace
