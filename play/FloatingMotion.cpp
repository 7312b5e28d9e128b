#include "play/FloatingMotion.h"

#include "platform/Engine.h"
#include "state/DataCtrl.h"

namespace tb {

namespace {

// Floating texts and coins react to no contact: a small collider keeps the many that overlap
// at their anchors out of each other's way in the physics world's broad phase.
constexpr pf::Vec2 kSmallCollider{4, 4};

constexpr float kSpeedStep = 0.5f;   // units per second, every frame
constexpr float kGrowthStep = 1.0f;  // per second, every frame

}  // namespace

pf::BodyDef FloatingTextBody() {
  pf::BodyDef def;
  def.mass = 0.1f;
  def.linearDrag = 1;
  def.gravityScale = 0;
  def.colliderSize = kSmallCollider;
  return def;
}

pf::BodyDef FlyingCoinBody() {
  pf::BodyDef def;
  def.mass = 0.6f;
  def.linearDrag = 1;
  def.gravityScale = 1;
  def.colliderSize = kSmallCollider;
  return def;
}

void PushUp(pf::Body* body) {
  if (body) body->AddForce({0, 10 * kPixelsPerUnit});
}

void FadeBy(pf::Text* text, float amount) {
  if (!text) return;
  pf::Color c = text->color();
  c.a -= amount;
  text->SetColor(c);
}

void FlyToCounter(pf::Object& o, pf::Vec3 counter, float& speed, float& growth, pf::Vec3 from, pf::Vec3 to,
                  float dt) {
  speed += kSpeedStep;
  growth += kGrowthStep;
  o.SetWorldPosition(pf::MoveTowards(o.WorldPosition(), counter, speed * kPixelsPerUnit * dt));
  o.SetLocalScale(pf::MoveTowards(from, to, growth * dt));
}

void LandOnCounter(pf::Object& o, pf::Vec3 counter, pf::Vec3 arrivalScale, double delay) {
  if (!pf::SamePosition(o.WorldPosition(), counter)) return;
  o.SetLocalScale(arrivalScale);
  if (!o.destroyPending()) o.Destroy(delay);
}

StateForRemoval::StateForRemoval(pf::Component& component) : keys_(DataCtrl::dataCtrl) {
  if (keys_) return;
  pf::Engine& engine = component.engine();
  own_ = std::make_unique<StateKeys>(engine.store(), &engine.log());
  keys_ = own_.get();
}

}  // namespace tb
