/*
 * Keeps the stored gold-bar stats in step with the stage and the gem exchange, and prepares and
 * undoes the mode's hold on the HP bar. Update rewrites the damage, rewards and maximum HP in
 * every frame, so a value that other code puts in those keys lasts only until the next one. The
 * mode's start and end are single calls from outside, and all state passes through DataCtrl.
 */
#include "modes/GoldBarManager.h"

#include <optional>

#include "growth/GemManager.h"
#include "modes/StageTable.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The gold bar's maximum HP by stage 1..57: stages 1 to 11 double from 1,000; stage 45 is
// 2e19, below stage 44's 9e19.
constexpr StageAmounts kGoldBarMaxHpByStage{
    1e3,    2e3,    4e3,    8e3,    16e3,   32e3,   64e3,   128e3,  256e3,  512e3,   // 1-10
    1024e3, 5e6,    2e7,    2e8,    4e8,    1e9,    2e9,    5e9,    1e10,   2e10,    // 11-20
    4e10,   1e11,   5e11,   5e12,   1e14,   1e15,   1e16,   3e16,   8e16,   1.5e17,  // 21-30
    3e17,   6e17,   1e18,   2e18,   4e18,   1e19,   2e19,   3e19,   4e19,   5e19,    // 31-40
    6e19,   7e19,   8e19,   9e19,   2e19,   1e20,   2e20,   3e20,   5e20,   7e20,    // 41-50
    1e21,   2e21,   3e21,   5e21,   7e21,   1e22,   2e22,                            // 51-57
};

// The gold that 10 gems buy now; none without a gem manager.
std::optional<double> GemToGoldReward() {
  // The empty result lets callers keep the stored rewards instead of overwriting them with 0.
  if (const GemManager* gems = GemManager::gemManager) return gems->gemToGoldReward;
  return std::nullopt;
}

}  // namespace

GoldBarManager* GoldBarManager::goldBarManager = nullptr;

void GoldBarManager::Awake() {
  goldBarManager = this;
  ExposeSnapshot(*this, "GoldBarManager");
  Expose("GoldBarManager.GoldBarRewardUpdate", [this] { GoldBarRewardUpdate(); });
  Expose("GoldBarManager.GoldStageLoad", [this] { GoldStageLoad(); });
  Expose("GoldBarManager.HpSliderSetting", [this] { HpSliderSetting(); });
}

void GoldBarManager::OnDestroy() {
  // A newer instance may have registered itself since, and its pointer must survive this one's
  // end.
  if (goldBarManager == this) goldBarManager = nullptr;
}

void GoldBarManager::Update() { GoldBarRewardUpdate(); }

void GoldBarManager::GoldBarRewardUpdate() {
  DataCtrl& d = D();
  const int stage = d.thingStage.Get();
  d.goldBarDamage.Set(MulWrap(2, stage));
  if (auto reward = GemToGoldReward()) {
    d.goldBarReward.Set(*reward);
    // An exchange amount of 1,000,000 gives a touch reward of 5,000.
    d.goldBarTouchReward.Set(*reward / 200);
  }
  // Stage 12 gives 5e6; stage 0 or 58 has no entry and changes nothing.
  if (auto maxHp = AmountAtStage(kGoldBarMaxHpByStage, stage)) d.goldBarMaxHp.Set(*maxHp);
}

void GoldBarManager::GoldStageLoad() {
  DataCtrl& d = D();
  d.isGoldBar.Set(1);
  // Overwrites the player's own break count, so the snapshot must already hold it.
  d.ThingCount.Set(d.goldBarCount.Get());
  if (auto reward = GemToGoldReward()) d.goldBarReward.Set(*reward);
  if (HpSlider) HpSlider->SetValue(0);
}

void GoldBarManager::HpSliderSetting() {
  if (!HpSlider) return;
  DataCtrl& d = D();
  // The maximum goes first, so the value is set against the restored scale.
  HpSlider->SetMax(static_cast<float>(d.SavedMaxHp.Get()));
  HpSlider->SetValue(d.savedThingHp.Get());
}

}  // namespace tb
