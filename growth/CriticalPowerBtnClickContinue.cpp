/*
 * Ties a held button to the critical-power purchase: HoldToRepeat supplies the timing and
 * RepeatPurchase reaches AddPower through UpdateButtonDown.
 */
#include "growth/CriticalPowerBtnClickContinue.h"

#include "growth/AddPower.h"

namespace tb {

CriticalPowerBtnClickContinue* CriticalPowerBtnClickContinue::criticalPowerBtnClickContinue =
    nullptr;

CriticalPowerBtnClickContinue::CriticalPowerBtnClickContinue()
    : HoldToRepeat("CriticalPowerBtnClickContinue", "UpdateButtonDown", 0.001) {}

void CriticalPowerBtnClickContinue::Awake() {
  criticalPowerBtnClickContinue = this;
  ExposeHold();
  Expose("CriticalPowerBtnClickContinue.UpdateButtonDown", [this] { UpdateButtonDown(); });
}

// The comparison keeps a newer instance registered when an older one is destroyed after it.
void CriticalPowerBtnClickContinue::OnDestroy() {
  if (criticalPowerBtnClickContinue == this) criticalPowerBtnClickContinue = nullptr;
}

void CriticalPowerBtnClickContinue::UpdateButtonDown() {
  PurchaseOn(AddPowerBtn, &AddPower::PurchaseCriticalPowerUpgrade);
}

}  // namespace tb
