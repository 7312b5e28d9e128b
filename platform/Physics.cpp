/*
 * Keeps scene objects and Box2D bodies in step with each other. A Body creates its Box2D body in
 * Awake and enters itself in the world's list; PhysicsWorld::Step then runs BeforeStep on each
 * listed body, the Box2D step, and AfterStep. Contacts are only recorded while Box2D runs and are
 * returned, sorted, once the objects have their new places. The world and its bodies point at each
 * other without owning, so whichever goes first must detach: Remove leaves the list, and the
 * world's destructor clears the pointers of the bodies still in it.
 */
#include "platform/Physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Object.h"
#include "platform/Scene.h"

namespace pf {

namespace {

constexpr float kDegreesPerRadian = 57.2957795130823f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMinMass = 1e-4f;       // kg: Box2D gives a massless dynamic body 1 kg
constexpr float kMinColliderSide = 1;   // px

// Collision categories: sensors see everything; solid bodies touch solids and sensors;
// the others are seen by sensors only.
constexpr std::uint16_t kSensorCategory = 0x0001;
// Box2D lets two fixtures touch only if each one's mask holds the other's category. A solid and a
// ghost therefore pass through each other, while a sensor meets both.
constexpr std::uint16_t kSolidCategory = 0x0002;
constexpr std::uint16_t kGhostCategory = 0x0004;

// Fits any quantity with one length in it: positions, velocities, forces, impulses, gravity.
// Torque impulses hold a length squared and are converted in AddTorqueImpulse.
b2Vec2 ToMeters(float x, float y) { return {x / kPixelsPerMeter, y / kPixelsPerMeter}; }
float ToRadians(float degrees) { return degrees / kDegreesPerRadian; }

// Relies on Awake having stored the Body pointer in the user data of the body it creates.
Body* BodyOf(b2Fixture* f) { return reinterpret_cast<Body*>(f->GetBody()->GetUserData().pointer); }

}  // namespace

struct PhysicsWorld::Impl : b2ContactListener {
  b2World world{b2Vec2(0, -9.81f)};
  std::vector<Body*> bodies;                  // creation order
  std::vector<std::pair<Body*, Body*>> begun;  // contacts that began in the running step

