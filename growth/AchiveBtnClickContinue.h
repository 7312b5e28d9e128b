#pragma once
// What the four stat goals' claim holders share (`AchivePowerLvBtnClickContinue` and its three
// twins): a component on a stat goal's claim button, whose click claims once by itself.
// Pressing the button starts the named repeating call "UpdateButtonDown": the first call
// 0.2 s after the press, then every 0.001 s, which is once a frame. Each call makes five
// whole claims in a row on the `AchiveManager` of `AchiveBtn`, each seeing the goal as the one
// before left it. Releasing the button cancels it; so does the engine ending the press when
// the button is hidden (the panel closed). Unlike the upgrade buttons' holders they register
// no static instance, and `AutoUpgradeBugFix` does not stop them.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class AchiveManager;

class AchiveBtnClickContinue : public pf::Component {
 public:
  static constexpr double kFirstDelay = 0.2;   // seconds from the press to the first repeat
  static constexpr double kInterval = 0.001;  // seconds between repeats

  pf::Object* AchiveBtn = nullptr;  // the object carrying the AchiveManager, set by the builder

  // Registers "<Class>.OnPointerDown", "<Class>.OnPointerUp" and "<Class>.UpdateButtonDown".
  void Awake() override;
  void OnPointerDown() override;  // "UpdateButtonDown" started (a running one is replaced)
  void OnPointerUp() override;    // "UpdateButtonDown" cancelled
  // Five claims; nothing when `AchiveBtn` carries no AchiveManager (looked up at every call).
  void UpdateButtonDown();

 protected:
  using Claim = void (AchiveManager::*)();
  AchiveBtnClickContinue(std::string className, Claim claim)
      : className_(std::move(className)), claim_(claim) {}

 private:
  std::string className_;
  Claim claim_;
};

}  // namespace tb
