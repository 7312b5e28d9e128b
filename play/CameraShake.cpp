/*
 * Jitters an object inside a small circle around a remembered rest position while a countdown
 * runs, then puts it back. Each step is placed from the rest position and not from the last step,
 * so the offsets cannot add up.
 */
#include "play/CameraShake.h"

#include "platform/Engine.h"
#include "platform/Object.h"

namespace tb {

namespace {

pf::Vec2 PlanePosition(const pf::Object& o) {
  pf::Vec3 p = o.WorldPosition();
  return {p.x, p.y};
}

}  // namespace

void CameraShake::Start() {
  isShaking = false;
  OriginalPos = PlanePosition(object());
}

void CameraShake::ShakeCamera(float Shaking) {
  if (!isShaking) OriginalPos = PlanePosition(object());
  shakes = Shaking;
  isShaking = true;
}

void CameraShake::Update() {
  if (!isShaking) return;
  if (shakes <= 0) {
    shakes = 0;
    isShaking = false;
    PlaceAt(OriginalPos);
    return;
  }
  pf::Vec2 jitter = engine().random().InsideUnitCircle();
  PlaceAt({OriginalPos.x + jitter.x * shakeAmount, OriginalPos.y + jitter.y * shakeAmount});
  // At the default rate of 0.5, a strength of 0.2 lasts 0.4 seconds.
  shakes -= decreaseShake * engine().deltaTime();
}

void CameraShake::PlaceAt(pf::Vec2 p) { object().SetWorldPosition({p.x, p.y, 0}); }

}  // namespace tb
