// The break of a full HP bar and the settlement at the next frame step.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "modes/StageTable.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

// A started play screen whose next tap breaks the thing (maxHp 1, power 1).
void Breakable(PlayWorld& w) {
  w.Start();
  w.d().maxHp.Set(1);
  w.Sounds();
}

// Selects thing `n` alone, at level `lv` (its own key and the selected-thing copy).
void Select(PlayWorld& w, int n, int lv) {
  for (int t = 0; t <= tb::kThingCount; ++t) w.d().Is(t).Set(t == n ? 1 : 0);
  w.d().Lv(n).Set(lv);
  w.d().ThingLv.Set(lv);
}

}  // namespace

TEST(Break, AnimationByFeverPlanetAndDestroyDelayLevel) {
  struct Case {
    bool fever;
    bool planet;
    int speedLv;
    const char* trigger;  // "" for none
  };
  const Case cases[] = {
      {false, false, 1, "DestroySpeedLv1_t"},  {false, false, 10, "DestroySpeedLv10_t"},
      {false, false, 11, ""},                  {false, false, 0, ""},
      {true, false, 3, "FeverDestroyLv3_t"},   {true, false, 11, ""},
      {false, true, 5, "DestroyMoon_t"},       {true, true, 11, "FeverDestroyMoon_t"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.trigger) + "/" + std::to_string(c.speedLv));
    PlayWorld w;
    Breakable(w);
    if (c.planet) Select(w, 23, 1);
    w.d().speedLv.Set(c.speedLv);
    w.SetFever(c.fever);
    w.Tap();
    EXPECT_EQ(w.PlayerAniTrigger(), c.trigger);
    // The rest of the break happens whatever the animation.
    EXPECT_EQ(w.cs().playerCondition, 3);
    EXPECT_EQ(w.d().thingCondition.Get(), 2);
    EXPECT_TRUE(w.Played(w.Sounds(), "effectBreak play"));
  }
}

TEST(Break, ReadyAgainAfterTheDestroyDelay) {
  struct Case {
    const char* what;
    float speed;
    int planet;   // selected planet thing, or 0
    int frames;   // until ready
  };
  const Case cases[] = {
      {"destroy delay", 0.5f, 0, 30},
      {"planet thing", 0.5f, 24, 78},
      {"default delay", 1.0f, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Breakable(w);
    w.d().speed.Set(c.speed);
    if (c.planet) Select(w, c.planet, 1);
    w.Tap();
    w.Frame(c.frames - 1);
    EXPECT_EQ(w.cs().playerCondition, 3);
    EXPECT_EQ(w.d().thingCondition.Get(), 2);
    double gold = w.d().gold.Get();
    w.Tap();  // ignored during the delay
    EXPECT_EQ(w.d().gold.Get(), gold);
    w.Frame();
    EXPECT_EQ(w.cs().playerCondition, 1);
    EXPECT_EQ(w.d().thingCondition.Get(), 1);
  }
}

// The gold bar of a mode started on a planet thing: no planet flag is set, so the ordinary
// destroy delay applies although the stored `isPlanet` is still 1.
TEST(Break, GoldBarOnAPlanetTakesTheOrdinaryDelay) {
  PlayWorld w;
  Breakable(w);
  Select(w, tb::kGoldBar, 1);
  w.d().isPlanet.Set(1);
  w.d().speed.Set(0.5f);
  w.Tap();
  w.Frame(30);
  EXPECT_EQ(w.cs().playerCondition, 1);
}

TEST(Break, BreakCountByBackgroundAndLevel) {
  struct Case {
    const char* what;
    int bgLv, thing, lv;
    int countBefore, countAfter;
  };
  const Case cases[] = {
      {"earth, 7 pieces", 1, 1, 7, 5, 12},
      {"earth, 10 pieces", 1, 4, 10, 0, 10},
      {"earth, level 11", 1, 1, 11, 5, 5},
      {"earth, level 0", 1, 1, 0, 5, 5},
      {"universe", 2, 14, 2, 5, 6},
      {"universe thing 07 at 3", 2, 20, 3, 5, 6},
      {"black hole", 2, 26, 1, 5, 6},
      {"god, first step", 3, 27, 1, 5, 6},
      {"god, second step", 3, 27, 2, 5, 8},
      {"god, other level", 3, 40, 3, 5, 5},
      {"god thing 21 counts nothing", 3, 47, 1, 5, 5},
      {"unknown background", 4, 1, 1, 5, 5},
      {"count past the int range wraps", 1, 1, 1, INT_MAX, INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Breakable(w);
    w.d().BgLv.Set(c.bgLv);
    Select(w, c.thing, c.lv);
    w.d().ThingCount.Set(c.countBefore);
    w.Tap();
    EXPECT_EQ(w.d().ThingCount.Get(), c.countAfter);
  }
}

TEST(Settlement, PaysTheRewardAtTheNextFrameStep) {
  PlayWorld w;
  Breakable(w);
  w.d().gold.Set(50);
  w.d().reward.Set(100);
  w.Tap();
  // Until the next frame step the bar stays full and nothing is paid but the tap's gold.
  EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), 1);
  EXPECT_EQ(w.d().thingHp.Get(), 1);
  EXPECT_EQ(w.d().gold.Get(), 51);
  EXPECT_EQ(w.CountShown("RewardText"), 0);
  w.Frame();
  EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), 0);
  EXPECT_EQ(w.d().thingHp.Get(), 0);
  EXPECT_EQ(w.d().gold.Get(), 151);
  EXPECT_EQ(w.CountShown("RewardText"), 1);
  EXPECT_EQ(w.cs().HpSliderBackground->color(), (pf::Color{1, 0, 0, 1}));
  w.Frame(2);
  EXPECT_EQ(w.cs().HpSliderBackground->color(), (pf::Color{1, 0, 0, 1}));
  w.Frame();  // 0.05 s
  EXPECT_EQ(w.cs().HpSliderBackground->color(), (pf::Color{1, 0, 0, 0}));
  // Paid once.
  w.Frame(5);
  EXPECT_EQ(w.d().gold.Get(), 151);
}

