#pragma once
// The critical-chance button held down: one critical-chance level a frame from 0.2 s after the
// press (growth/HoldToRepeat.h). At the cap each call plays the refusal cue until the release.
#include "growth/HoldToRepeat.h"

namespace tb {

class CriticalPercentageBtnClickContinue : public HoldToRepeat {
 public:
  CriticalPercentageBtnClickContinue();

  // The registered instance, set at wake-up and cleared when it is destroyed.
  static CriticalPercentageBtnClickContinue* criticalPercentageBtnClickContinue;

  // The object carrying `AddPower`, set by the scene builder.
  pf::Object* AddPowerBtn = nullptr;

  // Registers `criticalPercentageBtnClickContinue` and
  // "CriticalPercentageBtnClickContinue.<Operation>" for UpdateButtonDown and the hold's.
  void Awake() override;
  void OnDestroy() override;
  // `PurchaseCriticalPercentageUpgrade` of the `AddPower` on `AddPowerBtn`, looked up at every
  // call.
  void UpdateButtonDown();

 protected:
  void RepeatPurchase() override { UpdateButtonDown(); }
};

}  // namespace tb
