#pragma once
// Rigid bodies of the play screen's flying objects, on Box2D. Quantities are in world pixels
// (the screen root's units): positions in px, velocities in px/s, gravity in px/s^2, forces
// in kg*px/s^2, impulses in kg*px/s, torque impulses in kg*px^2/s, angles in degrees.
// Internally kPixelsPerMeter px are one Box2D metre.
//
// A body follows its object: at each step a position or z rotation written to the object since
// the last step (by game code, or a moved parent) wins: the body is put there, keeping its
// velocity, and simulated from there. After the step the body's place is written back to the
// object's world position and z rotation. A body whose component is not active (hidden object,
// disabled component) is out of the simulation until it is active again.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

class b2World;
class b2Body;

namespace pf {

class Body;

// Pixels per Box2D metre: a push of 1 kg*m/s is kPixelsPerMeter kg*px/s.
inline constexpr float kPixelsPerMeter = 100.0f;

struct BodyDef {
  float mass = 1;             // kg
  float linearDrag = 0;       // velocity damping per second
  float angularDrag = 0.05f;  // angular damping per second
  float gravityScale = 1;
  float maxAngularSpeed = 0;  // degrees per second; 0 for no limit (Box2D itself turns a body
                              // at most a quarter turn per step: 5400 degrees/s at 60 frames/s)
  Vec2 colliderSize{0, 0};    // px; {0, 0} takes the object's size times its world scale
                              // (at least 1 px a side); taken once, when the body is created
  bool sensor = false;        // reports contacts but does not collide; sensors never see
                              // each other
  bool isStatic = false;      // never moves by itself (a catcher); a script may still place it
  bool collides = false;      // solid contacts with other solid bodies (off: only sensors see it)
  // A catcher is a static sensor: it sees every body that enters it, and a sensor only sees
  // what overlaps it after a step, so keep it thicker than a fast body moves in one frame.
};

// Owned by the scene; the engine steps it once per frame (Engine.h, frame order).
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  void SetGravity(Vec2 pixelsPerSecond2);  // default (0, -981)
  Vec2 gravity() const;

  struct Contact {
    Body* body;            // receives the callback
    std::string otherTag;  // the other body's object tag
    std::uint64_t objectId = 0;  // the id of `body`'s object, to check it is still live
  };
  // Copies positions written by scripts into their bodies, applies the forces asked for
  // since the last step, steps, writes the bodies' positions and rotations back to their
  // objects and returns the contacts that began, once per pair and side, ordered by the
  // receiving object's id, then the other's. Never call it from a collision callback.
  std::vector<Contact> Step(float seconds);

  std::size_t BodyCount() const;  // bodies in the world (created and not yet removed)

 private:
  friend class Body;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class Body : public Component {
 public:
  explicit Body(BodyDef def = {});
  ~Body() override;

  void Awake() override;      // creates the Box2D body at the object's world position
  void OnDestroy() override;  // removes it

  // A template's copy gets a body of the same definition (created when the copy wakes).
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Body>(def_); }

  // Forces, impulses and velocities act on dynamic bodies only. Asked for before the body
  // exists (before Awake), impulses wait for its creation.
  void AddForce(Vec2 force);        // acts during the next step only
  void AddImpulse(Vec2 impulse);    // changes the velocity at once
  void AddTorqueImpulse(float impulse);  // about the axis out of the screen: + turns anticlockwise
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second, + anticlockwise
  const BodyDef& def() const { return def_; }
  bool created() const { return body_ != nullptr; }

 private:
  friend class PhysicsWorld;
  void BeforeStep();
  void AfterStep();
  void Remove();  // takes the Box2D body out of the world, if there is one
  void LimitSpin();

  BodyDef def_;
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  Vec2 pendingForce_{};
  Vec2 pendingImpulse_{};
  float pendingTorqueImpulse_ = 0;
  Vec3 syncedPosition_{};  // the object's world position after the last step
  float syncedRotation_ = 0;
  float stepStartX_ = 0, stepStartY_ = 0, stepStartAngle_ = 0;  // metres, radians
};

}  // namespace pf