TEST(Settlement, ByChallengeState) {
  struct Case {
    const char* what;
    int isChallange;
    int thing;
    bool settled;
  };
  const Case cases[] = {
      {"outside a challenge", 0, 1, true},
      {"in a challenge", 1, 1, true},
      {"black hole at level 2 in a challenge: no call, still paid", 1, 26, true},
      {"god thing 21 is paid", 0, 47, true},
      {"another challenge value leaves everything", 2, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Breakable(w);
    Select(w, c.thing, 2);
    w.d().isChallange.Set(c.isChallange);
    w.d().reward.Set(1000);
    w.Tap();
    w.Frame();
    EXPECT_EQ(w.d().gold.Get(), c.settled ? 1001 : 1);
    EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), c.settled ? 0 : 1);
    EXPECT_EQ(w.CountShown("RewardText"), c.settled ? 1 : 0);
  }
}

// The challenge's call for a break, by stage thing and level, at each clear level's edges.
TEST(Settlement, ChallengeCallByStageThingAndLevel) {
  using tb::StageBreak;
  struct Case {
    int thing, level;
    StageBreak call;
  };
  const Case cases[] = {
      {1, 9, StageBreak::Count},   {1, 10, StageBreak::Clear},  {4, 10, StageBreak::Clear},
      {5, 3, StageBreak::Count},   {5, 4, StageBreak::Clear},   {6, 6, StageBreak::Count},
      {6, 7, StageBreak::Clear},   {7, 2, StageBreak::Count},   {7, 3, StageBreak::Clear},
      {8, 4, StageBreak::Clear},   {9, 3, StageBreak::Count},   {10, 1, StageBreak::Count},
      {10, 2, StageBreak::Clear},  {11, 9, StageBreak::Count},  {11, 12, StageBreak::Clear},
      {12, 4, StageBreak::Count},  {12, 5, StageBreak::Clear},  {13, 2, StageBreak::Clear},
      {14, 3, StageBreak::Count},  {14, 4, StageBreak::Clear},  {25, 4, StageBreak::Clear},
      {26, 1, StageBreak::Clear},  {26, 2, StageBreak::None},   {26, 0, StageBreak::None},
      {27, 2, StageBreak::Clear},  {27, 1, StageBreak::None},   {36, 3, StageBreak::None},
      {37, 0, StageBreak::Clear},  {56, 5, StageBreak::Clear},  {0, 1, StageBreak::None},
      {57, 1, StageBreak::None},
  };
  for (const Case& c : cases)
    EXPECT_EQ(tb::StageBreakFor(c.thing, c.level), c.call) << c.thing << "/" << c.level;
}

// A fresh game: ten taps of the tap area break the wooden chopstick and pay its 100 gold on
// top of the ten taps' gold. A tap is delivered before the frame's timers, so the tap in the
// frame that makes the player ready again is still ignored: taps 7 frames apart all count.
TEST(Break, TenTapsBreakTheWoodenChopstick) {
  PlayWorld w;
  w.Start();
  for (int tap = 1; tap <= 10; ++tap) {
    EXPECT_EQ(w.d().ThingCount.Get(), 0) << tap;
    w.TapTapArea();
    w.Frame(7);
  }
  EXPECT_EQ(w.d().gold.Get(), 110);
  EXPECT_EQ(w.d().ThingCount.Get(), 1);
  w.Frame();
  EXPECT_EQ(w.d().chopstickCount.Get(), 1);
  EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), 0);
}
