#include "growth/GemSpawnMove.h"

#include "platform/Engine.h"
#include "play/FloatingMotion.h"
#include "state/IntMath.h"

namespace tb {

namespace {

constexpr float kSpeedStep = 0.5f;  // units per second, every frame
constexpr float kScaleStep = 1.0f;  // per second, every frame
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
    if (!object().destroyPending()) object().Destroy();
    return;
  }
  Move();
  Delete();
}

void GemSpawnMove::Move() {
  const float dt = engine().deltaTime();
  speed += kSpeedStep;
  scale += kScaleStep;
  pf::Object& o = object();
  o.SetWorldPosition(
      pf::MoveTowards(o.WorldPosition(), GemDestiPos->WorldPosition(), speed * kPixelsPerUnit * dt));
  o.SetLocalScale(pf::MoveTowards(originalScale, destiScale, scale * dt));
}

void GemSpawnMove::Delete() {
  pf::Object& o = object();
  if (!pf::SamePosition(o.WorldPosition(), GemDestiPos->WorldPosition())) return;
  o.SetLocalScale(kArrivalScale);
  if (!o.destroyPending()) o.Destroy(kRemovalDelay);
}

void GemSpawnMove::OnDestroy() { SettleNow(); }

void GemSpawnMove::Pay() {
  StateForRemoval d(*this);
  d->gem.Set(SaturateToInt32(std::int64_t{d->gem.Get()} + kGems));
}

}  // namespace tb
