// Rigid bodies on Box2D, in pixels: gravity, pushes, drag, spin, script writes and the catcher.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Physics.h"
#include "tests/platform/TinyWorld.h"

using tbtest::EventLog;
using tbtest::Recorder;
using tbtest::TinyWorld;

namespace {

// One frame's share of game time, so Frames(60) is one second and a body at 100 px/s ends 100 px
// further on.
constexpr float kDt = 1.0f / 60;

// A scene whose only set-up is its gravity, in px/s^2 with y pointing up. The log is emptied after
// the start, so a test sees only what its own bodies cause.
struct PhysicsWorldFixture : TinyWorld {
  PhysicsWorldFixture(pf::Vec2 gravity = {0, -981}) {
    Start("S", [&, gravity](pf::Scene& s) { s.physics().SetGravity(gravity); });
    Take();
  }
  // The object gets its place, its 20 px size and its tag before the body is added. The recorder
  // logs under the object's name and shows the other object's tag, as in
  // "Part:Collision(DestroyBox)".
  pf::Body* Thing(const std::string& name, pf::Vec2 at, pf::BodyDef def = {},
                  const std::string& tag = "") {
    pf::Object* o = scene().Create(name);
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetSize({20, 20});
    o->SetTag(tag);
    pf::Body* b = o->Add<pf::Body>(def);
    Recorder* r = AddRecorder(o, name);
    r->logUpdates = false;
    return b;
  }
  // A static sensor 1000 x 100 pixels, so at the default place it spans y -450 .. -350. A 20 px
  // box dropped from y 0 reaches it once its centre is at about -340, some 50 frames later.
  pf::Body* Catcher(pf::Vec2 at = {0, -400}) {
    pf::BodyDef def;
    def.isStatic = true;
    def.sensor = true;
    pf::Object* o = scene().Create("Catcher");
    o->SetLocalPosition({at.x, at.y, 0});
    o->SetSize({1000, 100});
    o->SetTag("DestroyBox");
    AddRecorder(o, "catcher")->logUpdates = false;
    return o->Add<pf::Body>(def);
  }
  static pf::Vec3 At(pf::Body* b) { return b->object().WorldPosition(); }
  // The collision callbacks logged since the last call.
  EventLog TakeCollisions() {
    // Take() empties the whole log, so entries that are not collisions are dropped here and cannot
    // be checked afterwards.
    EventLog out;
    for (auto& e : Take())
      if (e.find(":Collision(") != std::string::npos) out.push_back(e);
    return out;
  }
};

// Nothing changes the speed of such a body except what the test does to it, so expected places are
// plain velocity times time.
pf::BodyDef Floating(float mass = 1) {
  pf::BodyDef def;
  def.mass = mass;
  def.gravityScale = 0;
  def.angularDrag = 0;
  return def;
}

}  // namespace

TEST(Physics, ABodyFallsUnderGravity) {
  PhysicsWorldFixture w;
  pf::Body* b = w.Thing("Box", {0, 0});
  pf::BodyDef half;
  half.gravityScale = 0.5f;
  pf::Body* slow = w.Thing("Slow", {100, 0}, half);
  w.Frames(60);
  // Box2D integrates velocity first: after n steps y = -g dt^2 n(n+1)/2.
  EXPECT_NEAR(b->velocity().y, -981, 0.5);
  // 981 / 3600 * 1830 gives a fall of about 498.7 px. The continuous formula g t^2 / 2 gives
  // 490.5, so the tolerance of 0.5 tells the two apart.
  EXPECT_NEAR(PhysicsWorldFixture::At(b).y, -981 * kDt * kDt * 60 * 61 / 2, 0.5);
  EXPECT_NEAR(PhysicsWorldFixture::At(b).x, 0, 1e-3);
  EXPECT_NEAR(slow->velocity().y, -490.5, 0.5);
  EXPECT_EQ(w.scene().physics().BodyCount(), 2u);
}

TEST(Physics, ABodyThatDoesNotMoveKeepsItsExactPlace) {
  PhysicsWorldFixture w;
  pf::Body* b = w.Thing("Still", {123.4f, 56.7f}, Floating());
  w.Frames(10);
  // The comparison is exact on purpose. Turning pixels into metres and back may change a float's
  // last bits, so an unmoved body must not have its place replaced by a converted one.
  EXPECT_EQ(PhysicsWorldFixture::At(b), (pf::Vec3{123.4f, 56.7f, 0}));
}

