// Broken parts on the play screen: the pair of the selected thing, the halves each spawner
// takes, where the parts start, how they fly and when they go; the crack overlay's sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Physics.h"
#include "platform/Ui.h"
#include "play/BrokenMove.h"
#include "play/BrokenMoveRight.h"
#include "cloud/BugFixManager.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

constexpr int kDiamond = 10;
constexpr int kUniThing07 = 20;
constexpr int kAsteroid = 23, kPlanet = 24, kStar = 25, kBlackHole = 26;
constexpr int kGodThing01 = 27;

// Selects thing `n` alone (0 the gold bar) at level `lv`.
void Select(PlayWorld& w, int n, int lv) {
  for (int t = 0; t <= tb::kThingCount; ++t) w.keys().Is(t).Set(t == n ? 1 : 0);
  w.keys().Lv(n).Set(lv);
  w.keys().ThingLv.Set(lv);
}

// Live broken parts in the order they were made.
std::vector<pf::Object*> Parts(PlayWorld& w) {
  std::vector<pf::Object*> parts;
  for (pf::Object* o : w.scene().objects())
    if (o && o->Get<tb::BrokenMove>()) parts.push_back(o);
  return parts;
}
bool IsRight(pf::Object* part) { return part->Get<tb::BrokenMoveRight>() != nullptr; }

// A started play screen on background `bg` whose next tap breaks the selected thing.
void Breakable(PlayWorld& w, int bg, int thing, int lv) {
  w.keys().BgLv.Set(bg);
  Select(w, thing, lv);
  w.Start();
  w.keys().MaxHp(thing).Set(1);  // after the scene start's stats by level
  w.Frame();
}

TEST(BrokenParts, ABreakBurstsTheThingIntoTwoHalvesThatFlyApartAndFall) {
  PlayWorld w;
  Breakable(w, 1, 2, 1);  // lumber, one piece
  w.Tap();
  auto parts = Parts(w);
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_TRUE(IsRight(parts[0]));
  EXPECT_FALSE(IsRight(parts[1]));
  EXPECT_EQ(parts[0]->parent(), w.cs().BrokenPosRight);
  EXPECT_EQ(parts[1]->parent(), w.cs().BrokenPosLeft);
  EXPECT_TRUE(pf::SamePosition(parts[0]->WorldPosition(), w.cs().BrokenPosRight->WorldPosition()));
  EXPECT_LE(parts[0]->localRotation(), 0);
  EXPECT_GT(parts[0]->localRotation(), -360);
  EXPECT_GE(parts[1]->localRotation(), 0);
  EXPECT_LT(parts[1]->localRotation(), 360);
  for (pf::Object* p : parts) {
    EXPECT_TRUE(p->name() == "Lumber01" || p->name() == "Lumber02");
    EXPECT_TRUE(p->ActiveInHierarchy());
    EXPECT_FALSE(p->acceptsTaps());  // parts never catch a tap
    EXPECT_EQ(p->Get<pf::Image>()->sprite(), "broken_" + p->name());
  }
  // Follow the right half by id until it is gone.
  const std::uint64_t rightId = parts[0]->id(), leftId = parts[1]->id();
  const pf::Vec3 start = parts[0]->WorldPosition(), leftStart = parts[1]->WorldPosition();
  float highest = start.y, lowest = start.y;
  int frames = 0;
  for (; frames < 600 && w.scene().ById(rightId); ++frames) {
    pf::Object* right = w.scene().ById(rightId);
    highest = std::max(highest, right->WorldPosition().y);
    lowest = std::min(lowest, right->WorldPosition().y);
    if (frames == 20) {
      EXPECT_GT(right->WorldPosition().x, start.x);  // apart
      EXPECT_LT(w.scene().ById(leftId)->WorldPosition().x, leftStart.x);
    }
    w.Frame();
  }
  EXPECT_GT(highest, start.y + 50);  // up first
  EXPECT_LT(lowest, -400);           // then down below the play area
  // The catcher takes them long before their 10 s are up.
  EXPECT_LT(frames, 300);
  w.Frame(20);
  EXPECT_TRUE(Parts(w).empty());
  EXPECT_EQ(w.keys().brokenPartsRemainTime.Get(), 10);
}

