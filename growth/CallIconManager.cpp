/*
 * Turns stored state into the visibility of four menu markers. Each operation pairs one icon with
 * one static test, and the tests only read DataCtrl, so an icon is a hint that pays and claims
 * nothing. Update runs the operations every frame; Awake also exposes them by name. An operation
 * called by name does not look at the challenge flag itself, so an icon it shows during a
 * challenge lasts until the next Update hides it.
 */
#include "growth/CallIconManager.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "growth/AchiveManager.h"
#include "growth/AddPower.h"
#include "growth/BgSkinPanelManager.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

// Dereferenced unchecked: the DataCtrl instance must be registered before the first frame step.
DataCtrl& D() { return *DataCtrl::dataCtrl; }


// The upgrade icon's bounds: the destroy delay up to level 9, the skill break below 100 and
// 100 combos per skill-break level.
constexpr std::int32_t kSpeedLastLv = 9;
constexpr std::int32_t kSkillLvBound = 100;
constexpr std::int64_t kCombosPerSkillLv = 100;
// Background 4's icon: past the rank title of thing 12.
constexpr std::int32_t kSpaceBgDestroyerLv = 12;

// The catalogue's icon: the level each thing 1 to 26 must be below.
constexpr std::array<std::int32_t, kLastUniverseThing + 1> kThingLvBound{
    0, 10, 10, 10, 10, 4, 7, 3, 4, 4, 2, 10, 5, 2,  // earth things 1-13
    4, 4,  4,  4,  4,  4, 4, 4, 4, 4, 4, 4,  4};    // universe things 14-26

}  // namespace

void CallIconManager::Awake() {
  const std::pair<const char*, void (CallIconManager::*)()> ops[] = {
      {"CallIconForAchieveUpdate", &CallIconManager::CallIconForAchieveUpdate},
      {"CallIconForUpgradeUpdate", &CallIconManager::CallIconForUpgradeUpdate},
      {"CallIconForBgSkinUpdate", &CallIconManager::CallIconForBgSkinUpdate},
      {"CallIconForThingUpdate", &CallIconManager::CallIconForThingUpdate},
  };
  // The member pointer is copied into each callback, because the table is gone once Awake returns.
  for (const auto& [name, op] : ops)
    Expose(std::string("CallIconManager.") + name, [this, op = op] { (this->*op)(); });
}

void CallIconManager::Update() {
  const std::int32_t challenge = D().isChallange.Get();
  if (challenge == 1) {
    pf::SetShown(CallIconForUpgrade, false);
    pf::SetShown(CallIconForThing, false);
    pf::SetShown(CallIconForBgSkin, false);
  }
  CallIconForAchieveUpdate();
  if (challenge != 0) return;
  CallIconForUpgradeUpdate();
  CallIconForBgSkinUpdate();
  CallIconForThingUpdate();
}

void CallIconManager::CallIconForAchieveUpdate() {
  pf::SetShown(CallIconForAchieve, AchieveClaimable());
}
void CallIconManager::CallIconForUpgradeUpdate() {
  pf::SetShown(CallIconForUpgrade, UpgradePayable());
}
void CallIconManager::CallIconForBgSkinUpdate() {
  pf::SetShown(CallIconForBgSkin, BgSkinPurchasable());
}
void CallIconManager::CallIconForThingUpdate() {
  pf::SetShown(CallIconForThing, ThingUpgradable());
}

// One reached goal is enough, so the tests stop at the first hit. Goals are stored as step numbers
// and scaled here: a stored goal of 3 is reached at 3 * kStep, equality included.
bool CallIconManager::AchieveClaimable() {
  DataCtrl& d = D();
  constexpr double kStep = AchiveManager::kLevelsPerStep;
  auto reached = [kStep](std::int64_t level, double goal) {
    return static_cast<double>(level) >= kStep * goal;
  };
  if (d.DestroyerLv.Get() >= d.DestroyerPow.Get()) return true;
  if (d.power.Get() >= kStep * d.AchivePowerLvLong.Get()) return true;  // power, not its level
  if (reached(d.handHpLvLong.Get(), d.AchiveHandHpLvLong.Get())) return true;
  if (reached(d.criticalPowerLvLong.Get(), d.AchiveCriticalPowerLvLong.Get())) return true;
  if (reached(d.handHpRestorLvLong.Get(), d.AchiveRestoreHpLvLong.Get())) return true;
  for (int n = 1; n <= kLastUniverseThing; ++n)  // the god things' counts are not tested
    if (std::int64_t{d.Count(n).Get()} >= AchiveManager::kCountPerLevel * d.CountLv(n).Get())
      return true;
  return false;
}

// Any one payable upgrade shows the icon, and a balance equal to the price is enough. The skill
// also needs its combos: level 3 asks for 300 in total, level 99 for 9900, and from level 100 on
// it no longer counts. The product is taken in 64 bits.
bool CallIconManager::UpgradePayable() {
  DataCtrl& d = D();
  const double gold = d.gold.Get();
  const std::int32_t gem = d.gem.Get();
  const std::int32_t skillLv = d.skillLv.Get();
  return gold >= d.addPowerCost.Get() || gold >= d.handHpCostLong.Get() ||
         gold >= d.handHpRestoreCostLong.Get() ||
         (gold >= d.criticalPercentageCost.Get() &&
          d.criticalPercentage.Get() < kCriticalPercentageCap) ||
         gold >= d.criticalPowerCostLong.Get() ||
         (gem >= d.speedCost.Get() && d.speedLv.Get() <= kSpeedLastLv) ||  // the level, not speed
         (gem >= d.skillUpgradeCost.Get() && skillLv < kSkillLvBound &&
          d.comboCountSum.Get() >= kCombosPerSkillLv * skillLv);
}

// Backgrounds 2 and 3 are priced in gems, background 4 in gold. The rank bound is strict, so
// counter value 13 is the first that passes.
bool CallIconManager::BgSkinPurchasable() {
  DataCtrl& d = D();
  const std::int32_t gem = d.gem.Get();
  return (d.Bg02Purchased.Get() == 0 && gem >= d.Bg02Cost.Get()) ||
         (d.Bg03Purchased.Get() == 0 && gem >= d.Bg03Cost.Get()) ||
         // the rank-title counter, where background 4's button tests the stage
         (d.Bg04Purchased.Get() == 0 && d.gold.Get() >= BgSkinPanelManager::kBg04Cost &&
          d.DestroyerLv.Get() > kSpaceBgDestroyerLv);
}

// The stage limits the search: at stage 5 things 1 to 5 are tested, at stage 0 none, and past 26
// the thing limit ends the loop inside the bound table. Slot 0 of that table is a filler, so the
// thing number is the index. Bounds are exclusive: thing 5 has bound 4 and can last show the icon
// at level 3.
bool CallIconManager::ThingUpgradable() {
  DataCtrl& d = D();
  const std::int32_t stage = d.thingStage.Get();
  for (int n = 1; n <= kLastUniverseThing && n <= stage; ++n)
    if (d.Count(n).Get() >= d.AddCount(n).Get() &&
        d.Lv(n).Get() < kThingLvBound[static_cast<std::size_t>(n)])
      return true;
  return false;
}

}  // namespace tb