TEST(Physics, ImpulsesForcesAndTorqueImpulses) {
  PhysicsWorldFixture w;
  pf::Body* pushed = w.Thing("Pushed", {0, 0}, Floating(2));
  pf::Body* forced = w.Thing("Forced", {0, 100}, Floating(1));
  pf::Body* spun = w.Thing("Spun", {0, 200}, Floating(1));
  pushed->AddImpulse({200, -100});  // kg*px/s on 2 kg: (100, -50) px/s at once
  // An impulse changes the velocity inside the call, before any frame has run.
  EXPECT_NEAR(pushed->velocity().x, 100, 1e-3);
  EXPECT_NEAR(pushed->velocity().y, -50, 1e-3);
  forced->AddForce({600, 0});  // one step only: dv = F dt / m = 10 px/s
  // A force, unlike an impulse, waits for the next step, so the velocity is still zero here.
  EXPECT_EQ(forced->velocity().x, 0);
  // A 20 px box of 1 kg has I = (0.2^2 + 0.2^2)/12 kg m^2; 1 kg px^2/s is 1e-4 kg m^2/s.
  spun->AddTorqueImpulse(1);
  // 1e-4 / 0.00667 is 0.015 rad/s, and the last factor turns it into about 0.86 degrees per
  // second, the unit of angularVelocity().
  float expectedSpin = 1e-4f / (0.08f / 12) * 57.29578f;
  EXPECT_NEAR(spun->angularVelocity(), expectedSpin, 1e-3);
  w.Frames(60);
  EXPECT_NEAR(PhysicsWorldFixture::At(pushed).x, 100, 0.01);
  EXPECT_NEAR(PhysicsWorldFixture::At(pushed).y, -50, 0.01);
  // Still 10 after 60 steps: the force was used up by the first step. Had it stayed on, the speed
  // would be 600.
  EXPECT_NEAR(forced->velocity().x, 10, 1e-3);
  EXPECT_NEAR(PhysicsWorldFixture::At(forced).x, 10, 0.01);
  EXPECT_NEAR(spun->object().WorldRotation(), expectedSpin, 0.01);  // one second of turning
}

TEST(Physics, DragSlowsAndTheSpinLimitHolds) {
  PhysicsWorldFixture w;
  pf::BodyDef def = Floating();
  def.linearDrag = 1;
  def.angularDrag = 2;
  pf::Body* dragged = w.Thing("Dragged", {0, 0}, def);
  dragged->SetVelocity({100, 0});
  dragged->AddTorqueImpulse(1);
  // Read back rather than computed, so the check below depends on the damping alone.
  float spin = dragged->angularVelocity();
  w.Frames(60);
  // Box2D damps v by 1 / (1 + dt * drag) every step.
  EXPECT_NEAR(dragged->velocity().x, 100 / std::pow(1 + kDt, 60.0f), 0.01);
  EXPECT_NEAR(dragged->angularVelocity(), spin / std::pow(1 + 2 * kDt, 60.0f), 0.01);

  pf::BodyDef limited = Floating();
  limited.maxAngularSpeed = 720;
  pf::Body* part = w.Thing("Part", {0, 100}, limited);
  // Without the limit this would give roughly 859,000 degrees per second. The limit applies within
  // the call and keeps the sign, as the push the other way shows.
  part->AddTorqueImpulse(1000000);
  EXPECT_FLOAT_EQ(part->angularVelocity(), 720);
  part->AddTorqueImpulse(-3000000);
  EXPECT_FLOAT_EQ(part->angularVelocity(), -720);
  w.Frames(60);
  EXPECT_NEAR(part->angularVelocity(), -720, 1e-3);
  // Two full turns in one second read as -720: the rotation is not wrapped into a single turn.
  EXPECT_NEAR(part->object().WorldRotation(), -720, 0.1);
}

