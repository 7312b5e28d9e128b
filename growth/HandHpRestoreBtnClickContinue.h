#pragma once
// The HP-restore button held down: one HP-restore level a frame from 0.2 s after the press
// (growth/HoldToRepeat.h).
#include "growth/HoldToRepeat.h"

namespace tb {

class HandHpRestoreBtnClickContinue : public HoldToRepeat {
 public:
  HandHpRestoreBtnClickContinue();

  // The registered instance, set at wake-up and cleared when it is destroyed.
  static HandHpRestoreBtnClickContinue* handHpRestoreBtnClickContinue;

  // The object carrying `HandUpgrade`, set by the scene builder.
  pf::Object* HandHpUpgradeBtn = nullptr;

  // Registers `handHpRestoreBtnClickContinue` and "HandHpRestoreBtnClickContinue.<Operation>" for
  // UpdateButtonDown and the hold's.
  void Awake() override;
  void OnDestroy() override;
  // `PurchaseHandHpRestore` of the `HandUpgrade` on `HandHpUpgradeBtn`, looked up at every call.
  void UpdateButtonDown();

 protected:
  void RepeatPurchase() override { UpdateButtonDown(); }
};

}  // namespace tb
