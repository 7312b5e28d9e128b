// The mode snapshot of the challenge and of the gold-bar mode: what a mode saves at its start
// and gives back at its end, called by name as the modes and the repairs call it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modes/ChallangeMananger.h"
#include "modes/GoldBarManager.h"
#include "state/Things.h"
#include "tests/play/PlayWorld.h"

namespace {

using tbtest::PlayWorld;

constexpr const char* kChallenge = "ChallangeMananger";
constexpr const char* kGoldBar = "GoldBarManager";

struct SnapshotWorld : PlayWorld {
  SnapshotWorld() {
    Start();
    cs().HpSlider->SetMax(1e30f);  // room for any HP bar value below
  }
  void Call(const std::string& cls, const std::string& op) {
    ASSERT_TRUE(engine().CallOperation(cls + "." + op)) << cls << "." << op;
  }
  // Only thing `n` flagged (0 the gold bar), with its break count.
  void SelectOnly(int n, int count) {
    PlayWorld::SelectOnly(n);
    d().Count(n).Set(count);
  }
  void SetGauges(float hand, float fever, float hp) {
    cs().HandHpSlider->SetValue(hand);
    cs().FeverSlider->SetValue(fever);
    cs().HpSlider->SetValue(hp);
  }
  void SetValues(int lv, int damage, float maxHp, double reward) {
    d().ThingLv.Set(lv);
    d().damage.Set(damage);
    d().maxHp.Set(maxHp);
    d().reward.Set(reward);
  }
  void ExpectValues(int lv, int damage, float maxHp, double reward) {
    EXPECT_EQ(d().ThingLv.Get(), lv);
    EXPECT_EQ(d().damage.Get(), damage);
    EXPECT_EQ(d().maxHp.Get(), maxHp);
    EXPECT_EQ(d().reward.Get(), reward);
  }
  // A mode's start and end as their call sequences run them, with everything the mode
  // itself changes in between overwritten.
  void Start(const std::string& cls) {
    Call(cls, "SaveThingKind");
    Call(cls, "SavedThingDatasLight");
    Call(cls, "LvAllZeo");
  }
  void End(const std::string& cls) {
    SetGauges(1, 2, 3);
    SetValues(-5, -6, -7, -8);
    d().isGoldBar.Set(1);
    Call(cls, "LvAllZeo");
    Call(cls, "LoadThingKind");
    Call(cls, "LoadThingDatasLight");
    Call(cls, "ThingCountSetting");
  }
  using PlayWorld::Start;
};

// For every thing: a challenge gives back the thing by its Korean name, its four values and
// the three gauges; its start fills the hand, empties fever and the HP bar and clears the
// stored fever flag, but leaves the gold bar's flag.
TEST(ModeSnapshot, ChallengeRoundTripForEveryThing) {
  SnapshotWorld w;
  auto& d = w.d();
  for (int n = 1; n <= tb::kThingCount; ++n) {
    SCOPED_TRACE(n);
    w.SelectOnly(n, 1000 + n);
    d.maxHandHp.Set(150);
    w.cs().HandHpSlider->SetMax(150);
    w.SetGauges(42.5f, 77, 250.5f);
    w.SetValues(n, 10 * n, 1.5e10f * static_cast<float>(n), 1e20 * n);
    d.isFever.Set(1);
    w.Start(kChallenge);
    EXPECT_EQ(d.savedThingKind.Get(), tb::kThings[n].korean);
    EXPECT_EQ(w.FlaggedCount(), 0);
    EXPECT_EQ(w.cs().HandHpSlider->value(), 150);
    EXPECT_EQ(w.cs().FeverSlider->value(), 0);
    EXPECT_EQ(w.cs().HpSlider->value(), 0);
    EXPECT_EQ(d.isFever.Get(), 0);

    d.ThingCount.Set(-1);
    w.End(kChallenge);
    EXPECT_EQ(d.Is(n).Get(), 1);
    EXPECT_EQ(d.isGoldBar.Get(), 1);  // the challenge's copy leaves the gold bar's flag
    EXPECT_EQ(w.FlaggedCount(), 2);
    EXPECT_EQ(d.ThingCount.Get(), 1000 + n);
    EXPECT_EQ(w.cs().HandHpSlider->value(), 42.5f);
    EXPECT_EQ(w.cs().FeverSlider->value(), 77);
    EXPECT_EQ(w.cs().HpSlider->value(), 250.5f);
    w.ExpectValues(n, 10 * n, 1.5e10f * static_cast<float>(n), 1e20 * n);
  }
}

// The gold-bar mode keeps the HP bar alone: the hand-HP and fever gauges and their keys stay
// as they are; its start and end clear the gold bar's flag too.
TEST(ModeSnapshot, GoldBarRoundTripForEveryThing) {
  SnapshotWorld w;
  auto& d = w.d();
  d.savedHandHp.Set(11);
  d.savedFeverHp.Set(22);
  for (int n = 1; n <= tb::kThingCount; ++n) {
    SCOPED_TRACE(n);
    w.SelectOnly(n, 2000 + n);
    w.SetGauges(42.5f, 77, 250.5f);
    w.SetValues(n, 3 * n, 123.25f, 5e15);
    d.isFever.Set(1);
    w.Start(kGoldBar);
    EXPECT_EQ(d.savedThingKind.Get(), tb::kThings[n].korean);
    EXPECT_EQ(d.savedThingHp.Get(), 250.5f);
    EXPECT_EQ(w.FlaggedCount(), 0);
    EXPECT_EQ(w.cs().HpSlider->value(), 0);
    EXPECT_EQ(w.cs().HandHpSlider->value(), 42.5f);
    EXPECT_EQ(w.cs().FeverSlider->value(), 77);
    EXPECT_EQ(d.isFever.Get(), 1);

    w.End(kGoldBar);
    EXPECT_EQ(d.Is(n).Get(), 1);
    EXPECT_EQ(w.FlaggedCount(), 1);
    EXPECT_EQ(d.ThingCount.Get(), 2000 + n);
    EXPECT_EQ(w.cs().HpSlider->value(), 250.5f);
    EXPECT_EQ(w.cs().HandHpSlider->value(), 1);  // as End left them
    EXPECT_EQ(w.cs().FeverSlider->value(), 2);
    w.ExpectValues(n, 3 * n, 123.25f, 5e15);
  }
  EXPECT_EQ(d.savedHandHp.Get(), 11);
  EXPECT_EQ(d.savedFeverHp.Get(), 22);
}

// Which flag counts: exactly 1, the lower thing number first, the gold bar only for the
// gold-bar copy; with none flagged the saved kind and the break count stay.
TEST(ModeSnapshot, WhichFlagCounts) {
  SnapshotWorld w;
  auto& d = w.d();
  w.SelectOnly(30, 7);
  d.Is(41).Set(1);
  d.GodThing15Count.Set(8);
  d.isGoldBar.Set(1);
  d.goldBarCount.Set(9);
  w.Call(kChallenge, "SaveThingKind");
  EXPECT_EQ(d.savedThingKind.Get(), "점프신의 혀");
  w.Call(kGoldBar, "SaveThingKind");  // the gold bar has no kind: the thing's is saved
  EXPECT_EQ(d.savedThingKind.Get(), "점프신의 혀");
  w.Call(kChallenge, "ThingCountSetting");
  EXPECT_EQ(d.ThingCount.Get(), 7);
  w.Call(kGoldBar, "ThingCountSetting");
  EXPECT_EQ(d.ThingCount.Get(), 9);

  d.isGoldBar.Set(2);
  d.isGodThing04.Set(2);
  w.Call(kGoldBar, "ThingCountSetting");
  EXPECT_EQ(d.ThingCount.Get(), 8);  // 2 is not selected: thing 41 is the first
  w.Call(kChallenge, "LvAllZeo");
  EXPECT_EQ(d.isGoldBar.Get(), 2);
  d.isGoldBar.Set(1);
  w.Call(kGoldBar, "LvAllZeo");
  EXPECT_EQ(w.FlaggedCount(), 0);

  d.savedThingKind.Set("벽돌");
  d.ThingCount.Set(55);
  w.Call(kChallenge, "SaveThingKind");
  w.Call(kGoldBar, "ThingCountSetting");
  EXPECT_EQ(d.savedThingKind.Get(), "벽돌");
  EXPECT_EQ(d.ThingCount.Get(), 55);
}

// A saved kind is compared character for character: a name that matches no thing selects
// nothing, and an absent one restores the first thing.
TEST(ModeSnapshot, SavedKindMatchesExactly) {
  SnapshotWorld w;
  auto& d = w.d();
  for (const char* kind : {"헤라클레스의 활 ", "zelkovind", "ZELKOVIND", "", "Wooden Chopstick",
                           "골드바"}) {
    SCOPED_TRACE(kind);
    w.SelectOnly(5, 1);
    d.savedThingKind.Set(kind);
    d.ThingCount.Set(66);
    w.Call(kChallenge, "LvAllZeo");
    w.Call(kChallenge, "LoadThingKind");
    w.Call(kChallenge, "ThingCountSetting");
    EXPECT_EQ(w.FlaggedCount(), 0);
    EXPECT_EQ(d.ThingCount.Get(), 66);
  }
  for (int n : {41, 56}) {
    d.savedThingKind.Set(tb::kThings[n].korean);
    w.Call(kGoldBar, "LvAllZeo");
    w.Call(kGoldBar, "LoadThingKind");
    EXPECT_EQ(d.Is(n).Get(), 1) << n;
    EXPECT_EQ(w.FlaggedCount(), 1) << n;
  }
}

// Before any save the snapshot's keys read their defaults: the first thing, a full hand of
// 100, empty fever and HP bar.
TEST(ModeSnapshot, AbsentKeysRestoreTheFirstThing) {
  SnapshotWorld w;
  ASSERT_FALSE(w.d().savedThingKind.Present());
  w.SelectOnly(5, 1);
  w.SetGauges(10, 20, 30);
  w.Call(kChallenge, "LvAllZeo");
  w.Call(kChallenge, "LoadThingKind");
  EXPECT_EQ(w.d().isChopstick.Get(), 1);
  EXPECT_EQ(w.FlaggedCount(), 1);
  EXPECT_EQ(w.cs().HandHpSlider->value(), 100);
  EXPECT_EQ(w.cs().FeverSlider->value(), 0);
  EXPECT_EQ(w.cs().HpSlider->value(), 0);
}

// `maxHp` is stored widened to a double (in the stored text's 15 digits) and comes back as
// the same single-precision value.
TEST(ModeSnapshot, MaxHpComesBackExactly) {
  SnapshotWorld w;
  auto& d = w.d();
  for (float hp : {10.0f, 0.1f, 16777217.0f, 3.4028235e38f, 1.1754944e-38f, 123456.789f,
                   static_cast<float>(5e15), -0.0f}) {
    SCOPED_TRACE(hp);
    w.SetValues(1, 1, hp, 1);
    w.Call(kGoldBar, "SavedThingDatasLight");
    EXPECT_NEAR(d.SavedMaxHp.Get(), hp, std::abs(hp) * 1e-14);
    d.maxHp.Set(0.5f);
    w.Call(kChallenge, "LoadThingDatasLight");
    EXPECT_EQ(d.maxHp.Get(), hp);
  }
}

// The full copies: all 224 keys of the 56 things into their saved twins and back, the gold
// bar's keys and the snapshot's keys untouched.
TEST(ModeSnapshot, FullCopiesOfAllThings) {
  SnapshotWorld w;
  auto& d = w.d();
  auto fill = [&d](int base) {
    for (int n = 1; n <= tb::kThingCount; ++n) {
      d.Lv(n).Set(base + n);
      d.MaxHp(n).Set(base * 1000.0 + n);
      d.Damage(n).Set(base + 2 * n);
      d.Reward(n).Set(base * 1e4 + n);
    }
  };
  fill(100);
  d.goldBarLv.Set(4);
  d.SavedThingLv.Set(31);
  w.Call(kChallenge, "SavedThingDatas");
  EXPECT_EQ(d.savedChopstickLv.Get(), 101);
  EXPECT_EQ(d.savedchopstickMaxHp.Get(), 100001);
  EXPECT_EQ(d.savedChopstickDamage.Get(), 102);
  EXPECT_EQ(d.savedchopstickReward.Get(), 1000001);
  fill(300);
  w.Call(kGoldBar, "LoadThingDatas");
  for (int n = 1; n <= tb::kThingCount; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(d.Lv(n).Get(), 100 + n);
    EXPECT_EQ(d.MaxHp(n).Get(), 100000.0 + n);
    EXPECT_EQ(d.Damage(n).Get(), 100 + 2 * n);
    EXPECT_EQ(d.Reward(n).Get(), 1e6 + n);
  }
  EXPECT_EQ(d.goldBarLv.Get(), 4);
  EXPECT_EQ(d.SavedThingLv.Get(), 31);
}

// Through a whole gold-bar mode on thing 30: the player's thing comes back with its HP bar
// and its break count, and the gold bar's flag is cleared.
TEST(ModeSnapshot, GoldBarModeOnThing30) {
  SnapshotWorld w;
  auto& d = w.d();
  w.SelectOnly(30, 12);
  d.ThingCount.Set(12);
  w.Frame();  // the stat copy writes ThingCount back into the thing's count
  w.cs().HpSlider->SetValue(250.5f);
  w.Start(kGoldBar);
  d.isGoldBar.Set(1);  // the gold bar stands in
  d.ThingCount.Set(3);
  w.Frame();
  w.End(kGoldBar);
  EXPECT_EQ(d.isGodThing04.Get(), 1);
  EXPECT_EQ(d.isGoldBar.Get(), 0);
  EXPECT_EQ(w.cs().HpSlider->value(), 250.5f);
  EXPECT_EQ(d.ThingCount.Get(), d.GodThing04Count.Get());
  EXPECT_EQ(d.GodThing04Count.Get(), 12);
}

// Both components register the eight operations under their own names.
TEST(ModeSnapshot, OperationsUnderBothNames) {
  SnapshotWorld w;
  for (const char* cls : {kChallenge, kGoldBar})
    for (const char* op : {"SaveThingKind", "SavedThingDatasLight", "LvAllZeo", "LoadThingKind",
                           "LoadThingDatasLight", "ThingCountSetting", "SavedThingDatas",
                           "LoadThingDatas"})
      EXPECT_TRUE(w.engine().CallOperation(std::string(cls) + "." + op)) << cls << "." << op;
  EXPECT_NE(tb::GoldBarManager::goldBarManager, nullptr);
  EXPECT_EQ(tb::GoldBarManager::goldBarManager->HpSlider, w.cs().HpSlider);
  EXPECT_EQ(tb::ChallangeMananger::challangeManager->HandHpSlider, w.cs().HandHpSlider);
  EXPECT_EQ(tb::ChallangeMananger::challangeManager->FeverSlider, w.cs().FeverSlider);
}

}  // namespace