TEST(Physics, AScriptWriteWinsOverTheBody) {
  PhysicsWorldFixture w;
  pf::Body* b = w.Thing("Coin", {0, 0});
  w.Frames(30);
  float v = b->velocity().y;
  // Makes sure the body has real speed (about -490 px/s) before the write, or the check that
  // velocity is kept would prove nothing.
  ASSERT_LT(v, -400);
  b->object().SetWorldPosition({300, 500, 0});
  b->object().SetLocalRotation(45);
  w.Frames(1);
  // Put where the script said, then simulated from there with its velocity kept.
  pf::Vec3 p = PhysicsWorldFixture::At(b);
  EXPECT_NEAR(p.x, 300, 1e-3);
  // The step first takes v from about -490.5 to -506.9, then moves the body by a sixtieth of that:
  // y is about 491.6.
  EXPECT_NEAR(p.y, 500 + (v - 981 * kDt) * kDt, 0.01);
  EXPECT_NEAR(b->object().WorldRotation(), 45, 1e-3);

  // The same for a write made in a frame step, as a flying coin does every frame.
  auto* r = b->object().Get<Recorder>();
  // Gravity keeps adding speed during these frames, yet the place must equal the written one
  // exactly, with no fall added after Update.
  r->hooks["Update"] = [](Recorder& self) { self.object().SetWorldPosition({-50, 80, 0}); };
  w.Frames(3);
  EXPECT_EQ(PhysicsWorldFixture::At(b), (pf::Vec3{-50, 80, 0}));  // the frame ends on the write
}

TEST(Physics, BodiesUnderARotatedParentWriteBackInWorldPlace) {
  PhysicsWorldFixture w;
  pf::Object* anchor = w.scene().Create("RandomBoxPos");
  anchor->SetLocalPosition({100, 100, 0});
  anchor->SetLocalRotation(90);
  // The parent's quarter turn maps the local offset (10, 0) to (0, 10) in the world.
  pf::Object* box = w.scene().Create("RandomBox", anchor);
  box->SetLocalPosition({10, 0, 0});  // world (100, 110)
  box->SetSize({20, 20});
  pf::Body* b = box->Add<pf::Body>();
  w.Frames(60);
  pf::Vec3 p = box->WorldPosition();
  // Gravity pulls along world y, which is the parent's local x axis. A world place stored as a
  // local one without undoing the parent's turn would show up as a wrong x here.
  EXPECT_NEAR(p.x, 100, 0.01);
  EXPECT_NEAR(p.y, 110 - 981 * kDt * kDt * 60 * 61 / 2, 0.5);
  EXPECT_NEAR(box->WorldRotation(), 90, 1e-3);
  // The 90 degrees belong to the parent, so writing the world rotation back must leave the local
  // one at zero.
  EXPECT_NEAR(box->localRotation(), 0, 1e-3);
  (void)b;
}

TEST(Physics, TheCatcherReportsEachEntryExactlyOnce) {
  PhysicsWorldFixture w;
  w.Catcher();
  w.Thing("Part", {0, 0}, {}, "Broken");
  pf::BodyDef late;
  pf::Body* box = w.Thing("Box", {200, 0}, late, "Box");
  // In 120 frames a body falls about 1978 px, far below the catcher's bottom edge, so each contact
  // both begins and ends.
  w.Frames(120);  // both fall into the catcher and on through it
  EventLog log = w.TakeCollisions();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Part:Collision(DestroyBox)"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Box:Collision(DestroyBox)"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "catcher:Collision(Broken)"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "catcher:Collision(Box)"), 1);
  // One report per side and body: the frames spent overlapping the catcher add no more entries.
  EXPECT_EQ(log.size(), 4u);
  // Brought back above and dropped in again: a second entry is reported again, once.
  box->object().SetWorldPosition({200, 0, 0});
  // A written place keeps the velocity, which is near -1960 px/s by now. Zeroing it makes the
  // second drop start from rest like the first.
  box->SetVelocity({0, 0});
  w.Frames(120);
  EXPECT_EQ(w.TakeCollisions(), (EventLog{"catcher:Collision(Box)", "Box:Collision(DestroyBox)"}));
}

TEST(Physics, OnlySolidBodiesTouchEachOther) {
  PhysicsWorldFixture w({0, 0});
  pf::BodyDef ghost = Floating();
  pf::Body* a = w.Thing("GhostA", {0, 0}, ghost, "a");
  pf::Body* b = w.Thing("GhostB", {100, 0}, ghost, "b");
  // At 600 px/s for 30 frames a free body covers 300 px, well past its partner 100 px away.
  a->SetVelocity({600, 0});
  pf::BodyDef solid = Floating();
  solid.collides = true;
  pf::Body* c = w.Thing("SolidC", {0, 300}, solid, "c");
  pf::Body* d = w.Thing("SolidD", {100, 300}, solid, "d");
  c->SetVelocity({600, 0});
  w.Frames(30);
  EXPECT_GT(PhysicsWorldFixture::At(a).x, 200);  // passed through
  EXPECT_EQ(PhysicsWorldFixture::At(b).x, 100);  // untouched
  EXPECT_GT(PhysicsWorldFixture::At(d).x, 150);  // pushed along
  EXPECT_LT(PhysicsWorldFixture::At(c).x, PhysicsWorldFixture::At(d).x);
  // Only the solid pair reports, once for each side. Bodies without `collides` ignore each other,
  // though the catcher test shows that a sensor still notices them.
  EXPECT_EQ(w.TakeCollisions(), (EventLog{"SolidC:Collision(d)", "SolidD:Collision(c)"}));
}

