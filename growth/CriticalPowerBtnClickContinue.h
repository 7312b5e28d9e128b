#pragma once
// The critical-power button held down: one critical-power level a frame from 0.2 s after the press
// (growth/HoldToRepeat.h).
#include "growth/HoldToRepeat.h"

namespace tb {

class CriticalPowerBtnClickContinue : public HoldToRepeat {
 public:
  CriticalPowerBtnClickContinue();

  // The registered instance, set at wake-up and cleared when it is destroyed.
  static CriticalPowerBtnClickContinue* criticalPowerBtnClickContinue;

  // The object carrying `AddPower`, set by the scene builder.
  pf::Object* AddPowerBtn = nullptr;

  // Registers `criticalPowerBtnClickContinue` and "CriticalPowerBtnClickContinue.<Operation>" for
  // UpdateButtonDown and the hold's.
  void Awake() override;
  void OnDestroy() override;
  // `PurchaseCriticalPowerUpgrade` of the `AddPower` on `AddPowerBtn`, looked up at every call.
  void UpdateButtonDown();

 protected:
  void RepeatPurchase() override { UpdateButtonDown(); }
};

}  // namespace tb