TEST(BrokenParts, ThePairFollowsTheSelectedThing) {
  PlayWorld w;
  w.keys().BgLv.Set(3);
  Select(w, kGodThing01, 2);
  w.Start();
  EXPECT_EQ(w.cs().BrokenParts01->name(), "DorvikShoseBig01");
  EXPECT_EQ(w.cs().BrokenParts02->name(), "DorvikShoseBig02");
  // Gold-bar mode on the land of god keeps the last pair; its parts still empty the gauge.
  Select(w, 0, 1);
  w.keys().goldBarHp.Set(0.5f);
  w.Frame();
  EXPECT_EQ(w.cs().BrokenParts01->name(), "DorvikShoseBig01");
  w.cs().BrokenLeft();
  EXPECT_EQ(Parts(w)[0]->name().rfind("DorvikShoseBig", 0), 0u);
  w.Frame();
  EXPECT_EQ(w.keys().goldBarHp.Get(), 0.0f);
  // On the earth background the gold bar has its own pair.
  w.keys().BgLv.Set(1);
  w.Frame();
  EXPECT_EQ(w.cs().BrokenParts02->name(), "GoldBar02");
}

TEST(BrokenParts, DiamondAndSpaceBackgroundFixTheHalves) {
  {
    SCOPED_TRACE("diamond, three pieces");
    PlayWorld w;
    Breakable(w, 1, kDiamond, 3);
    w.Tap();
    auto parts = Parts(w);
    ASSERT_EQ(parts.size(), 6u);
    for (pf::Object* p : parts) EXPECT_EQ(p->name(), IsRight(p) ? "Diamond02" : "Diamond01");
  }
  {
    SCOPED_TRACE("space: the first pair only");
    PlayWorld w;
    Breakable(w, 2, kUniThing07, 3);  // three pairs of the universe marble at its third step
    std::vector<std::string> later;
    for (int round = 0; round < 8; ++round) {
      w.cs().BrokenRight();
      w.cs().BrokenLeft();
      w.cs().BrokenRight2();
    }
    auto parts = Parts(w);
    ASSERT_EQ(parts.size(), 24u);
    for (std::size_t i = 0; i < parts.size(); i += 3) {
      EXPECT_EQ(parts[i]->name(), "Marble0302");
      EXPECT_EQ(parts[i + 1]->name(), "Marble0301");
      later.push_back(parts[i + 2]->name());
    }
    // The second spawner draws: both halves turn up in eight draws (seeded).
    EXPECT_NE(std::find(later.begin(), later.end(), "Marble0301"), later.end());
    EXPECT_NE(std::find(later.begin(), later.end(), "Marble0302"), later.end());
  }
}

