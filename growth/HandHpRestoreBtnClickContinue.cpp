/*
 * Turns a press held on the HP-restore button into repeated purchases, each made through the
 * `HandUpgrade` that sits on the hand-HP button rather than on this one.
 */
#include "growth/HandHpRestoreBtnClickContinue.h"

#include "growth/HandUpgrade.h"

namespace tb {

HandHpRestoreBtnClickContinue* HandHpRestoreBtnClickContinue::handHpRestoreBtnClickContinue =
    nullptr;

HandHpRestoreBtnClickContinue::HandHpRestoreBtnClickContinue()
    : HoldToRepeat("HandHpRestoreBtnClickContinue", "UpdateButtonDown", 0.001) {}

void HandHpRestoreBtnClickContinue::Awake() {
  handHpRestoreBtnClickContinue = this;
  ExposeHold();
  Expose("HandHpRestoreBtnClickContinue.UpdateButtonDown", [this] { UpdateButtonDown(); });
}

void HandHpRestoreBtnClickContinue::OnDestroy() {
  // Clears the pointer only while it still names this instance, so a later one stays registered.
  if (handHpRestoreBtnClickContinue == this) handHpRestoreBtnClickContinue = nullptr;
}

void HandHpRestoreBtnClickContinue::UpdateButtonDown() {
  PurchaseOn(HandHpUpgradeBtn, &HandUpgrade::PurchaseHandHpRestore);
}

}  // namespace tb
