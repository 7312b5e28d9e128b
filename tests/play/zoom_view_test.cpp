// The zoom view of the planet things: the button, the view toggle and its refusal, the
// figure's and text anchors' placement by thing and level, the stance flags, the box anchor.
#include <gtest/gtest.h>

#include <string>

#include "platform/Animator.h"
#include "platform/Ui.h"
#include "play/ZoomManager.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

constexpr int kAsteroid = 23, kPlanet = 24, kStar = 25, kBlackHole = 26;

void Select(PlayWorld& w, int n, int lv) {
  for (int t = 0; t <= tb::kThingCount; ++t) w.keys().Is(t).Set(t == n ? 1 : 0);
  w.keys().Lv(n).Set(lv);
  w.keys().ThingLv.Set(lv);
}

tb::ZoomManager& Zoom(PlayWorld& w) { return *w.scene().FindComponent<tb::ZoomManager>(); }
pf::Object& Figure(PlayWorld& w) { return Zoom(w).PlayerAni->object(); }
pf::Object& Button(PlayWorld& w) { return *Zoom(w).ZoomBtn; }

void ExpectNormalPlacement(PlayWorld& w) {
  EXPECT_EQ(Figure(w).localPosition(), (pf::Vec3{0, -1.367f, 0}));
  EXPECT_EQ(Figure(w).localScale(), (pf::Vec3{0.5199945f, 0.5199945f, 0}));
  EXPECT_EQ(Zoom(w).DamageTextSpawnPos->localPosition(), (pf::Vec3{177, 101, 0}));
  EXPECT_EQ(Zoom(w).RewardTextSpawnPos->localPosition(), (pf::Vec3{-211, 101, 0}));
}

TEST(ZoomView, AnEarthThingHasNoZoom) {
  PlayWorld w;
  w.Start();
  w.keys().zoomOut.Set(1);
  w.Frame();
  EXPECT_FALSE(Button(w).activeSelf());
  EXPECT_EQ(w.keys().zoomOut.Get(), 0);
  ExpectNormalPlacement(w);
  EXPECT_EQ(Zoom(w).PlayerAni, w.cs().PlayerAni);
  EXPECT_NEAR(Figure(w).WorldPosition().y, -250, 0.5f);  // 240 px tall below the thing
  EXPECT_NEAR(Figure(w).size().y * Figure(w).WorldScale().y, 240, 0.5f);
  EXPECT_EQ(Button(w).Get<pf::Image>()->sprite(), "btn_icon_reduce");
}

TEST(ZoomView, ZoomedOutPlacementByThingAndLevel) {
  struct Case {
    int thing, lv;
    pf::Vec3 at;
    float scale;  // < 0: the figure keeps its normal placement
  };
  const Case cases[] = {
      {kAsteroid, 1, {0.05f, 0.9f, 0}, 0.2f},   {kAsteroid, 2, {0.05f, 0.9f, 0}, 0.13f},
      {kAsteroid, 3, {0.03f, 0.84f, 0}, 0.07f}, {kAsteroid, 4, {0.01f, 0.8f, 0}, 0.04f},
      {kAsteroid, 5, {}, -1},                   {kPlanet, 1, {0.01f, 0.8f, 0}, 0},
      {kPlanet, 4, {0.01f, 0.8f, 0}, 0},        {kPlanet, 0, {}, -1},
      {kStar, 7, {0.01f, 0.8f, 0}, 0},          {kBlackHole, 1, {0.05f, 0.42f, 0}, 0.07f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "thing " << c.thing << " lv " << c.lv);
    PlayWorld w;
    w.keys().BgLv.Set(2);
    Select(w, c.thing, c.lv);
    w.Start();
    EXPECT_TRUE(Button(w).activeSelf());
    ExpectNormalPlacement(w);  // the scene starts in the normal view
    Zoom(w).ZoomInOut();
    EXPECT_EQ(w.keys().zoomOut.Get(), 1);
    w.Frame();
    if (c.scale < 0) {
      EXPECT_EQ(Figure(w).localPosition(), (pf::Vec3{0, -1.367f, 0}));
    } else {
      EXPECT_EQ(Figure(w).localPosition(), c.at);
      EXPECT_EQ(Figure(w).localScale(), (pf::Vec3{c.scale, c.scale, 0}));
    }
    EXPECT_EQ(Zoom(w).DamageTextSpawnPos->localPosition(), (pf::Vec3{177, 255, 0}));
    EXPECT_EQ(Zoom(w).RewardTextSpawnPos->localPosition(), (pf::Vec3{-211, 255, 0}));
    EXPECT_EQ(Button(w).Get<pf::Image>()->sprite(), "btn_icon_expand");
    // And back.
    Zoom(w).ZoomInOut();
    w.Frame();
    ExpectNormalPlacement(w);
  }
}

