/*
 * Ties a held button to `PurchaseSpeed`: the base class is given the operation's name and the 0.1
 * s period, and each repeat goes through `UpdateButtonDown`.
 */
#include "growth/SpeedUpgradeBtnClickContinue.h"

#include "growth/SpeedUpgrade.h"

namespace tb {

SpeedUpgradeBtnClickContinue* SpeedUpgradeBtnClickContinue::speedUpgradeBtnClickContinue = nullptr;

SpeedUpgradeBtnClickContinue::SpeedUpgradeBtnClickContinue()
    : HoldToRepeat("SpeedUpgradeBtnClickContinue", "UpdateButtonDown", 0.1) {}

void SpeedUpgradeBtnClickContinue::Awake() {
  speedUpgradeBtnClickContinue = this;
  ExposeHold();
  Expose("SpeedUpgradeBtnClickContinue.UpdateButtonDown", [this] { UpdateButtonDown(); });
}

void SpeedUpgradeBtnClickContinue::OnDestroy() {
  // Only the registered instance clears the pointer, so a newer one that has replaced it stays
  // registered.
  if (speedUpgradeBtnClickContinue == this) speedUpgradeBtnClickContinue = nullptr;
}

void SpeedUpgradeBtnClickContinue::UpdateButtonDown() {
  PurchaseOn(SpeedUpgradeBtn, &SpeedUpgrade::PurchaseSpeed);
}

}  // namespace tb
