// The achievement claims: each kind at its goal and one below, the bands and steps at their
// boundaries, the gem markers by group, the rank-title set-up at start, the held claim
// buttons' five claims per repeat, and damaged stored values.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "growth/AchiveManager.h"
#include "state/Things.h"
#include "tests/growth/AchiveWorld.h"

using tb::AchiveManager;
using tbtest::AchiveWorld;

namespace {

constexpr const char* kGemCue = "btnGemEffect play";
constexpr const char* kNoCue = "btnNoEffect play";

// The stat goals: claim, goal key, level key, marker.
struct StatCase {
  const char* claim;
  tb::DoubleProperty tb::StateKeys::*goal;
  tb::LongProperty tb::StateKeys::*level;
  int marker;
};
const StatCase kStats[] = {
    {"RewardPower", &tb::StateKeys::AchivePowerLvLong, &tb::StateKeys::addPowerLvLong, 2},
    {"RewardHandHP", &tb::StateKeys::AchiveHandHpLvLong, &tb::StateKeys::handHpLvLong, 3},
    {"RewardRestoreHp", &tb::StateKeys::AchiveRestoreHpLvLong, &tb::StateKeys::handHpRestorLvLong, 4},
    {"RewardCriticalPowerLv", &tb::StateKeys::AchiveCriticalPowerLvLong,
     &tb::StateKeys::criticalPowerLvLong, 5},
};

// What a claim did: gems launched, cues played.
struct Outcome {
  int gems, gemCues, refusals;
  bool operator==(const Outcome&) const = default;
};
constexpr Outcome kAllowed{1, 1, 0}, kRefused{0, 0, 1};

Outcome Claim(AchiveWorld& w, const std::string& claim) {
  const std::size_t before = w.Gems().size();
  EXPECT_TRUE(w.Call(claim)) << claim;
  auto log = w.Sounds();
  return {static_cast<int>(w.Gems().size() - before), w.Count(log, kGemCue), w.Count(log, kNoCue)};
}

std::string ThingClaim(int thing) { return AchiveManager::RewardThingNumOperation(thing); }

}  // namespace

// A fresh game offers the goals 10 and 100, and nothing is reached: every claim refuses and
// changes nothing.
TEST(AchiveClaims, FreshGameRefusesEveryClaim) {
  AchiveWorld w;
  EXPECT_EQ(Claim(w, "RewardName"), kRefused);
  for (const StatCase& s : kStats) EXPECT_EQ(Claim(w, s.claim), kRefused) << s.claim;
  for (int n = 1; n <= tb::kThingCount; ++n) EXPECT_EQ(Claim(w, ThingClaim(n)), kRefused) << n;
  EXPECT_EQ(w.d().DestroyerPow.Get(), 1);
  for (const StatCase& s : kStats) EXPECT_EQ((w.d().*s.goal).Get(), 1);
  for (int n = 1; n <= tb::kThingCount; ++n) EXPECT_EQ(w.d().CountLv(n).Get(), 1);
  EXPECT_EQ(w.d().gem.Get(), 0);
}

// A stat level exactly 10 x the goal step is enough, one below is not; the claim advances the
// goal key and launches one gem from the goal's marker.
TEST(AchiveClaims, StatGoalsAtTheirGoalAndOneBelow) {
  for (const StatCase& s : kStats) {
    SCOPED_TRACE(s.claim);
    AchiveWorld w;
    (w.d().*s.goal).Set(7);
    (w.d().*s.level).Set(69);
    EXPECT_EQ(Claim(w, s.claim), kRefused);
    EXPECT_EQ((w.d().*s.goal).Get(), 7);
    (w.d().*s.level).Set(70);
    EXPECT_EQ(Claim(w, s.claim), kAllowed);
    EXPECT_EQ((w.d().*s.goal).Get(), 8);
    EXPECT_EQ(w.am().GemSpawnPosNum, s.marker);
    EXPECT_EQ(w.Gems().back()->WorldPosition(), w.am().GemImage[s.marker]->WorldPosition());
    EXPECT_EQ(Claim(w, s.claim), kRefused);  // the next goal, 80, is out of reach
    EXPECT_EQ(w.d().gem.Get(), 0) << "the gem pays when it lands";
  }
}