TEST(BrokenParts, TheFirstPairStartsAtThePlanetsAnchorsWithoutATurn) {
  struct Case {
    int thing, lv, zoom, challenge;
    const char* right;  // the first right spawner's anchor; the left one is its twin
  };
  const Case cases[] = {
      {kAsteroid, 2, 1, 0, "PlanetBrokenPosRight"},
      {kStar, 1, 1, 1, "PlanetChallangeBrokenPosRight"},
      {kPlanet, 4, 0, 0, "EarthZoominBrokenPosRight"},
      {kPlanet, 4, 0, 1, "EarthZoominBrokenPosRight"},
      {kPlanet, 3, 0, 1, "PlanetZoominBrokenPosRight"},
      {kStar, 2, 0, 1, "SunZoominBrokenPosRight"},
      {kAsteroid, 1, 0, 0, "PlanetZoominBrokenPosRight"},
      {kBlackHole, 1, 0, 1, "PlanetZoominChallangeBrokenPosRight"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    PlayWorld w;
    w.keys().BgLv.Set(2);
    Select(w, c.thing, c.lv);
    w.keys().isPlanet.Set(1);
    w.keys().zoomOut.Set(c.zoom);
    w.Start();
    // Keep the view the case asks for (the zoom view sets it at the scene start), and the
    // challenge (the scene start drops one left running).
    w.keys().zoomOut.Set(c.zoom);
    w.keys().isChallange.Set(c.challenge);
    w.cs().BrokenParts01 = w.cs().BrokenParts02 = w.cs().BrokenPartTemplates.at("SunZoomin0101");
    w.cs().BrokenRight();
    w.cs().BrokenLeft();
    w.cs().BrokenRight2();  // the other spawners keep their own anchors and turn
    auto parts = Parts(w);
    ASSERT_EQ(parts.size(), 3u);
    std::string left = std::string(c.right).substr(0, std::string(c.right).size() - 5) + "Left";
    EXPECT_EQ(parts[0]->parent()->name(), c.right);
    EXPECT_EQ(parts[1]->parent()->name(), left);
    EXPECT_EQ(parts[0]->localRotation(), 0);
    EXPECT_EQ(parts[1]->localRotation(), 0);
    EXPECT_EQ(parts[2]->parent(), c.challenge ? w.cs().ChallangeBrokenPosRight2 : w.cs().BrokenPosRight2);
    // Thrown sideways: no lift, out to each side.
    w.Frame(2);
    pf::Vec2 vr = parts[0]->Get<pf::Body>()->velocity(), vl = parts[1]->Get<pf::Body>()->velocity();
    EXPECT_GT(vr.x, 0);
    EXPECT_LT(vl.x, 0);
    EXPECT_NEAR(vr.y, 0, 1e-3);
  }
}

TEST(BrokenParts, OptionOffAndOddFlags) {
  {
    SCOPED_TRACE("option off: no parts at all");
    PlayWorld w;
    w.keys().isBrokenPartsRemain.Set(0);
    Breakable(w, 1, 2, 5);
    w.Tap();
    EXPECT_TRUE(Parts(w).empty());
    EXPECT_EQ(w.keys().ThingCount.Get(), 5);  // the break still counts
  }
  {
    SCOPED_TRACE("an odd challenge flag leaves the part where its template is");
    PlayWorld w;
    Breakable(w, 1, 2, 1);
    w.keys().isChallange.Set(2);
    w.cs().BrokenRight3();
    auto parts = Parts(w);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0]->parent(), w.cs().BrokenParts01->parent());
    EXPECT_EQ(parts[0]->localRotation(), 0);
  }
  {
    SCOPED_TRACE("option minimum: gone after 2 s");
    PlayWorld w;
    w.keys().isBrokenPartsRemain.Set(1);
    Breakable(w, 2, 15, 2);  // a light universe thing on the space background
    w.Tap();
    EXPECT_EQ(Parts(w).size(), 2u);
    w.Frame(119);
    EXPECT_EQ(Parts(w).size(), 2u);
    w.Frame(2);
    EXPECT_TRUE(Parts(w).empty());
  }
}

// ---- crack overlay -------------------------------------------------------------------------

TEST(CrackOverlay, FollowsTheHpBarByView) {
  PlayWorld w;
  w.keys().BgLv.Set(2);
  Select(w, kPlanet, 2);
  w.Start();
  w.keys().MaxHp(kPlanet).Set(1000);
  w.keys().MaxHp(kBlackHole).Set(1000);
  w.cs().HpSlider->SetMax(1000);  // as the next tap would set it
  w.Frame();
  auto sprite = [&] { return w.cs().PlanetCrack->sprite(); };
  EXPECT_EQ(sprite(), "empty");
  w.cs().HpSlider->SetValue(20);
  w.Frame();
  EXPECT_EQ(sprite(), "zoomin02");
  w.keys().zoomOut.Set(1);
  w.cs().HpSlider->SetValue(350);
  w.Frame();
  EXPECT_EQ(sprite(), "zoomout30");
  // A broken black hole zoomed out shows its last crack.
  Select(w, kBlackHole, 1);
  w.keys().thingCondition.Set(2);
  w.Frame();
  EXPECT_EQ(sprite(), "blackhallcrack90");
  // Off the planets the overlay is blank.
  Select(w, 3, 1);
  w.Frame();
  EXPECT_EQ(sprite(), "empty");
}

TEST(CrackOverlay, GoldBarModeShowsTheSnapshotsCrackOnTheAsteroidsScale) {
  PlayWorld w;
  Select(w, 0, 1);
  w.keys().isPlanet.Set(1);  // gold-bar mode begun on a planet thing
  w.keys().savedThingHp.Set(0.11f * 3e11f);
  w.keys().SavedMaxHpOf(kPlanet).Set(1e13);  // the saved planet's own maximum is not used
  w.Load();
  // The gold bar's selection as the case has it: the start's repairs would end it.
  w.scene().FindComponent<tb::BugFixManager>()->SetEnabled(false);
  w.Frame();
  for (float hp : {0.0f, 5.0f, 10.0f}) {
    w.cs().HpSlider->SetValue(hp);
    w.Frame();
    EXPECT_EQ(w.cs().PlanetCrack->sprite(), "zoomin10");
  }
  w.keys().savedThingHp.Set(0);
  w.Frame();
  EXPECT_EQ(w.cs().PlanetCrack->sprite(), "empty");
}

}  // namespace
