// The flying gem: its flight and growth to the frame, the arrival and removal, the payment on
// removal whatever the cause (once at the exit, none after the full reset), the markers, and
// a gem without a counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "growth/AchiveManager.h"
#include "growth/GemSpawnMove.h"
#include "tests/growth/AchiveWorld.h"

using tb::GemSpawnMove;
using tbtest::AchiveWorld;

namespace {

float Distance(pf::Vec3 a, pf::Vec3 b) { return std::sqrt((a - b).SqrMagnitude()); }

// A power claim: one gem at marker 2.
pf::Object* ClaimOneGem(AchiveWorld& w) {
  w.d().addPowerLvLong.Set(1000);
  EXPECT_TRUE(w.Call("RewardPower"));
  return w.Gems().back();
}

}  // namespace

// Frame n of the flight: speed 0.5 n units a second, flown 0.25 n (n + 1) t units in all, the
// scale moved n t from 1 toward 2.5; on the counter it shows at 2 and is removed 0.05 s (three
// frames) later, paying 2 gems then and not before.
TEST(FlyingGem, FlightAndGrowthToTheFrame) {
  AchiveWorld w;
  w.d().gem.Set(5);
  pf::Object* gem = ClaimOneGem(w);
  const std::uint64_t id = gem->id();
  const pf::Vec3 from = w.am().GemImage[2]->WorldPosition();
  ASSERT_EQ(gem->WorldPosition(), from);
  EXPECT_EQ(gem->localScale(), (pf::Vec3{1, 1, 1}));
  const float total = Distance(from, AchiveWorld::kCounterAt);
  const double t = 1.0 / 60;
  int arrival = 0;
  for (int n = 1; n < 200 && !arrival; ++n) {
    w.Frame();
    ASSERT_NE(w.scene().ById(id), nullptr);
    auto* move = gem->Get<GemSpawnMove>();
    EXPECT_FLOAT_EQ(move->speed, 0.5f * n);
    EXPECT_FLOAT_EQ(move->scale, static_cast<float>(n));
    const double flown = 0.25 * n * (n + 1) * t * 100;
    if (flown < total - 0.01) {
      EXPECT_NEAR(Distance(from, gem->WorldPosition()), flown, 0.01 + flown * 1e-5) << n;
      const float grown = 1 + static_cast<float>(std::min(n * t, 1.5 * std::sqrt(3.0)) / std::sqrt(3.0));
      EXPECT_NEAR(gem->localScale().x, grown, 1e-5) << n;
      EXPECT_EQ(w.d().gem.Get(), 5);
    } else {
      arrival = n;
    }
  }
  ASSERT_GT(arrival, 0);
  EXPECT_EQ(gem->WorldPosition(), AchiveWorld::kCounterAt);
  EXPECT_EQ(gem->localScale(), (pf::Vec3{2, 2, 2}));
  w.Frame(2);
  EXPECT_NE(w.scene().ById(id), nullptr);
  EXPECT_EQ(gem->localScale(), (pf::Vec3{2, 2, 2})) << "every frame of the wait ends at 2";
  EXPECT_EQ(w.d().gem.Get(), 5);
  w.Frame();
  EXPECT_EQ(w.scene().ById(id), nullptr) << "removed three frames after arrival";
  EXPECT_EQ(w.d().gem.Get(), 7);
  w.Frame(10);
  EXPECT_EQ(w.d().gem.Get(), 7);
}

// Full size 2.5 after about 2.6 s of flight: a far counter, reached after the growth ends.
TEST(FlyingGem, GrowthEndsAtTwoAndAHalf) {
  AchiveWorld w;
  w.counter->SetLocalPosition({0, 20000, 0});
  pf::Object* gem = ClaimOneGem(w);
  w.Frame(155);
  EXPECT_LT(gem->localScale().x, 2.5f);
  w.Frame(2);
  EXPECT_EQ(gem->localScale(), (pf::Vec3{2.5f, 2.5f, 2.5f}));
}