// The power claim reads the power level, not `power` (which its lock picture reads).
TEST(AchiveClaims, PowerClaimReadsTheLevelNotThePower) {
  AchiveWorld w;
  w.d().power.Set(1e9);
  EXPECT_EQ(Claim(w, "RewardPower"), kRefused);
  w.d().power.Set(1);
  w.d().addPowerLvLong.Set(10);
  EXPECT_EQ(Claim(w, "RewardPower"), kAllowed);
}

// Each claim's step by the band of the goal step before it.
TEST(AchiveClaims, StatGoalStepsAtTheBandBoundaries) {
  struct Case {
    double before, after;
  };
  const Case cases[] = {{1, 2},           {99, 100},          {100, 105},         {995, 1000},
                        {1000, 1010},     {9990, 10000},      {10000, 10050},     {99950, 100000},
                        {100000, 100100}, {999900, 1000000},  {1000000, 1000500}, {9999500, 10000000},
                        {10000000, 10001000}, {1e12, 1e12 + 1000}};
  AchiveWorld w;
  w.d().handHpLvLong.Set(std::numeric_limits<std::int64_t>::max());
  for (const Case& c : cases) {
    w.d().AchiveHandHpLvLong.Set(c.before);
    EXPECT_EQ(Claim(w, "RewardHandHP"), kAllowed) << c.before;
    EXPECT_EQ(w.d().AchiveHandHpLvLong.Get(), c.after) << c.before;
  }
}

// From 1 the goal step lands on every band boundary, with the band's number of claims.
TEST(AchiveClaims, StatGoalStepsLandOnEveryBoundary) {
  const double boundaries[] = {100, 1000, 10000, 100000, 1000000, 10000000};
  const int claims[] = {99, 180, 900, 1800, 9000, 18000};
  double step = 1;
  for (int band = 0; band < 6; ++band) {
    int n = 0;
    while (step < boundaries[band]) {
      step += AchiveManager::StatGoalStep(step);
      ++n;
    }
    EXPECT_EQ(step, boundaries[band]);
    EXPECT_EQ(n, claims[band]) << boundaries[band];
  }
}

// A break count exactly 100 x the count level is enough, one below is not; the level rises by
// its group's step; the gem leaves from the row's marker, shared by the three lists.
TEST(AchiveClaims, BreakCountsAtTheirGoalAndOneBelow) {
  struct Case {
    int thing, marker;
  };
  for (Case c : {Case{1, 6}, Case{2, 7}, Case{13, 18}, Case{14, 6}, Case{26, 18}, Case{27, 6},
                 Case{40, 19}, Case{56, 35}}) {
    SCOPED_TRACE(c.thing);
    AchiveWorld w;
    w.d().CountLv(c.thing).Set(3);
    w.d().Count(c.thing).Set(299);
    EXPECT_EQ(Claim(w, ThingClaim(c.thing)), kRefused);
    EXPECT_EQ(w.d().CountLv(c.thing).Get(), 3);
    w.d().Count(c.thing).Set(300);
    EXPECT_EQ(Claim(w, ThingClaim(c.thing)), kAllowed);
    EXPECT_EQ(w.d().CountLv(c.thing).Get(), 4);
    EXPECT_EQ(w.d().Count(c.thing).Get(), 300) << "the count is only read";
    EXPECT_EQ(w.am().GemSpawnPosNum, c.marker);
    EXPECT_EQ(w.Gems().back()->WorldPosition(),
              w.am().GemThingImage[c.marker - 5]->WorldPosition());
  }
}

// The count level's steps by group at the boundaries of its bands.
TEST(AchiveClaims, CountLevelStepsByGroup) {
  struct Case {
    int thing, before, after;
  };
  const Case cases[] = {
      {5, 1, 2},      {5, 9, 10},       {5, 10, 20},     {5, 90, 100},     {5, 99, 109},
      {5, 100, 200},  {5, 999, 1099},   {5, 1000, 1100},  // earth
      {20, 9, 10},    {20, 10, 11},     {20, 99, 100},   {20, 100, 110},   {20, 990, 1000},
      {20, 1000, 1100},                                   // universe
      {50, 9, 10},    {50, 99, 100},    {50, 100, 110},  {50, 999, 1009},  {50, 1000, 1100},  // god
  };
  AchiveWorld w;
  for (const Case& c : cases) {
    w.d().CountLv(c.thing).Set(c.before);
    w.d().Count(c.thing).Set(100 * c.before);
    EXPECT_EQ(Claim(w, ThingClaim(c.thing)), kAllowed) << c.thing << " " << c.before;
    EXPECT_EQ(w.d().CountLv(c.thing).Get(), c.after) << c.thing << " " << c.before;
  }
}

