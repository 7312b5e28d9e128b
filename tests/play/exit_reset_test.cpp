// The exit panel, leaving the game, the full reset and the payments of flying objects.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "play/RemovalPayment.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

// Records what reaches the durable store: the writes, and the gold held at each checkpoint.
struct RecordingBackend : pf::StoreBackend {
  std::optional<std::string> gold;  // the last gold text written
  std::vector<std::optional<std::string>> goldAtCheckpoint;
  void Write(const std::vector<Change>& changes, bool deleteAllFirst) override {
    if (deleteAllFirst) gold.reset();
    for (auto& c : changes)
      if (c.key == "gold") gold = c.entry ? std::optional(c.entry->text) : std::nullopt;
  }
  void Checkpoint() override { goldAtCheckpoint.push_back(gold); }
};

// A flying object that pays 7 gold when it is removed.
struct PayingObject : pf::Component, tb::RemovalPayment {
  void OnDestroy() override { SettleNow(); }
  void Pay() override {
    auto& gold = tb::DataCtrl::dataCtrl->gold;
    gold.Set(gold.Get() + 7);
  }
};

PayingObject* LaunchPayingObject(PlayWorld& w) {
  return w.scene().Create("Flying", w.cs().GoldSpawnPos)->Add<PayingObject>();
}

}  // namespace

TEST(ExitPanel, BackKeyOpensItAgainWhileOpen) {
  PlayWorld w;
  w.Start();
  w.Sounds();
  w.engine().PostBack();
  w.Frame();
  EXPECT_TRUE(w.cs().ExitPanel->activeSelf());
  EXPECT_TRUE(w.Played(w.Sounds(), "btnClick02Effect play"));
  w.engine().PostBack();
  w.Frame();
  EXPECT_TRUE(w.cs().ExitPanel->activeSelf());
  EXPECT_TRUE(w.Played(w.Sounds(), "btnClick02Effect play"));
  // Nothing pauses: auto breaking's taps still land.
  w.Tap();
  EXPECT_EQ(w.d().gold.Get(), 1);
}

TEST(ExitPanel, CancelClosesItWithACheer) {
  PlayWorld w;
  w.Start();
  w.cs().ExitPanelOn();
  w.Sounds();
  pf::Object* cancel = w.scene().Find("CancleExitBtn");
  pf::Vec3 p = cancel->WorldPosition();
  w.engine().PostPointerDown({p.x, p.y});
  w.engine().PostPointerUp({p.x, p.y});
  w.Frame();
  EXPECT_FALSE(w.cs().ExitPanel->activeSelf());
  EXPECT_TRUE(w.Played(w.Sounds(), "btnCheerEffect play"));
  EXPECT_FALSE(w.engine().app().quitRequested());
  EXPECT_EQ(w.d().gold.Get(), 0);  // the panel's button took the tap
}

// Leaving saves the store, with the payments of objects still flying, then quits.
TEST(ExitPanel, ExitSavesWithTheFlyingPaymentsAndQuits) {
  auto backend = std::make_unique<RecordingBackend>();
  RecordingBackend* rec = backend.get();
  PlayWorld w(std::make_unique<pf::Store>(std::move(backend),
                                          std::vector<std::pair<std::string, pf::StoreEntry>>{}));
  w.Start();
  w.d().gold.Set(100);
  PayingObject* flying = LaunchPayingObject(w);
  w.cs().ExitPanelOn();
  w.Sounds();
  w.engine().CallOperation("ClickScreen.ExitGame");
  EXPECT_FALSE(w.cs().ExitPanel->activeSelf());
  EXPECT_TRUE(w.engine().app().quitRequested());
  EXPECT_TRUE(w.Played(w.Sounds(), "btnClick02Effect play"));
  ASSERT_EQ(rec->goldAtCheckpoint.size(), 1u);
  EXPECT_EQ(rec->goldAtCheckpoint[0], "107");
  // The removal when the program ends pays no second time.
  EXPECT_TRUE(flying->settled());
  flying->object().Destroy();
  w.Frame();
  EXPECT_EQ(w.d().gold.Get(), 107);
}

TEST(FullReset, LeavesOnlyItsOwnKeysAndLoadsTheTitle) {
  PlayWorld w;
  w.Start();
  w.d().gold.Set(12345);
  w.d().thingStage.Set(30);
  w.d().isChallange.Set(1);
  w.d().BuffPower.Set(5);
  w.d().buffPowerTime.Set(20);
  w.d().buffAutoKind.Set(4);
  w.d().buffAutoTime.Set(999);
  w.d().isBGM.Set(0);  // the idle music starts whatever the music option says
  w.d().maxHandHp.Set(777);
  w.cs().ChallangeBGImage->SetActive(true);
  LaunchPayingObject(w);
  w.Frame();
  w.Sounds();
  w.engine().CallOperation("ClickScreen.Reset");

  EXPECT_EQ(w.scene().name(), "Title");
  EXPECT_EQ(w.store().Keys(), (std::vector<std::string>{"BuffPower", "buffAutoKind",
                                                        "buffAutoTime", "buffPowerTime",
                                                        "isChallange", "maxHandHp"}));
  EXPECT_EQ(w.keys().maxHandHp.Get(), 100);
  EXPECT_EQ(w.keys().isChallange.Get(), 0);
  EXPECT_EQ(w.keys().BuffPower.Get(), 1);
  EXPECT_EQ(w.keys().buffPowerTime.Get(), 0);
  EXPECT_EQ(w.keys().buffAutoKind.Get(), 0);
  EXPECT_EQ(w.keys().buffAutoTime.Get(), 0);
  auto sounds = w.Sounds();
  EXPECT_TRUE(w.Played(sounds, "audioIdle play"));
  EXPECT_TRUE(w.Played(sounds, "audioFever stop"));
  EXPECT_TRUE(w.Played(sounds, "audioChallange stop"));
}

// After a reset every key reads its default again: a play scene started afterwards is a
// fresh game.
TEST(FullReset, NextPlayIsAFreshGame) {
  PlayWorld w;
  w.Start();
  w.d().gold.Set(999);
  w.d().criticalPowerCostLong.Set(5e9);
  w.engine().CallOperation("ClickScreen.Reset");
  w.Start();
  EXPECT_EQ(w.d().gold.Get(), 0);
  EXPECT_EQ(w.d().criticalPowerCostLong.Get(), 1000);
  EXPECT_EQ(w.cs().playerCondition, 1);
}