  Impl() {
    world.SetContactListener(this);
    world.SetAllowSleeping(false);  // a resting body still follows script writes and forces
  }
  // Called inside b2World::Step: only records.
  void BeginContact(b2Contact* contact) override {
    // The Box2D world is locked during its step and cannot create or destroy bodies, so game code
    // must not be run from here.
    begun.emplace_back(BodyOf(contact->GetFixtureA()), BodyOf(contact->GetFixtureB()));
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
  for (Body* b : impl_->bodies) {  // bodies outliving the world forget it
    b->body_ = nullptr;
    b->world_ = nullptr;
  }
}

void PhysicsWorld::SetGravity(Vec2 g) { impl_->world.SetGravity(ToMeters(g.x, g.y)); }

Vec2 PhysicsWorld::gravity() const {
  b2Vec2 g = impl_->world.GetGravity();
  return {g.x * kPixelsPerMeter, g.y * kPixelsPerMeter};
}

std::size_t PhysicsWorld::BodyCount() const {
  return static_cast<std::size_t>(impl_->world.GetBodyCount());
}

std::vector<PhysicsWorld::Contact> PhysicsWorld::Step(float seconds) {
  for (Body* b : impl_->bodies) b->BeforeStep();
  impl_->begun.clear();
  impl_->world.Step(seconds, kVelocityIterations, kPositionIterations);
  for (Body* b : impl_->bodies) b->AfterStep();

  struct Side {
    Body* body;
    Body* other;
  };
  std::vector<Side> sides;
  sides.reserve(impl_->begun.size() * 2);
  // Each contact is reported to both bodies. A pair with ids 7 and 3 becomes (7, 3) and (3, 7),
  // and sorting puts the entry for 3 first, whatever order Box2D found the contacts in.
  for (auto [a, b] : impl_->begun) {
    sides.push_back({a, b});
    sides.push_back({b, a});
  }
  impl_->begun.clear();
  std::sort(sides.begin(), sides.end(), [](const Side& x, const Side& y) {
    std::uint64_t xi = x.body->object().id(), yi = y.body->object().id();
    return xi != yi ? xi < yi : x.other->object().id() < y.other->object().id();
  });
  std::vector<Contact> contacts;
  contacts.reserve(sides.size());
  // The tag and id are copied out, so reading them later does not depend on either object still
  // existing.
  for (auto& s : sides) contacts.push_back({s.body, s.other->object().tag(), s.body->object().id()});
  return contacts;
}

Body::Body(BodyDef def) : def_(def) {}

Body::~Body() { Remove(); }

void Body::Awake() {
  if (body_) return;
  world_ = &scene().physics();
  Object& o = object();
  Vec3 p = o.WorldPosition();
  float r = o.WorldRotation();

  b2BodyDef bd;
  bd.type = def_.isStatic ? b2_staticBody : b2_dynamicBody;
  bd.position = ToMeters(p.x, p.y);
  bd.angle = ToRadians(r);
  // Box2D asserts that damping is not negative.
  bd.linearDamping = std::max(0.0f, def_.linearDrag);
  bd.angularDamping = std::max(0.0f, def_.angularDrag);
  bd.gravityScale = def_.gravityScale;
  bd.enabled = IsActive();
  bd.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world_->impl_->world.CreateBody(&bd);

  Vec2 size = def_.colliderSize;
  // The object's size is used only when both sides are zero. An 80 x 40 object at scale (-0.5,
  // 0.5) gets a 40 x 20 px box; the absolute values keep a mirrored object's sides positive. An
  // explicit collider size is not scaled.
  if (size.x == 0 && size.y == 0) {
    Vec3 s = o.WorldScale();
    size = {std::abs(o.size().x * s.x), std::abs(o.size().y * s.y)};
  }
  float w = std::max(kMinColliderSide, std::abs(size.x)) / kPixelsPerMeter;
  float h = std::max(kMinColliderSide, std::abs(size.y)) / kPixelsPerMeter;
  b2PolygonShape box;
  // SetAsBox takes half the width and half the height.
  box.SetAsBox(w / 2, h / 2);
  b2FixtureDef fd;
  fd.shape = &box;
  fd.density = 1;
  fd.isSensor = def_.sensor;
  if (def_.sensor) {
    fd.filter.categoryBits = kSensorCategory;
    fd.filter.maskBits = 0xFFFF;
  } else if (def_.collides) {
    fd.filter.categoryBits = kSolidCategory;
    fd.filter.maskBits = kSensorCategory | kSolidCategory;
  } else {
    fd.filter.categoryBits = kGhostCategory;
    fd.filter.maskBits = kSensorCategory;
  }
  body_->CreateFixture(&fd);

  // This must follow CreateFixture, which recomputes the mass from the fixture's density and would
  // overwrite the values set here.
  float mass = std::max(kMinMass, def_.mass);
  b2MassData md;
  md.mass = mass;
  md.center = {0, 0};
  md.I = mass * (w * w + h * h) / 12;  // a solid box about its centre
  body_->SetMassData(&md);

  world_->impl_->bodies.push_back(this);
  // Counts the starting place as already synced, so the first step does not take it for a move by
  // a script.
  syncedPosition_ = p;
  syncedRotation_ = r;
  // body_ is set by now, so these calls apply the stored impulses instead of storing them again.
  if (pendingImpulse_.x != 0 || pendingImpulse_.y != 0) AddImpulse(std::exchange(pendingImpulse_, {}));
  if (pendingTorqueImpulse_ != 0) AddTorqueImpulse(std::exchange(pendingTorqueImpulse_, 0.0f));
}

void Body::OnDestroy() { Remove(); }

void Body::Remove() {
  // Both OnDestroy and the destructor come here; the second call finds body_ null and does
  // nothing, as does a call after the world is gone.
  if (!body_ || !world_) return;
  auto& v = world_->impl_->bodies;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  world_->impl_->world.DestroyBody(body_);
  body_ = nullptr;
}

void Body::AddForce(Vec2 force) {
  pendingForce_.x += force.x;
  pendingForce_.y += force.y;
}

void Body::AddImpulse(Vec2 impulse) {
  if (!body_) {
    pendingImpulse_.x += impulse.x;
    pendingImpulse_.y += impulse.y;
    return;
  }
  // An impulse of 250 kg*px/s becomes 2.5 kg*m/s, which adds 250 px/s to a body of 1 kg.
  body_->ApplyLinearImpulseToCenter(ToMeters(impulse.x, impulse.y), true);
}

void Body::AddTorqueImpulse(float impulse) {
  if (!body_) {
    pendingTorqueImpulse_ += impulse;
    return;
  }
  body_->ApplyAngularImpulse(impulse / (kPixelsPerMeter * kPixelsPerMeter), true);
  LimitSpin();
}

Vec2 Body::velocity() const {
  if (!body_) return {};
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x * kPixelsPerMeter, v.y * kPixelsPerMeter};
}

void Body::SetVelocity(Vec2 v) {
  // Unlike an impulse, a velocity set before the body exists is not kept.
  if (body_) body_->SetLinearVelocity(ToMeters(v.x, v.y));
}

float Body::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kDegreesPerRadian : 0.0f;
}

