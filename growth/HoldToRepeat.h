#pragma once
// What the six hold-to-repeat buttons of the hand-upgrade panel share. Pressing the button
// starts the component's named timer, repeating: the first call 0.2 s after the press, then one
// call per interval, and never more than one call in a frame (the engine runs a repeating
// timer at most once per frame, however many intervals a frame spans). Each call is one whole
// purchase with all its tests. Releasing the button, or `InvokeCancle`, cancels the timer; so
// does the engine ending the press when the button is hidden or destroyed (a closed panel).
//
// A short tap buys one level: the click of a press that has not repeated runs the purchase
// once. A press that has repeated, or that `InvokeCancle` stopped, buys nothing at its release.
#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace tb {

class HoldToRepeat : public pf::Component {
 public:
  static constexpr double kFirstDelay = 0.2;  // seconds from the press to the first purchase

  // Pointer down: the timer starts (a timer of the same name still running is replaced, so a
  // button never repeats twice over).
  void OnPointerDown() override;
  // Pointer up: the timer is cancelled.
  void OnPointerUp() override;
  // The release over the button: one purchase unless the press has repeated or was cancelled.
  void OnClick() override;
  // Cancels the timer as pointer up does; the press's click then buys nothing.
  void InvokeCancle();

  const std::string& timerName() const { return timerName_; }

 protected:
  // `className` names the registered operations ("<className>.OnPointerDown", ".OnPointerUp",
  // ".InvokeCancle"); `timerName` the named timer; `interval` its repeat in seconds.
  HoldToRepeat(std::string className, std::string timerName, double interval);
  // Registers the three operations; subclasses call it from their Awake.
  void ExposeHold();
  // The purchase one timer call or one tap makes.
  virtual void RepeatPurchase() = 0;

 private:
  void Repeat();

  std::string className_;
  std::string timerName_;
  double interval_;
  bool tapPending_ = false;  // pressed, and neither repeated nor cancelled since
};

// The purchase of the `Upgrade` component on `linked`, looked up at this call; nothing when the
// object or its component is missing.
template <class Upgrade>
void PurchaseOn(pf::Object* linked, void (Upgrade::*purchase)()) {
  if (!linked) return;
  if (Upgrade* upgrade = linked->Get<Upgrade>()) (upgrade->*purchase)();
}

}  // namespace tb