// God thing 21's breaks are not counted by play, but its claim works like any other.
TEST(AchiveClaims, ThingsNotYetUnlockedAndGodThing21StillClaim) {
  AchiveWorld w;
  ASSERT_EQ(w.d().thingStage.Get(), 1);
  w.d().GodThing21Count.Set(100);
  EXPECT_EQ(Claim(w, "RewardThingNumGodThing21"), kAllowed);
  EXPECT_EQ(w.d().GodThing21CountLv.Get(), 2);
}

// The title claims: stage 5 after a start leaves four titles to claim, then refuses.
TEST(AchiveClaims, RankTitlesUpToTheStage) {
  AchiveWorld w;
  w.d().thingStage.Set(5);
  w.Call("DestroyerLvDestoyerPowSetting");
  EXPECT_EQ(w.d().DestroyerLv.Get(), 4);
  for (int title = 1; title <= 4; ++title) {
    EXPECT_EQ(Claim(w, "RewardName"), kAllowed) << title;
    EXPECT_EQ(w.am().GemSpawnPosNum, 1);
  }
  EXPECT_EQ(w.d().DestroyerPow.Get(), 5);
  EXPECT_EQ(Claim(w, "RewardName"), kRefused);
  // Every title claimed: 57, refused for good.
  w.d().DestroyerLv.Set(56);
  w.d().DestroyerPow.Set(56);
  EXPECT_EQ(Claim(w, "RewardName"), kAllowed);
  EXPECT_EQ(w.d().DestroyerPow.Get(), 57);
  EXPECT_EQ(Claim(w, "RewardName"), kRefused);
}

// The set-up at every start: `DestroyerPow` lowered to the stage, `DestroyerLv` the stage - 1
// (a damaged stage at the lowest int stays there instead of wrapping to the highest).
TEST(AchiveClaims, RankTitleSetUpAtStart) {
  struct Case {
    std::int32_t stage, powBefore, pow, lv;
  };
  constexpr std::int32_t kLowest = std::numeric_limits<std::int32_t>::min();
  for (Case c : {Case{1, 1, 1, 0}, Case{5, 1, 1, 4}, Case{6, 9, 6, 5}, Case{57, 57, 57, 56},
                 Case{30, 12, 12, 29}, Case{kLowest, 1, kLowest, kLowest}}) {
    SCOPED_TRACE(c.stage);
    tbtest::PlayWorld w;
    w.keys().thingStage.Set(c.stage);
    w.keys().DestroyerPow.Set(c.powBefore);
    w.keys().DestroyerLv.Set(3);
    w.Start();
    EXPECT_EQ(w.keys().DestroyerPow.Get(), c.pow);
    EXPECT_EQ(w.keys().DestroyerLv.Get(), c.lv);
  }
}

// A stored `DestroyerPow` of 9 at stage 6: lowered to 6, and the title waits for the next stage.
TEST(AchiveClaims, LoweredTitleWaitsForTheNextStage) {
  tbtest::PlayWorld start;
  start.keys().thingStage.Set(6);
  start.keys().DestroyerPow.Set(9);
  start.Start();
  auto& am = *start.scene().FindComponent<AchiveManager>();
  start.Sounds();
  am.RewardName();
  EXPECT_EQ(start.d().DestroyerPow.Get(), 6);
  EXPECT_TRUE(start.Played(start.Sounds(), kNoCue));
}

