#include "growth/CriticalPercentageUpgradeManager.h"

#include "growth/AddPower.h"

namespace tb {

void CriticalPercentageUpgradeManager::Awake() {
  Expose("CriticalPercentageUpgradeManager.PurchaseCriticalPercentageUpgrade",
         [this] { PurchaseCriticalPercentageUpgrade(); });
}

void CriticalPercentageUpgradeManager::PurchaseCriticalPercentageUpgrade() {
  PurchaseCriticalPercentage(*this);
}

}  // namespace tb
