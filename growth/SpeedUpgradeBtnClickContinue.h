#pragma once
// The destroy-delay button held down: one destroy-delay level every 0.1 s from 0.2 s after the
// press (growth/HoldToRepeat.h). At the minimum each call plays the refusal cue until the release.
#include "growth/HoldToRepeat.h"

namespace tb {

class SpeedUpgradeBtnClickContinue : public HoldToRepeat {
 public:
  SpeedUpgradeBtnClickContinue();

  // The registered instance, set at wake-up and cleared when it is destroyed.
  static SpeedUpgradeBtnClickContinue* speedUpgradeBtnClickContinue;

  // The object carrying `SpeedUpgrade`, set by the scene builder.
  pf::Object* SpeedUpgradeBtn = nullptr;

  // Registers `speedUpgradeBtnClickContinue` and "SpeedUpgradeBtnClickContinue.<Operation>" for
  // UpdateButtonDown and the hold's.
  void Awake() override;
  void OnDestroy() override;
  // `PurchaseSpeed` of the `SpeedUpgrade` on `SpeedUpgradeBtn`, looked up at every call.
  void UpdateButtonDown();

 protected:
  void RepeatPurchase() override { UpdateButtonDown(); }
};

}  // namespace tb