TEST(ZoomView, TheButtonTogglesTheViewUnlessTheThingIsBroken) {
  PlayWorld w;
  w.keys().BgLv.Set(2);
  Select(w, kStar, 1);
  w.Start();
  w.Sounds();
  // A tap on the button reaches the button, not the tap area beneath it.
  pf::Vec3 at = Button(w).WorldPosition();
  w.engine().PostPointerDown({at.x, at.y});
  w.engine().PostPointerUp({at.x, at.y});
  w.Frame();
  EXPECT_EQ(w.keys().zoomOut.Get(), 1);
  EXPECT_EQ(w.cs().HpSlider->value(), 0);
  EXPECT_TRUE(w.Played(w.Sounds(), "btnClickEffect play"));
  // Shown broken: refused, the view stays.
  w.keys().thingCondition.Set(2);
  Zoom(w).ZoomInOut();
  EXPECT_EQ(w.keys().zoomOut.Get(), 1);
  EXPECT_TRUE(w.Played(w.Sounds(), "btnNoEffect play"));
  // An odd stored view is left as it is, with the click sound.
  w.keys().thingCondition.Set(1);
  w.keys().zoomOut.Set(2);
  Zoom(w).ZoomInOut();
  EXPECT_EQ(w.keys().zoomOut.Get(), 2);
  EXPECT_TRUE(w.Played(w.Sounds(), "btnClickEffect play"));
  // Selecting an earth thing brings the normal view back in the next frame.
  Select(w, 5, 1);
  w.Frame();
  EXPECT_EQ(w.keys().zoomOut.Get(), 0);
  EXPECT_FALSE(Button(w).activeSelf());
}

TEST(ZoomView, OnlyTheStanceOfTheMomentIsFlagged) {
  PlayWorld w;
  w.keys().BgLv.Set(2);
  Select(w, kBlackHole, 1);
  w.Start();
  pf::Animator& ani = *w.cs().PlayerAni;
  EXPECT_TRUE(ani.GetBool("IdleMoon_b"));
  w.SetFever(true);
  w.Frame();
  EXPECT_TRUE(ani.GetBool("FeverIdleMoon_b"));
  // Fever ends on the planet: the idle flag is set, the fever flag keeps its value.
  w.SetFever(false);
  w.Frame();
  EXPECT_TRUE(ani.GetBool("IdleMoon_b"));
  EXPECT_TRUE(ani.GetBool("FeverIdleMoon_b"));
  // Off the planets the idle flag is cleared.
  Select(w, 1, 1);
  w.Frame();
  EXPECT_FALSE(ani.GetBool("IdleMoon_b"));
  EXPECT_TRUE(ani.GetBool("FeverIdleMoon_b"));
}

TEST(ZoomView, TheRandomBoxAnchorHidesOnThePlanets) {
  PlayWorld w;
  w.Start();
  pf::Object* box = Zoom(w).RandomBoxPos;
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box, w.scene().Find("RandomBoxPos"));
  EXPECT_TRUE(box->activeSelf());
  Select(w, kAsteroid, 1);
  w.Frame();
  EXPECT_EQ(w.keys().isPlanet.Get(), 1);
  EXPECT_FALSE(box->activeSelf());
  // An odd planet flag (kept while the gold bar is selected) changes nothing.
  Select(w, 0, 1);
  w.keys().isPlanet.Set(2);
  w.Frame();
  EXPECT_FALSE(box->activeSelf());
  Select(w, 1, 1);
  w.Frame();
  EXPECT_TRUE(box->activeSelf());
}

}  // namespace