TEST(Physics, DestroyingBodiesMidSceneIsSafe) {
  PhysicsWorldFixture w;
  w.Catcher();
  // Each of these removes itself on reaching the catcher, as a box or broken part does.
  for (int i = 0; i < 5; ++i) {
    pf::Body* b = w.Thing("Part" + std::to_string(i), {i * 50.0f, 0});
    // The destroy is asked while contacts are being reported, for bodies spaced 50 px apart that
    // all arrive in the same step.
    b->object().Get<Recorder>()->hooks["Collision"] = [](Recorder& r) { r.object().Destroy(); };
  }
  pf::Body* gone = w.Thing("Gone", {-300, 0});
  w.Frames(5);
  gone->object().Destroy();  // in the middle of its fall
  // The catcher, five parts and "Gone": Destroy() only marks the object, and its body leaves the
  // count during the next frame.
  EXPECT_EQ(w.scene().physics().BodyCount(), 7u);
  w.Frames(1);
  EXPECT_EQ(w.scene().physics().BodyCount(), 6u);
  w.Frames(120);
  EXPECT_EQ(w.scene().physics().BodyCount(), 1u);  // the catcher
  EventLog log = w.Take();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Part0:OnDestroy"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Part4:Collision(DestroyBox)"), 1);
}

TEST(Physics, ALoadAskedInACollisionStopsTheOtherContacts) {
  PhysicsWorldFixture w;
  w.engine.AddSceneBuilder("Two", [](pf::Scene& s) { s.Create("P"); });
  w.Catcher();
  for (int i = 0; i < 3; ++i) {
    // All three overlap the catcher from the start, so their entries fall into the same step and
    // compete for the one load.
    pf::Body* b = w.Thing("Part" + std::to_string(i), {i * 50.0f, -400});  // inside already
    b->object().Get<Recorder>()->hooks["Collision"] = [](Recorder& r) {
      r.engine().LoadScene("Two");
    };
  }
  w.Frames(1);
  EventLog log = w.TakeCollisions();
  EXPECT_EQ(std::count(log.begin(), log.end(), "Part0:Collision(DestroyBox)"), 1);
  // The first callback asks for the load, and the contacts still waiting in that step are then
  // dropped rather than delivered to a scene about to go.
  EXPECT_EQ(std::count(log.begin(), log.end(), "Part1:Collision(DestroyBox)"), 0);
  EXPECT_EQ(w.scene().name(), "Two");
  // The bodies belonged to the old scene; the new one has a simulation of its own, still empty.
  EXPECT_EQ(w.scene().physics().BodyCount(), 0u);
  w.Frames(2);
}

TEST(Physics, AHiddenBodyLeavesTheSimulationUntilShown) {
  PhysicsWorldFixture w;
  pf::Body* b = w.Thing("Box", {0, 0});
  w.Frames(10);
  b->object().SetActive(false);
  pf::Vec3 held = PhysicsWorldFixture::At(b);
  // The velocity can be read while the body is hidden, and it is the one the body resumes with.
  float v = b->velocity().y;
  w.Frames(30);
  EXPECT_EQ(PhysicsWorldFixture::At(b), held);
  b->object().SetActive(true);
  w.Frames(1);
  // Exactly one step of gravity is added. Had the 30 hidden frames counted, the body would be some
  // 490 px/s faster.
  EXPECT_NEAR(b->velocity().y, v - 981 * kDt, 0.01);
}

TEST(Physics, PushesAskedBeforeTheBodyExistsWaitForIt) {
  PhysicsWorldFixture w({0, 0});
  pf::Object* o = w.scene().Create("Text");
  o->SetActive(false);  // a hidden object: its body is made when it is first shown
  pf::Body* b = o->Add<pf::Body>(Floating());
  b->AddImpulse({50, 0});
  EXPECT_FALSE(b->created());
  o->SetActive(true);
  // Showing the object makes the body and applies the stored impulse within SetActive(), without
  // waiting for a frame.
  EXPECT_TRUE(b->created());
  EXPECT_NEAR(b->velocity().x, 50, 1e-3);
}
