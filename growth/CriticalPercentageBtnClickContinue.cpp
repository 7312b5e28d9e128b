/*
 * Ties a held button to the critical-chance purchase: HoldToRepeat calls RepeatPurchase, which
 * leads through UpdateButtonDown to the AddPower component.
 */
#include "growth/CriticalPercentageBtnClickContinue.h"

#include "growth/AddPower.h"

namespace tb {

CriticalPercentageBtnClickContinue*
    CriticalPercentageBtnClickContinue::criticalPercentageBtnClickContinue = nullptr;

CriticalPercentageBtnClickContinue::CriticalPercentageBtnClickContinue()
    : HoldToRepeat("CriticalPercentageBtnClickContinue", "UpdateButtonDown", 0.001) {}

void CriticalPercentageBtnClickContinue::Awake() {
  criticalPercentageBtnClickContinue = this;
  ExposeHold();
  Expose("CriticalPercentageBtnClickContinue.UpdateButtonDown", [this] { UpdateButtonDown(); });
}

// Clears the pointer only while it still names this instance, so a later instance's registration
// survives the destruction of an older one.
void CriticalPercentageBtnClickContinue::OnDestroy() {
  if (criticalPercentageBtnClickContinue == this) criticalPercentageBtnClickContinue = nullptr;
}

void CriticalPercentageBtnClickContinue::UpdateButtonDown() {
  PurchaseOn(AddPowerBtn, &AddPower::PurchaseCriticalPercentageUpgrade);
}

}  // namespace tb
