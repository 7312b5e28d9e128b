/*
 * The press arms a tap and starts the named timer; whichever comes first, the timer's call or the
 * click, clears `tapPending_`, so a hold that has repeated gets no extra purchase from its click.
 */
#include "growth/HoldToRepeat.h"

#include <utility>

namespace tb {

HoldToRepeat::HoldToRepeat(std::string className, std::string timerName, double interval)
    : className_(std::move(className)), timerName_(std::move(timerName)), interval_(interval) {}

void HoldToRepeat::ExposeHold() {
  Expose(className_ + ".OnPointerDown", [this] { OnPointerDown(); });
  Expose(className_ + ".OnPointerUp", [this] { OnPointerUp(); });
  Expose(className_ + ".InvokeCancle", [this] { InvokeCancle(); });
}

void HoldToRepeat::OnPointerDown() {
  CancelInvoke(timerName_);
  tapPending_ = true;
  InvokeRepeating(timerName_, kFirstDelay, interval_, [this] { Repeat(); });
}

// `tapPending_` stays set here: a click that arrives after the pointer up still needs it to buy
// its one level.
void HoldToRepeat::OnPointerUp() { CancelInvoke(timerName_); }

void HoldToRepeat::OnClick() {
  if (!tapPending_) return;
  tapPending_ = false;
  RepeatPurchase();
}

void HoldToRepeat::InvokeCancle() {
  CancelInvoke(timerName_);
  tapPending_ = false;
}

void HoldToRepeat::Repeat() {
  tapPending_ = false;
  RepeatPurchase();
}

}  // namespace tb
