// God things 11 to 30 heal: the rate by the selected thing, the bar's loss every 0.05 s down
// to 0, only in a scene started with the stage past 36, and never into the stored `thingHp`.
#include <gtest/gtest.h>

#include <vector>

#include "cloud/BugFixManager.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

constexpr int kGodThing01 = 27;  // thing number of god thing 1

// Selects one thing (1..56, or 0 for the gold bar) before the scene loads.
void Select(PlayWorld& w, int thing) {
  w.keys().isChopstick.Set(0);
  if (thing == 0) w.keys().isGoldBar.Set(1);
  else w.keys().Is(thing).Set(1);
}

}  // namespace

TEST(GodRegeneration, RateBySelectedThing) {
  struct Case {
    int thing;
    float rate;
  };
  const Case cases[] = {
      {kGodThing01 + 10, 1e11f}, {kGodThing01 + 11, 5e11f}, {kGodThing01 + 12, 1e12f},
      {kGodThing01 + 13, 5e12f}, {kGodThing01 + 14, 1e13f}, {kGodThing01 + 15, 3e13f},
      {kGodThing01 + 16, 5e13f}, {kGodThing01 + 17, 1e14f}, {kGodThing01 + 18, 5e14f},
      {kGodThing01 + 19, 1e15f}, {kGodThing01 + 20, 2e15f}, {kGodThing01 + 21, 5e15f},
      {kGodThing01 + 22, 1e16f}, {kGodThing01 + 23, 5e16f}, {kGodThing01 + 24, 1e17f},
      {kGodThing01 + 25, 3e17f}, {kGodThing01 + 26, 5e17f}, {kGodThing01 + 27, 1e18f},
      {kGodThing01 + 28, 5e18f}, {kGodThing01 + 29, 1e19f},
      {kGodThing01 + 9, 0},  // god thing 10
      {1, 0}, {26, 0}, {0, 0},  // chopstick, black hole, gold bar
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thing);
    PlayWorld w;
    w.keys().thingStage.Set(57);
    Select(w, c.thing);
    w.Start();
    w.cs().restoreThingHP = -1;
    w.Frame();
    EXPECT_EQ(w.cs().restoreThingHP, c.rate);
  }
}

TEST(GodRegeneration, FirstSelectedFlagInTableOrder) {
  PlayWorld w;
  w.keys().thingStage.Set(57);
  Select(w, kGodThing01 + 20);  // god thing 21
  w.keys().Is(kGodThing01 + 12).Set(1);  // god thing 13 as well
  w.Start();
  EXPECT_EQ(w.cs().restoreThingHP, 1e12f);
}

TEST(GodRegeneration, BarLosesATwentiethEveryTwentiethOfASecondDownToZero) {
  PlayWorld w;
  w.keys().thingStage.Set(40);
  Select(w, kGodThing01 + 24);  // god thing 25: 1e17 per second
  w.keys().maxHp.Set(1e19f);
  w.keys().thingHp.Set(2e16);
  w.Start();  // the first pass ran at the scene start with the rate not set yet
  EXPECT_EQ(w.cs().HpSlider->value(), 2e16f);
  std::vector<float> bar;
  for (int i = 0; i < 15; ++i) {
    w.Frame();
    bar.push_back(w.cs().HpSlider->value());
  }
  const float a = 2e16f - 5e15f, b = a - 5e15f, c = b - 5e15f;
  const std::vector<float> expected = {2e16f, 2e16f, a, a, a, b, b, b, c, c, c, 0, 0, 0, 0};
  EXPECT_EQ(bar, expected);
  EXPECT_EQ(w.d().thingHp.Get(), 2e16);  // never written by the regeneration
  EXPECT_TRUE(w.cs().IsRoutineRunning("HpSliderAddInGodThing"));
}

TEST(GodRegeneration, OnlyInASceneStartedPastStageThirtySix) {
  PlayWorld w;
  w.keys().thingStage.Set(36);
  Select(w, kGodThing01 + 29);
  w.keys().maxHp.Set(1e30f);
  w.keys().thingHp.Set(1e20);
  w.Start();
  w.Frame(10);
  EXPECT_EQ(w.cs().restoreThingHP, 0);  // the frame step leaves the rate alone too
  w.d().thingStage.Set(37);  // passing 36 later starts nothing, but the rate follows
  w.Frame(10);
  EXPECT_EQ(w.cs().restoreThingHP, 1e19f);
  EXPECT_EQ(w.cs().HpSlider->value(), 1e20f);
  EXPECT_FALSE(w.cs().IsRoutineRunning("HpSliderAddInGodThing"));
}

TEST(GodRegeneration, OtherThingsKeepTheirBar) {
  for (int thing : {kGodThing01 + 9, 5, 0}) {
    SCOPED_TRACE(thing);
    PlayWorld w;
    w.keys().thingStage.Set(57);
    Select(w, thing);
    w.keys().maxHp.Set(1e30f);
    w.keys().thingHp.Set(500);
    w.Load();
    // The gold bar's selection as the case has it: the start's repairs would end it.
    w.scene().FindComponent<tb::BugFixManager>()->SetEnabled(false);
    w.Frame();
    w.Frame(9);
    EXPECT_EQ(w.cs().HpSlider->value(), 500);
    EXPECT_TRUE(w.cs().IsRoutineRunning("HpSliderAddInGodThing"));
  }
}