// Damaged count levels: a goal past the 32-bit range is out of reach of any count, never a
// wrapped negative goal; the highest reachable level still claims, into the next level.
TEST(AchiveClaims, CountGoalsPastThe32BitRangeAreOutOfReach) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  AchiveWorld w;
  w.d().LumberCountLv.Set(21474837);  // 100 x it wraps to a negative 32-bit goal
  w.d().LumberCount.Set(kMax);
  EXPECT_EQ(Claim(w, "RewardThingNumLumber"), kRefused);
  w.d().LumberCountLv.Set(kMax);
  EXPECT_EQ(Claim(w, "RewardThingNumLumber"), kRefused);
  w.d().LumberCountLv.Set(21474836);
  EXPECT_EQ(Claim(w, "RewardThingNumLumber"), kAllowed);
  EXPECT_EQ(w.d().LumberCountLv.Get(), 21474936);
}

// ---- held claim buttons -------------------------------------------------------------------

namespace {

void Press(AchiveWorld& w, const std::string& button) {
  pf::Vec3 p = w.Object(button).WorldPosition();
  w.engine().PostPointerDown({p.x, p.y});
}
void Release(AchiveWorld& w, const std::string& button) {
  pf::Vec3 p = w.Object(button).WorldPosition();
  w.engine().PostPointerUp({p.x, p.y});
}

}  // namespace

// Held with three claims in reach: nothing for 0.2 s, then five claims in one repeat (three
// allowed, two refused), then five refusals every frame; the release's click claims once more.
TEST(AchiveClaimHolders, FiveClaimsPerRepeatWhileHeld) {
  for (const StatCase& s : kStats) {
    SCOPED_TRACE(s.claim);
    AchiveWorld w;
    (w.d().*s.level).Set(40);  // goals 10, 20, 30, 40 in reach
    (w.d().*s.goal).Set(2);
    w.Open();
    w.Sounds();
    Press(w, std::string(s.claim) + "Btn");
    w.Frame();   // the press
    w.Frame(11);
    EXPECT_EQ(w.Gems().size(), 0u) << "before 0.2 s";
    w.Frame();
    auto log = w.Sounds();
    EXPECT_EQ(w.Count(log, kGemCue), 3);
    EXPECT_EQ(w.Count(log, kNoCue), 2);
    EXPECT_EQ(w.Gems().size(), 3u);
    EXPECT_EQ((w.d().*s.goal).Get(), 5);
    for (int frame = 0; frame < 3; ++frame) {
      w.Frame();
      log = w.Sounds();
      EXPECT_EQ(w.Count(log, kNoCue), 5);
      EXPECT_EQ(w.Count(log, kGemCue), 0);
    }
    // Not stopped by the stop of held purchases.
    w.engine().CallOperation("PanelOnOffManager.AutoUpgradeBugFix");
    w.Frame();
    EXPECT_EQ(w.Count(w.Sounds(), kNoCue), 5);
    (w.d().*s.level).Set(50);
    Release(w, std::string(s.claim) + "Btn");
    w.Frame();  // the release stops the repeats; its click is one claim
    log = w.Sounds();
    EXPECT_EQ(w.Count(log, kGemCue), 1);
    EXPECT_EQ(w.Count(log, kNoCue), 0);
    w.Frame(3);
    EXPECT_EQ(w.Sounds().size(), 0u);
  }
}

// A press released within 0.2 s ends before the first repeat: only its click claims.
TEST(AchiveClaimHolders, ShortPressClaimsOnlyByItsClick) {
  AchiveWorld w;
  w.d().addPowerLvLong.Set(1000);
  w.Open();
  Press(w, "RewardPowerBtn");
  w.Frame(5);
  Release(w, "RewardPowerBtn");
  w.Frame(30);
  EXPECT_EQ(w.d().AchivePowerLvLong.Get(), 2);
}

// Closing the panel under a held button ends the press when the panel hides: the repeats stop.
TEST(AchiveClaimHolders, ClosingThePanelEndsTheHold) {
  AchiveWorld w;
  w.d().handHpLvLong.Set(100000);
  w.Open();
  Press(w, "RewardHandHPBtn");
  w.Frame(13);
  const double reached = w.d().AchiveHandHpLvLong.Get();
  EXPECT_EQ(reached, 6);
  w.Call("AchivePanelOff");
  w.Frame(10);
  EXPECT_EQ(w.d().AchiveHandHpLvLong.Get(), reached) << "hidden before the frame's repeat";
}