// The counter is followed when it moves.
TEST(FlyingGem, FollowsAMovingCounter) {
  AchiveWorld w;
  pf::Object* gem = ClaimOneGem(w);
  const std::uint64_t id = gem->id();
  w.Frame(10);
  const pf::Vec3 moved{-200, 300, 0};
  w.counter->SetLocalPosition(moved);
  bool landed = false;
  for (int n = 0; n < 200 && w.scene().ById(id); ++n) {
    landed = landed || gem->WorldPosition() == moved;
    w.Frame();
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(w.d().gem.Get(), 2);
}

// Five claims of one repeat: five gems at one marker, 10 gems as they land.
TEST(FlyingGem, FiveGemsPayTen) {
  AchiveWorld w;
  w.d().handHpRestorLvLong.Set(100);
  ASSERT_TRUE(w.engine().CallOperation("AchiveHandHpRestoreLvBtnClickContinue.UpdateButtonDown"));
  auto gems = w.Gems();
  ASSERT_EQ(gems.size(), 5u);
  for (pf::Object* g : gems) EXPECT_EQ(g->WorldPosition(), w.am().GemImage[4]->WorldPosition());
  w.Frame(120);
  EXPECT_TRUE(w.Gems().empty());
  EXPECT_EQ(w.d().gem.Get(), 10);
}

// A marker number outside 1-35 leaves the gem at its parent's place.
TEST(FlyingGem, UnknownMarkerLeavesTheGemAtItsParent) {
  for (int marker : {0, 36, -1, 1000}) {
    AchiveWorld w;
    w.am().GemSpawnPosNum = marker;
    w.Call("GemSpawn");
    ASSERT_EQ(w.Gems().size(), 1u) << marker;
    EXPECT_EQ(w.Gems()[0]->WorldPosition(), w.am().GemSpawnPos->WorldPosition()) << marker;
    EXPECT_EQ(w.Gems()[0]->parent(), w.am().GemSpawnPos);
  }
}

// The game's exit settles the gems in flight before it saves: paid once, not again when the
// program's end removes them.
TEST(FlyingGem, PaidOnceAtTheExit) {
  AchiveWorld w;
  w.d().gem.Set(1);
  for (int i = 0; i < 3; ++i) ClaimOneGem(w);
  w.Frame(2);
  ASSERT_EQ(w.Gems().size(), 3u);
  w.engine().CallOperation("ClickScreen.ExitGame");
  EXPECT_EQ(w.keys().gem.Get(), 1 + 3 * 2);
  for (pf::Object* g : w.Gems()) EXPECT_TRUE(g->Get<GemSpawnMove>()->settled());
  w.engine().LoadScene("Title");
  w.engine().AfterCallback();
  EXPECT_EQ(w.keys().gem.Get(), 7);
}

// Leaving the scene otherwise removes every gem in flight, and each pays then.
TEST(FlyingGem, LeavingTheScenePaysEveryGem) {
  AchiveWorld w;
  for (int i = 0; i < 4; ++i) ClaimOneGem(w);
  w.Frame(3);
  w.engine().LoadScene("Title");
  w.engine().AfterCallback();
  EXPECT_EQ(w.keys().gem.Get(), 8);
}

// The full reset discards the gems in flight: the new game starts without them.
TEST(FlyingGem, FullResetPaysNothing) {
  AchiveWorld w;
  w.d().gem.Set(40);
  for (int i = 0; i < 3; ++i) ClaimOneGem(w);
  w.Frame(2);
  w.engine().CallOperation("ClickScreen.Reset");
  EXPECT_FALSE(w.keys().gem.Present());
  w.Frame(5);
  w.Start();
  w.Frame(120);
  EXPECT_EQ(w.keys().gem.Get(), 0);
}

// A payment at the largest int stays there.
TEST(FlyingGem, PaymentHeldAtTheLargestInt) {
  AchiveWorld w;
  w.d().gem.Set(2147483646);
  ClaimOneGem(w);
  w.Frame(120);
  EXPECT_EQ(w.d().gem.Get(), 2147483647);
}

// Without a gem counter a gem is removed, and pays, at once.
TEST(FlyingGem, NoCounterPaysAtOnce) {
  AchiveWorld w;
  w.counter->SetTag("");
  ClaimOneGem(w);
  w.Frame();
  EXPECT_TRUE(w.Gems().empty());
  EXPECT_EQ(w.d().gem.Get(), 2);
  w.Frame(60);
  EXPECT_EQ(w.d().gem.Get(), 2);
  auto lines = w.engine().log().Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find("GemDestiPos") != std::string::npos;
  }));
}

// A flying gem never catches a tap: the button beneath takes it.
TEST(FlyingGem, NeverCatchesTaps) {
  AchiveWorld w;
  w.Open();
  pf::Object* gem = ClaimOneGem(w);
  pf::Vec3 p = w.Object("RewardPowerBtn").WorldPosition();
  gem->SetWorldPosition(p);
  w.engine().PostPointerDown({p.x, p.y});
  w.engine().PostPointerUp({p.x, p.y});
  w.Frame();
  EXPECT_EQ(w.d().AchivePowerLvLong.Get(), 3);
}
