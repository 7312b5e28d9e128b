/*
 * Turns a press held on the hand-HP button into repeated hand-HP purchases: the base's repeat hook
 * and the exposed operation both end in UpdateButtonDown, which buys through `HandUpgrade`.
 */
#include "growth/HandHpBtnClickContinue.h"

#include "growth/HandUpgrade.h"

namespace tb {

HandHpBtnClickContinue* HandHpBtnClickContinue::handHpBtnClickContinue = nullptr;

HandHpBtnClickContinue::HandHpBtnClickContinue()
    : HoldToRepeat("HandHpBtnClickContinue", "UpdateButtonDown", 0.001) {}

void HandHpBtnClickContinue::Awake() {
  handHpBtnClickContinue = this;
  ExposeHold();
  Expose("HandHpBtnClickContinue.UpdateButtonDown", [this] { UpdateButtonDown(); });
}

void HandHpBtnClickContinue::OnDestroy() {
  // Another instance may have registered since, and its registration must survive.
  if (handHpBtnClickContinue == this) handHpBtnClickContinue = nullptr;
}

void HandHpBtnClickContinue::UpdateButtonDown() {
  PurchaseOn(HandHpUpgradeBtn, &HandUpgrade::PurchaseHandHp);
}

}  // namespace tb
