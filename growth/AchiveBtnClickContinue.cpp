/*
 * Turns a held press into a named repeating call that runs the claim given at construction, until
 * the release cancels it.
 */
#include "growth/AchiveBtnClickContinue.h"

#include "growth/AchiveManager.h"

namespace tb {

void AchiveBtnClickContinue::Awake() {
  Expose(className_ + ".OnPointerDown", [this] { OnPointerDown(); });
  Expose(className_ + ".OnPointerUp", [this] { OnPointerUp(); });
  Expose(className_ + ".UpdateButtonDown", [this] { UpdateButtonDown(); });
}

void AchiveBtnClickContinue::OnPointerDown() {
  CancelInvoke("UpdateButtonDown");
  InvokeRepeating("UpdateButtonDown", kFirstDelay, kInterval, [this] { UpdateButtonDown(); });
}

void AchiveBtnClickContinue::OnPointerUp() { CancelInvoke("UpdateButtonDown"); }

void AchiveBtnClickContinue::UpdateButtonDown() {
  for (int i = 0; i < AchiveManager::kClaimsPerRepeat; ++i) {
    // Looked up before each claim, so the batch stops as soon as the manager is gone.
    AchiveManager* manager = AchiveBtn ? AchiveBtn->Get<AchiveManager>() : nullptr;
    if (!manager) return;
    (manager->*claim_)();
  }
}

}  // namespace tb
