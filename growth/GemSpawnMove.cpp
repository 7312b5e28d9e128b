/*
 * Flies one gem to the counter: each frame moves it first and then checks for landing at the new
 * position. Removal, from whichever branch, reaches `OnDestroy`, which settles the payment, so no
 * other step here adds gems.
 */
#include "growth/GemSpawnMove.h"

#include "platform/Engine.h"
#include "play/FloatingMotion.h"
#include "state/IntMath.h"

namespace tb {

namespace {

constexpr pf::Vec3 kArrivalScale{2, 2, 2};
constexpr double kRemovalDelay = 0.05;  // seconds after arrival

}  // namespace

void GemSpawnMove::Awake() { object().SetAcceptsTaps(false); }

void GemSpawnMove::Start() {
  GemDestiPos = scene().FindWithTag("GemDestiPos");
  if (!GemDestiPos) {
    engine().log().Write("flying gem: no object tagged \"GemDestiPos\"; removed at once");
    object().Destroy();
  }
}

void GemSpawnMove::Update() {
  if (!GemDestiPos) {  // the counter went away in flight
    // The gem may already be waiting out its removal delay, so removal is not asked for again.
    if (!object().destroyPending()) object().Destroy();
    return;
  }
  Move();
  Delete();
}

void GemSpawnMove::Move() {
  FlyToCounter(object(), GemDestiPos->WorldPosition(), speed, scale, originalScale, destiScale,
               engine().deltaTime());
}

void GemSpawnMove::Delete() {
  LandOnCounter(object(), GemDestiPos->WorldPosition(), kArrivalScale, kRemovalDelay);
}

void GemSpawnMove::OnDestroy() { SettleNow(); }

void GemSpawnMove::Pay() {
  StateForRemoval d(*this);
  // Widened to 64 bits before adding, since an int sum could overflow: 2147483646 + 2 is held at
  // 2147483647.
  d->gem.Set(SaturateToInt32(std::int64_t{d->gem.Get()} + kGems));
}

}  // namespace tb
