// A broken part in flight: its throw on its rigid body by view and background, its timed
// removal by the broken-parts option, and the catcher.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Engine.h"
#include "platform/Physics.h"
#include "platform/Ui.h"
#include "play/BrokenMoveLeft.h"
#include "play/BrokenMoveRight.h"
#include "state/DataCtrl.h"
#include "state/StateKeys.h"
#include "state/StateSceneBuilder.h"

namespace {

constexpr float kMass = 2;

// The game state and one floating part template; parts are copies given their side.
class PartWorld {
 public:
  PartWorld() : engine_(store_, 3), keys_(store_) {
    engine_.log().SetEcho(false);
    engine_.AddSceneBuilder("Main", tb::BuildStateScene);
    engine_.AddSceneBuilder("Main", [this](pf::Scene& s) { Build(s); });
  }
  tb::StateKeys& keys() { return keys_; }
  void Start() {
    engine_.LoadScene("Main");
    engine_.AfterCallback();
    engine_.Frame();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame();
  }
  pf::Scene& scene() { return *engine_.scene(); }

  // A shown copy of the template with a right or left part's behaviour, between frames.
  template <class Side>
  pf::Object* Throw(pf::Vec3 at = {0, 0, 0}) {
    pf::Object* part = scene().Instantiate(*template_, nullptr);
    part->Add<Side>();
    part->SetWorldPosition(at);
    return part;
  }
  static pf::Body* Body(pf::Object* part) { return part->Get<pf::Body>(); }
  bool Live(pf::Object* part) const {
    for (pf::Object* o : engine_.scene()->objects())
      if (o == part) return true;
    return false;
  }

 private:
  void Build(pf::Scene& s) {
    s.physics().SetGravity({0, 0});
    template_ = s.Create("Lumber01");
    template_->SetSize({100, 40});
    template_->Add<pf::Image>()->SetSprite("broken_Lumber01");
    pf::BodyDef def;
    def.mass = kMass;
    def.angularDrag = 0;
    def.gravityScale = 0;
    template_->Add<pf::Body>(def);
    template_->SetActive(false);
    pf::BodyDef catcherDef;
    catcherDef.isStatic = true;
    catcherDef.sensor = true;
    pf::Object* catcher = s.Create("DestroyBox");
    catcher->SetTag("DestroyBox");
    catcher->SetLocalPosition({0, -2000, 0});
    catcher->SetSize({3000, 200});
    catcher->Add<pf::Body>(catcherDef);
  }

