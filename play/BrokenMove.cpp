/*
 * Throws a broken part once when it starts and arranges its removal. Start chooses the throw size,
 * finds the body, then throws and schedules, taking its settings from the shared DataCtrl, which
 * must exist by then.
 */
#include "play/BrokenMove.h"

#include "platform/Engine.h"
#include "platform/Object.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

// One game unit of a throw is this many pixels: impulses scale by it, spins by its square.
constexpr float kUnitPixels = pf::kPixelsPerMeter;

}  // namespace

void BrokenMove::Start() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  const int bg = d.BgLv.Get();
  // Any other background leaves both sizes as they were, 0 by default.
  if (bg == 1 || bg == 3) {
    xPos = engine().random().Range(0.5f, 2.0f);
    yPos = engine().random().Range(5.0f, 7.0f);
  } else if (bg == 2) {
    xPos = 2;
    yPos = 2;
  }
  rb = object().Get<pf::Body>();
  AddForce();
  Destroy();
}

void BrokenMove::AddForce() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  auto t = BrokenThrowFor(side_, d.isGoldBar.Get(), d.isPlanet.Get(), d.zoomOut.Get(), xPos, yPos);
  if (!t) return;
  // Done before the body check, so a part without a body still empties the gold bar.
  if (t->emptiesGoldBar) d.goldBarHp.Set(0);
  if (!rb) return;
  rb->AddImpulse({t->impulse.x * kUnitPixels, t->impulse.y * kUnitPixels});
  rb->AddTorqueImpulse(t->spin * kUnitPixels * kUnitPixels);
}

void BrokenMove::Destroy() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  const int option = d.isBrokenPartsRemain.Get();
  // Other option values schedule nothing, and the part stays until it touches the catcher.
  if (option == 1) {
    object().Destroy(2);
  } else if (option == 2) {
    // A level outside 1..10 leaves the stored time unchanged, and that time is used.
    if (auto seconds = BrokenPartsRemainSeconds(d.ThingLv.Get())) d.brokenPartsRemainTime.Set(*seconds);
    object().Destroy(d.brokenPartsRemainTime.Get());
  }
}

void BrokenMove::OnCollision(const std::string& otherTag) {
  if (otherTag == "DestroyBox") object().Destroy();
}

}  // namespace tb
