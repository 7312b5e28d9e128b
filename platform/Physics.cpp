#include "platform/Physics.h"

// Placeholder until the Box2D world lands: bodies exist but do not move.
namespace pf {

struct PhysicsWorld::Impl {
  Vec2 gravity{0, -981};
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::SetGravity(Vec2 g) { impl_->gravity = g; }
Vec2 PhysicsWorld::gravity() const { return impl_->gravity; }
std::vector<PhysicsWorld::Contact> PhysicsWorld::Step(float) { return {}; }
std::size_t PhysicsWorld::BodyCount() const { return 0; }

Body::Body(BodyDef def) : def_(def) {}
Body::~Body() = default;
void Body::Awake() {}
void Body::OnDestroy() {}
void Body::AddForce(Vec2) {}
void Body::AddImpulse(Vec2) {}
void Body::AddTorqueImpulse(float) {}
Vec2 Body::velocity() const { return {}; }
void Body::SetVelocity(Vec2) {}
float Body::angularVelocity() const { return 0; }

}  // namespace pf
