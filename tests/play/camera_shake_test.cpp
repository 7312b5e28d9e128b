// The shake: jitter within its radius around the rest position, its length by strength, the
// return to rest, a renewed shake, and the play screen's three shaken objects.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Store.h"
#include "play/CameraShake.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

// One shaken object at (30, -40, 5) in a scene of its own.
struct ShakeWorld {
  pf::Store store;
  pf::Engine engine{store, 3};
  pf::Object* o = nullptr;
  tb::CameraShake* shake = nullptr;

  explicit ShakeWorld(float radius) {
    engine.log().SetEcho(false);
    engine.AddSceneBuilder("S", [this, radius](pf::Scene& scene) {
      o = scene.Create("Shaken");
      o->SetLocalPosition({30, -40, 5});
      shake = o->Add<tb::CameraShake>();
      if (radius > 0) shake->shakeAmount = radius;
    });
    engine.LoadScene("S");
    engine.AfterCallback();
    engine.Frame();
  }
  pf::Vec3 at() const { return o->WorldPosition(); }

  // Frame steps until the shake has ended: the number of jittered frames. Every jittered
  // position lies within `radius` of `rest` in the plane.
  int JitterFrames(pf::Vec2 rest, float radius, bool* moved = nullptr) {
    int frames = 0;
    for (int i = 0; i < 600; ++i) {
      engine.Frame();
      if (!shake->isShaking) return frames;
      ++frames;
      pf::Vec3 p = at();
      EXPECT_LE(std::hypot(p.x - rest.x, p.y - rest.y), radius * 1.0001f);
      EXPECT_EQ(p.z, 0);
      if (moved && (p.x != rest.x || p.y != rest.y)) *moved = true;
    }
    ADD_FAILURE() << "the shake never ended";
    return frames;
  }
};

// A shake of strength s runs s / 0.5 seconds of frames: a countdown left with a sliver by its
// single-precision steps runs one frame more.
int ExpectedFrames(float strength) {
  return static_cast<int>(std::ceil(strength / 0.5f * 60 - 1e-3f));
}

}  // namespace

TEST(CameraShake, JittersWithinItsRadiusForItsLengthThenRests) {
  struct Case {
    const char* what;
    float radius;  // 0: the component's own 0.1
    float strength;
  };
  const Case cases[] = {
      {"a tap", 0, 0.01f},
      {"a break", 0, 0.1f},
      {"a break on the play screen's radius", 10, 0.1f},
      {"a long shake", 10, 1},
      {"switched off", 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShakeWorld w(c.radius);
    float radius = c.radius > 0 ? c.radius : 0.1f;
    EXPECT_EQ(w.shake->shakeAmount, radius);
    EXPECT_EQ(w.shake->decreaseShake, 0.5f);
    EXPECT_FALSE(w.shake->isShaking);
    w.shake->ShakeCamera(c.strength);
    EXPECT_TRUE(w.shake->isShaking);
    bool moved = false;
    int frames = w.JitterFrames({30, -40}, radius, &moved);
    int expected = ExpectedFrames(c.strength);
    EXPECT_GE(frames, expected);
    EXPECT_LE(frames, expected + 1);
    EXPECT_EQ(moved, c.strength > 0);
    EXPECT_EQ(w.at(), (pf::Vec3{30, -40, 0}));  // back at rest, in the plane
    EXPECT_EQ(w.shake->shakes, 0);
  }
}

TEST(CameraShake, SecondShakeRenewsTheCountdownAndKeepsTheFirstRest) {
  ShakeWorld w(10);
  w.shake->ShakeCamera(0.1f);
  for (int i = 0; i < 6; ++i) w.engine.Frame();  // 0.1 s: the second break
  ASSERT_TRUE(w.shake->isShaking);
  pf::Vec3 jittered = w.at();
  w.shake->ShakeCamera(0.1f);
  EXPECT_EQ(w.shake->OriginalPos, (pf::Vec2{30, -40}));
  int frames = w.JitterFrames({30, -40}, 10);
  EXPECT_GE(frames, ExpectedFrames(0.1f));  // the whole countdown again
  EXPECT_EQ(w.at(), (pf::Vec3{30, -40, 0}));
  EXPECT_NE(w.at(), jittered);
}

TEST(CameraShake, AnObjectMovedBetweenShakesRestsAtItsNewPlace) {
  ShakeWorld w(10);
  w.shake->ShakeCamera(0.01f);
  w.JitterFrames({30, -40}, 10);
  w.o->SetLocalPosition({-100, 7, 0});
  w.shake->ShakeCamera(0.01f);
  w.JitterFrames({-100, 7}, 10);
  EXPECT_EQ(w.at(), (pf::Vec3{-100, 7, 0}));
}

// The camera (which the window offsets the view by), the background and the player's figure
// each shake: a tap in fever lightly, a break harder; a tap outside fever not at all.
TEST(CameraShake, PlayScreenShakesAllThree) {
  struct Case {
    const char* what;
    bool fever;
    bool breaks;
    float shakingClick, shakingDestroy;
    float strength;  // 0: no shake
  };
  const Case cases[] = {
      {"tap", false, false, 0.01f, 0.1f, 0},
      {"tap in fever", true, false, 0.01f, 0.1f, 0.01f},
      {"break", false, true, 0.01f, 0.1f, 0.1f},
      {"break in fever", true, true, 0.01f, 0.1f, 0.1f},
      {"break, its shake switched off", false, true, 0.01f, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    w.keys().shakingClick.Set(c.shakingClick);
    w.keys().shakingDestroy.Set(c.shakingDestroy);
    w.Start();
    tb::ClickScreen& cs = w.cs();
    pf::Object* shaken[] = {cs.ShakingCamera, cs.BGImage, &cs.PlayerAni->object()};
    EXPECT_EQ(w.scene().FindWithTag("MainCamera"), cs.ShakingCamera);
    float hp = c.breaks ? 1.0f : 1e30f;
    w.d().MaxHp(1).Set(hp);
    w.d().maxHp.Set(hp);
    cs.HpSlider->SetMax(hp);
    w.SetFever(c.fever);
    pf::Vec3 rest[3];
    for (int i = 0; i < 3; ++i) rest[i] = shaken[i]->WorldPosition();
    w.Tap();
    for (pf::Object* o : shaken) {
      auto* shake = o->Get<tb::CameraShake>();
      ASSERT_NE(shake, nullptr) << o->name();
      EXPECT_EQ(shake->shakeAmount, 10) << o->name();
      EXPECT_EQ(shake->isShaking, c.breaks || c.fever) << o->name();
      if (shake->isShaking) {
        EXPECT_EQ(shake->shakes, c.strength) << o->name();
      }
    }
    w.Frame();
    for (int i = 0; i < 3; ++i) {
      pf::Vec3 p = shaken[i]->WorldPosition();
      EXPECT_LE(std::hypot(p.x - rest[i].x, p.y - rest[i].y), 10.001f) << shaken[i]->name();
      EXPECT_EQ(p != rest[i], c.strength > 0) << shaken[i]->name();
    }
    w.Frame(ExpectedFrames(c.strength) + 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(shaken[i]->WorldPosition(), rest[i]) << shaken[i]->name();
  }
}