  pf::Store store_;
  pf::Engine engine_;
  tb::StateKeys keys_;
  pf::Object* template_ = nullptr;
};

// Velocity in game units per second.
pf::Vec2 Units(pf::Vec2 v) { return {v.x / pf::kPixelsPerMeter, v.y / pf::kPixelsPerMeter}; }

TEST(BrokenMoveTest, EarthThrowIsUpAndOutWithAFastSpin) {
  PartWorld w;
  w.keys().BgLv.Set(1);
  w.Start();
  pf::Object* right = w.Throw<tb::BrokenMoveRight>();
  pf::Object* left = w.Throw<tb::BrokenMoveLeft>();
  w.Frames(1);
  auto* r = right->Get<tb::BrokenMove>();
  auto* l = left->Get<tb::BrokenMove>();
  for (auto* m : {r, l}) {
    EXPECT_GE(m->xPos, 0.5f);
    EXPECT_LE(m->xPos, 2.0f);
    EXPECT_GE(m->yPos, 5.0f);
    EXPECT_LE(m->yPos, 7.0f);
  }
  EXPECT_EQ(r->rb, PartWorld::Body(right));
  pf::Vec2 vr = Units(r->rb->velocity()), vl = Units(l->rb->velocity());
  EXPECT_NEAR(vr.x, r->xPos / kMass, 1e-3);
  EXPECT_NEAR(vr.y, r->yPos / kMass, 1e-3);
  EXPECT_NEAR(vl.x, -l->xPos / kMass, 1e-3);
  EXPECT_NEAR(vl.y, l->yPos / kMass, 1e-3);
  EXPECT_GT(r->rb->angularVelocity(), 1000);  // anticlockwise
  EXPECT_LT(l->rb->angularVelocity(), -1000);
}

TEST(BrokenMoveTest, SpaceThrowIsFixedAndGoldBarEmptiesItsGauge) {
  PartWorld w;
  w.keys().BgLv.Set(2);
  w.keys().isGoldBar.Set(1);
  w.keys().isPlanet.Set(1);  // a gold-bar mode begun on a planet throws like off a planet
  w.keys().goldBarHp.Set(0.7f);
  w.Start();
  pf::Object* left = w.Throw<tb::BrokenMoveLeft>();
  w.Frames(1);
  pf::Vec2 v = Units(PartWorld::Body(left)->velocity());
  EXPECT_NEAR(v.x, -2 / kMass, 1e-3);
  EXPECT_NEAR(v.y, 2 / kMass, 1e-3);
  EXPECT_EQ(w.keys().goldBarHp.Get(), 0.0f);
}

TEST(BrokenMoveTest, PlanetThrowsAreSidewaysWithASlowSpinByView) {
  struct Case {
    int zoom;
    float x;  // the sideways impulse in game units
  };
  float spin[2] = {};
  for (Case c : {Case{1, 7}, Case{0, 10}}) {
    SCOPED_TRACE(c.zoom);
    PartWorld w;
    w.keys().BgLv.Set(2);
    w.keys().isPlanet.Set(1);
    w.keys().zoomOut.Set(c.zoom);
    w.keys().goldBarHp.Set(0.5f);
    w.Start();
    pf::Object* right = w.Throw<tb::BrokenMoveRight>();
    pf::Object* left = w.Throw<tb::BrokenMoveLeft>();
    w.Frames(1);
    pf::Vec2 vr = Units(PartWorld::Body(right)->velocity());
    pf::Vec2 vl = Units(PartWorld::Body(left)->velocity());
    EXPECT_NEAR(vr.x, c.x / kMass, 1e-3);
    EXPECT_NEAR(vl.x, -c.x / kMass, 1e-3);
    EXPECT_NEAR(vr.y, 0, 1e-4);  // no lift
    float wr = PartWorld::Body(right)->angularVelocity();
    EXPECT_LT(wr, 0);  // clockwise on the right, anticlockwise on the left
    EXPECT_NEAR(PartWorld::Body(left)->angularVelocity(), -wr, 1e-3);
    spin[c.zoom] = -wr;
    EXPECT_EQ(w.keys().goldBarHp.Get(), 0.5f);  // only the gold bar's parts empty the gauge
  }
  EXPECT_NEAR(spin[1] / spin[0], 5, 1e-3);  // the zoomed-out spin is five times the normal one
}

TEST(BrokenMoveTest, RemovalByTheBrokenPartsOption) {
  struct Case {
    int option, thingLv, storedTime;
    int framesAlive;     // -1: never removed by time
    int storedAfter;     // brokenPartsRemainTime afterwards
  };
  const Case cases[] = {
      {1, 10, 0, 120, 0},  // minimum: 2 s whatever the level
      {2, 10, 0, 180, 3},
      {2, 1, 0, 600, 10},
      {2, 4, 0, 480, 8},
      {2, 11, 5, 300, 5},  // a level outside the table keeps the stored time
      {0, 1, 0, -1, 0},    // off (parts are not even made), and any other value
      {3, 1, 0, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "option " << c.option << " lv " << c.thingLv);
    PartWorld w;
    w.keys().isBrokenPartsRemain.Set(c.option);
    w.keys().ThingLv.Set(c.thingLv);
    w.keys().brokenPartsRemainTime.Set(c.storedTime);
    w.Start();
    pf::Object* part = w.Throw<tb::BrokenMoveRight>();
    const int limit = c.framesAlive < 0 ? 700 : c.framesAlive;
    w.Frames(limit - 1);  // the part starts in the first of these frames
    EXPECT_TRUE(w.Live(part));
    EXPECT_EQ(w.keys().brokenPartsRemainTime.Get(), c.storedAfter);
    w.Frames(2);
    EXPECT_EQ(w.Live(part), c.framesAlive < 0);
  }
}

TEST(BrokenMoveTest, TheCatcherRemovesAPartAtOnce) {
  PartWorld w;
  w.keys().isBrokenPartsRemain.Set(0);  // no timed removal
  w.Start();
  pf::Object* part = w.Throw<tb::BrokenMoveRight>({0, -1960, 0});
  w.Frames(3);
  EXPECT_FALSE(w.Live(part));
}

}  // namespace
