#pragma once
// Rigid bodies of the play screen's flying objects, on Box2D. Quantities are in world pixels
// (the screen root's units): positions in px, velocities in px/s, gravity in px/s^2, forces
// in kg*px/s^2, impulses in kg*px/s, torque impulses in kg*px^2/s, angles in degrees.
// Internally 100 px are one Box2D metre.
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

struct BodyDef {
  float mass = 1;             // kg
  float linearDrag = 0;       // velocity damping per second
  float angularDrag = 0.05f;  // angular damping per second
  float gravityScale = 1;
  float maxAngularSpeed = 0;  // degrees per second; 0 for no limit
  Vec2 colliderSize{0, 0};    // px; {0, 0} takes the object's size
  bool sensor = false;        // reports contacts but does not collide
  bool isStatic = false;      // never moves (a catcher)
  bool collides = false;      // solid contacts with other solid bodies (off: only sensors see it)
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
  };
  // Copies positions written by scripts into their bodies, steps, writes the bodies'
  // positions and rotations back to their objects and returns the contacts that began,
  // once per pair and side, in a stable order.
  std::vector<Contact> Step(float seconds);

  std::size_t BodyCount() const;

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

  void AddForce(Vec2 force);        // acts during the next step only
  void AddImpulse(Vec2 impulse);    // changes the velocity at once
  void AddTorqueImpulse(float impulse);
  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;  // degrees per second
  const BodyDef& def() const { return def_; }

 private:
  friend class PhysicsWorld;
  BodyDef def_;
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  Vec2 pendingForce_{};
  Vec3 syncedPosition_{};  // the object's world position after the last step
  float syncedRotation_ = 0;
};

}  // namespace pf
