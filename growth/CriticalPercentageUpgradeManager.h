#pragma once
// A second button that buys one critical-chance level, exactly as the critical-chance button
// of `AddPower` does (PurchaseCriticalPercentage in growth/AddPower.h); it does not repeat.
#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class CriticalPercentageUpgradeManager : public pf::Component {
 public:
  pf::Text* CriticalPercentageUpgradeText = nullptr;  // its button's price label

  // Registers "CriticalPercentageUpgradeManager.PurchaseCriticalPercentageUpgrade".
  void Awake() override;
  void PurchaseCriticalPercentageUpgrade();
};

}  // namespace tb
