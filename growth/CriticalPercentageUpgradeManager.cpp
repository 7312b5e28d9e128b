/*
 * Forwards a button press to the shared critical-chance purchase and keeps that button's label in
 * step with the stored price and cap.
 */
#include "growth/CriticalPercentageUpgradeManager.h"

#include "growth/AddPower.h"
#include "growth/UpgradeTexts.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"

namespace tb {

void CriticalPercentageUpgradeManager::Awake() {
  Expose("CriticalPercentageUpgradeManager.PurchaseCriticalPercentageUpgrade",
         [this] { PurchaseCriticalPercentageUpgrade(); });
  Expose("CriticalPercentageUpgradeManager.UpdateCriticalPercentageUpgradeBtnUI",
         [this] { UpdateCriticalPercentageUpgradeBtnUI(); });
}

// Rewriting each frame picks up price changes made through other buttons, so no purchase has to
// notify this label.
void CriticalPercentageUpgradeManager::Update() { UpdateCriticalPercentageUpgradeBtnUI(); }

void CriticalPercentageUpgradeManager::PurchaseCriticalPercentageUpgrade() {
  PurchaseCriticalPercentage(*this);
}

// A chance exactly at the cap already shows the message in place of the price.
void CriticalPercentageUpgradeManager::UpdateCriticalPercentageUpgradeBtnUI() {
  const DataCtrl& d = *DataCtrl::dataCtrl;
  if (d.criticalPercentage.Get() < kCriticalPercentageCap)
    WriteText(CriticalPercentageUpgradeText, WholeNumberText(d.criticalPercentageCost.Get()));
  else
    WriteText(CriticalPercentageUpgradeText, "최대 확률 도달!!");
}

}  // namespace tb
