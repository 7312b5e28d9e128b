#pragma once
// The hand-HP button held down: one hand-HP level a frame from 0.2 s after the press
// (growth/HoldToRepeat.h).
#include "growth/HoldToRepeat.h"

namespace tb {

class HandHpBtnClickContinue : public HoldToRepeat {
 public:
  HandHpBtnClickContinue();

  // The registered instance, set at wake-up and cleared when it is destroyed.
  static HandHpBtnClickContinue* handHpBtnClickContinue;

  // The object carrying `HandUpgrade`, set by the scene builder.
  pf::Object* HandHpUpgradeBtn = nullptr;

  // Registers `handHpBtnClickContinue` and "HandHpBtnClickContinue.<Operation>" for
  // UpdateButtonDown and the hold's.
  void Awake() override;
  void OnDestroy() override;
  // `PurchaseHandHp` of the `HandUpgrade` on `HandHpUpgradeBtn`, looked up at every call.
  void UpdateButtonDown();

 protected:
  void RepeatPurchase() override { UpdateButtonDown(); }
};

}  // namespace tb
