#pragma once
// A second button that buys one critical-chance level, exactly as the critical-chance button
// of `AddPower` does (PurchaseCriticalPercentage in growth/AddPower.h); it does not repeat and
// has no lock image. While shown, its frame step rewrites its price label.
#include "platform/Component.h"
#include "platform/Ui.h"

namespace tb {

class CriticalPercentageUpgradeManager : public pf::Component {
 public:
  pf::Text* CriticalPercentageUpgradeText = nullptr;  // its button's price label

  // Registers "CriticalPercentageUpgradeManager.<Operation>" for the two operations below.
  void Awake() override;
  void Update() override;  // UpdateCriticalPercentageUpgradeBtnUI
  void PurchaseCriticalPercentageUpgrade();
  // The price ("{0:#,###0}") below the cap, "최대 확률 도달!!" from the cap on, whatever the
  // language.
  void UpdateCriticalPercentageUpgradeBtnUI();
};

}  // namespace tb
