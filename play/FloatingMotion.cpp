#include "play/FloatingMotion.h"

#include "platform/Engine.h"
#include "state/DataCtrl.h"

namespace tb {

pf::BodyDef FloatingTextBody() {
  pf::BodyDef def;
  def.mass = 0.1f;
  def.linearDrag = 1;
  def.gravityScale = 0;
  return def;
}

pf::BodyDef FlyingCoinBody() {
  pf::BodyDef def;
  def.mass = 0.6f;
  def.linearDrag = 1;
  def.gravityScale = 1;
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

StateForRemoval::StateForRemoval(pf::Component& component) : keys_(DataCtrl::dataCtrl) {
  if (keys_) return;
  pf::Engine& engine = component.engine();
  own_ = std::make_unique<StateKeys>(engine.store(), &engine.log());
  keys_ = own_.get();
}

}  // namespace tb