// Callers must have a body. The cap runs after a torque impulse and on both sides of the step,
// since collisions can also add spin; copysign keeps the direction.
void Body::LimitSpin() {
  if (def_.maxAngularSpeed <= 0) return;
  float limit = ToRadians(def_.maxAngularSpeed);
  float w = body_->GetAngularVelocity();
  if (std::abs(w) > limit) body_->SetAngularVelocity(std::copysign(limit, w));
}

void Body::BeforeStep() {
  bool active = IsActive();
  // Disabling a body ends its contacts, so one that is enabled again while overlapping a sensor is
  // reported as a new contact.
  if (body_->IsEnabled() != active) body_->SetEnabled(active);
  if (!active) {
    // Forces asked for while inactive are dropped, so they do not all act at once when the body
    // returns.
    pendingForce_ = {};
    return;
  }
  Object& o = object();
  Vec3 p = o.WorldPosition();
  float r = o.WorldRotation();
  if (!(p == syncedPosition_) || r != syncedRotation_) {  // a script moved the object
    body_->SetTransform(ToMeters(p.x, p.y), ToRadians(r));
    syncedPosition_ = p;
    syncedRotation_ = r;
  }
  if (pendingForce_.x != 0 || pendingForce_.y != 0) {
    body_->ApplyForceToCenter(ToMeters(pendingForce_.x, pendingForce_.y), true);
    pendingForce_ = {};
  }
  LimitSpin();
  // Taken after any script move, so AfterStep compares against simulated motion alone.
  b2Vec2 at = body_->GetPosition();
  stepStartX_ = at.x;
  stepStartY_ = at.y;
  stepStartAngle_ = body_->GetAngle();
}

void Body::AfterStep() {
  if (!body_->IsEnabled() || body_->GetType() == b2_staticBody) return;
  LimitSpin();
  b2Vec2 at = body_->GetPosition();
  float angle = body_->GetAngle();
  // A body that did not move leaves its object's exact place alone.
  if (at.x == stepStartX_ && at.y == stepStartY_ && angle == stepStartAngle_) return;
  Object& o = object();
  o.SetWorldPosition({at.x * kPixelsPerMeter, at.y * kPixelsPerMeter, syncedPosition_.z});
  float parentRotation = o.parent() ? o.parent()->WorldRotation() : 0.0f;
  // Box2D's angle is a world angle, so the parent's share comes off: 90 degrees under a parent
  // turned by 30 is stored as 60.
  o.SetLocalRotation(angle * kDegreesPerRadian - parentRotation);
  // Read back from the object rather than taken from the values just written: rounding on the way
  // through the parent's transform would otherwise look like a script move at the next step's
  // exact comparison.
  syncedPosition_ = o.WorldPosition();
  syncedRotation_ = o.WorldRotation();
}

}  // namespace pf
