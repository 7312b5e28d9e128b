#pragma once
// What the play screen's flying objects (floating texts, coins, gems) share: their unit of
// motion, the floating texts' rise and fade, the flight of a coin or a gem to its counter, and
// the game state as their removal finds it.
#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "state/StateKeys.h"

namespace tb {

// Forces, impulses and speeds of the flying objects are given in play-field units of 100 px
// (one physics metre): the screen is 5.76 by 10.24 units.
inline constexpr float kPixelsPerUnit = pf::kPixelsPerMeter;

// The bodies of the templates (scene data). A floating text: 0.1 kg, no gravity, damped by
// 1 per second, so its one-step push lifts it about 150 px. A coin: 0.6 kg under gravity,
// damped by 1 per second: its launch scatters it up to some 300 px, and it reaches the gold
// counter in about a second.
pf::BodyDef FloatingTextBody();
pf::BodyDef FlyingCoinBody();

// The floating text's rise: the force (0, 10) units on `body` for one physics step (a force,
// not an impulse). A missing body is left alone.
void PushUp(pf::Body* body);

// Lowers the text's alpha by `amount`, without a lower bound; colour and size stay.
void FadeBy(pf::Text* text, float amount);

// One frame of a coin's or a gem's flight to its counter: `speed` (units per second) += 0.5 and
// `growth` += 1; a straight step toward `counter` of at most speed x `dt` units, landing on it
// when it is nearer; the local scale `from` moved toward `to` by growth x `dt` (measured from
// `from` in every frame, not added to the last frame's scale).
void FlyToCounter(pf::Object& o, pf::Vec3 counter, float& speed, float& growth, pf::Vec3 from, pf::Vec3 to,
                  float dt);
// On the counter (its position reached exactly): the arrival scale, and the removal `delay`
// seconds later (asked once). Nothing while still on the way.
void LandOnCounter(pf::Object& o, pf::Vec3 counter, pf::Vec3 arrivalScale, double delay);

// The game state for a component that may run after the registered one is gone (a removal
// during the scene's unload, where the game state's object may be destroyed first): the
// registered `DataCtrl`, else a set bound to the engine's store for this call only.
class StateForRemoval {
 public:
  explicit StateForRemoval(pf::Component& component);
  StateKeys& operator*() const { return *keys_; }
  StateKeys* operator->() const { return keys_; }

 private:
  std::unique_ptr<StateKeys> own_;
  StateKeys* keys_;
};

}  // namespace tb
