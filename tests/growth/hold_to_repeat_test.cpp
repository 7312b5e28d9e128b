// The hold-to-repeat buttons of the hand-upgrade panel, pressed and released as a finger does:
// nothing before the first delay, one purchase a frame (every 0.1 s for the destroy delay), a
// short tap buying one level, the first refusal stopping all six, the press ended when the
// panel closes, the refusal cue repeating at a stat's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "growth/AddPower.h"
#include "growth/CriticalPercentageBtnClickContinue.h"
#include "growth/CriticalPowerBtnClickContinue.h"
#include "growth/HandHpBtnClickContinue.h"
#include "growth/HandHpRestoreBtnClickContinue.h"
#include "growth/HoldToRepeat.h"
#include "growth/SpeedUpgradeBtnClickContinue.h"
#include "tests/growth/MenuWorld.h"

namespace {

using tbtest::MenuWorld;

constexpr int kFirstDelayFrames = 12;  // 0.2 s

// The six hold components by their static instances, in the order `AutoUpgradeBugFix` stops
// them.
std::vector<tb::HoldToRepeat*> Holds() {
  return {tb::AddPower::addPower,
          tb::HandHpBtnClickContinue::handHpBtnClickContinue,
          tb::HandHpRestoreBtnClickContinue::handHpRestoreBtnClickContinue,
          tb::CriticalPowerBtnClickContinue::criticalPowerBtnClickContinue,
          tb::CriticalPercentageBtnClickContinue::criticalPercentageBtnClickContinue,
          tb::SpeedUpgradeBtnClickContinue::speedUpgradeBtnClickContinue};
}

bool Repeating(tb::HoldToRepeat* hold) { return hold->IsInvoking(hold->timerName()); }

struct HeldButton {
  const char* button;
  std::function<std::int64_t(tb::StateKeys&)> level;
};

std::vector<HeldButton> GoldButtons() {
  return {
      {"AddPowerBtn", [](tb::StateKeys& k) { return k.addPowerLvLong.Get(); }},
      {"CriticalPowerUpgradeBtn", [](tb::StateKeys& k) { return k.criticalPowerLvLong.Get(); }},
      {"CriticalPercentageUpgradeBtn",
       [](tb::StateKeys& k) { return k.criticalPercentageLv.Get(); }},
      {"HandHpUpgradeBtn", [](tb::StateKeys& k) { return k.handHpLvLong.Get(); }},
      {"HandHpRestoreUpgradeBtn", [](tb::StateKeys& k) { return k.handHpRestorLvLong.Get(); }},
  };
}

void Rich(tb::StateKeys& k) { k.gold.Set(1e15); }

// Pressed in frame 1, the first purchase comes 0.2 s later, then one a frame, each a whole
// purchase with its cue (and the power's label pop); the release buys nothing more.
TEST(HoldToRepeat, NothingBeforeTheFirstDelayThenOneLevelAFrame) {
  for (const HeldButton& b : GoldButtons()) {
    SCOPED_TRACE(b.button);
    MenuWorld w(Rich);
    w.OpenHandUpgrade();
    tb::StateKeys& k = w.keys();
    w.Down(b.button);
    w.Frame(kFirstDelayFrames);  // the press lands in the first of these frames
    EXPECT_EQ(b.level(k), 1);
    EXPECT_TRUE(w.Sounds().empty());
    w.Frame();
    EXPECT_EQ(b.level(k), 2);
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnOKEffect play"});
    // A frame spans about 17 intervals of 0.001 s and still buys a single level.
    for (int n = 0; n < 30; ++n) {
      w.Frame();
      ASSERT_EQ(b.level(k), 3 + n);
      ASSERT_EQ(w.Sounds(), std::vector<std::string>{"btnOKEffect play"});
    }
    w.Up(b.button);  // a release over the button is a click: it buys nothing extra
    w.Frame(3);
    EXPECT_EQ(b.level(k), 32);
  }
}

// The destroy-delay button repeats every 0.1 s: nine levels, then the refusal cue every 0.1 s
// until the release.
TEST(HoldToRepeat, DestroyDelayEveryTenthOfASecond) {
  MenuWorld w([](tb::StateKeys& k) { k.gem.Set(100); });
  w.OpenHandUpgrade();
  w.Down("SpeedUpgradeBtn");
  std::vector<std::uint64_t> bought, refused;
  for (int frame = 1; frame <= kFirstDelayFrames + 6 * 11; ++frame) {
    const std::int32_t lv = w.keys().speedLv.Get();
    w.Frame();
    const std::vector<std::string> sounds = w.Sounds();
    if (w.keys().speedLv.Get() > lv) bought.push_back(frame);
    if (sounds == std::vector<std::string>{"btnNoEffect play"}) refused.push_back(frame);
  }
  EXPECT_EQ(bought, (std::vector<std::uint64_t>{13, 19, 25, 31, 37, 43, 49, 55, 61}));
  EXPECT_EQ(refused, (std::vector<std::uint64_t>{67, 73}));
  EXPECT_EQ(w.keys().gem.Get(), 10);
  EXPECT_EQ(w.keys().speedLv.Get(), 10);
  EXPECT_FALSE(w.Shown("Message"));
  w.Up("SpeedUpgradeBtn");
  w.Frame(12);
  EXPECT_TRUE(w.Sounds().empty());
}

// A short tap (released before 0.2 s) buys exactly one level by its click.
TEST(HoldToRepeat, ShortTapBuysOneLevel) {
  for (const HeldButton& b : GoldButtons()) {
    SCOPED_TRACE(b.button);
    MenuWorld w(Rich);
    w.OpenHandUpgrade();
    w.Down(b.button);
    w.Frame(5);
    w.Up(b.button);
    w.Frame(20);
    EXPECT_EQ(b.level(w.keys()), 2);
  }
  MenuWorld w([](tb::StateKeys& k) { k.gem.Set(100); });
  w.OpenHandUpgrade();
  w.Down("SpeedUpgradeBtn");
  w.Up("SpeedUpgradeBtn");
  w.Frame(20);
  EXPECT_EQ(w.keys().speedLv.Get(), 2);
  // The skill break buys once per click and never repeats.
  w.keys().gem.Set(1000);
  w.Down("SkillUpgradeBtn");
  w.Frame(30);
  EXPECT_EQ(w.keys().skillLv.Get(), 0);
  w.Up("SkillUpgradeBtn");
  w.Frame();
  EXPECT_EQ(w.keys().skillLv.Get(), 1);
}

// Running out of gold while holding the hand-HP button: the first refused call shows the gold
// message, plays the refusal cue, stops every held purchase (the power button's included),
// closes the hand-upgrade panel and opens the shop at the exchange.
TEST(HoldToRepeat, RunningOutOfGoldStopsEveryHold) {
  MenuWorld w([](tb::StateKeys& k) {
    k.gold.Set(1000 + 2000 + 4000);  // three hand-HP levels
    k.gem.Set(1000);
  });
  w.OpenHandUpgrade();
  w.Down("HandHpUpgradeBtn");
  w.Frame(8);
  // Two more holds under way, due to buy from frame 20.
  w.Call("AddPower.OnPointerDown");
  w.Call("SpeedUpgradeBtnClickContinue.OnPointerDown");
  std::vector<std::string> sounds;
  for (int n = 0; n < 20; ++n) {
    w.Frame();
    for (const std::string& s : w.Sounds()) sounds.push_back(s);
  }
  EXPECT_EQ(w.keys().handHpLvLong.Get(), 4);
  EXPECT_EQ(w.keys().gold.Get(), 0);
  EXPECT_EQ(w.keys().addPowerLvLong.Get(), 1);
  EXPECT_EQ(w.keys().speedLv.Get(), 1);
  EXPECT_EQ(sounds, (std::vector<std::string>{"btnOKEffect play", "btnOKEffect play",
                                              "btnOKEffect play", "btnNoEffect play",
                                              "btnClickEffect play"}));
  EXPECT_TRUE(w.MessageShows("돈이 부족함"));
  EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 1}));
  EXPECT_EQ(w.Scroll(), 0);
  for (tb::HoldToRepeat* hold : Holds()) EXPECT_FALSE(Repeating(hold));
}

// All six held with nothing to pay with: whichever refuses first stops the other five in the
// same frame, so one refusal alone is heard and the shop stays open.
TEST(HoldToRepeat, FirstRefusalStopsAllSix) {
  for (std::size_t first = 0; first < 6; ++first) {
    SCOPED_TRACE(first);
    MenuWorld w;
    w.OpenHandUpgrade();
    std::vector<tb::HoldToRepeat*> holds = Holds();
    std::rotate(holds.begin(), holds.begin() + static_cast<std::ptrdiff_t>(first), holds.end());
    for (tb::HoldToRepeat* hold : holds) hold->OnPointerDown();
    w.Frame(kFirstDelayFrames + 10);
    EXPECT_EQ(w.Sounds(), (std::vector<std::string>{"btnNoEffect play", "btnClickEffect play"}));
    EXPECT_EQ(w.panels().ShopPanelNum, 1);
    for (tb::HoldToRepeat* hold : Holds()) EXPECT_FALSE(Repeating(hold));
  }
}

// Closing the hand-upgrade panel while a button is held ends the press at once: by its own
// button or the close button (which also stop every held purchase), by another panel's button
// (which does not), or by a challenge's start (which also hides the bottom menu).
TEST(HoldToRepeat, ClosingThePanelStopsTheHold) {
  for (const char* close : {"PanelOnOffManager.HandUpgradeBtn", "PanelOnOffManager.CloseBtn",
                            "PanelOnOffManager.PlayerInfoBtn", "PanelOnOffManager.ShopBtn",
                            "ChallangeMananger.ChallangeOn"}) {
    SCOPED_TRACE(close);
    MenuWorld w(Rich);
    w.OpenHandUpgrade();
    w.Down("AddPowerBtn");
    w.Frame(kFirstDelayFrames + 5);
    const std::int64_t level = w.keys().addPowerLvLong.Get();
    EXPECT_EQ(level, 6);
    w.Call(close);
    w.Frame(10);
    EXPECT_FALSE(w.Shown("HandUpgradePanel"));
    EXPECT_EQ(w.keys().addPowerLvLong.Get(), level);
    EXPECT_FALSE(Repeating(tb::AddPower::addPower));
    if (std::string(close) == "ChallangeMananger.ChallangeOn") {
      EXPECT_EQ(w.keys().isChallange.Get(), 1);
      EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 0, 0, 0, 0}));
      for (const char* button : {"HandUpgradeBtn", "PlayerInfoBtn", "ShopBtn", "BottomUI"})
        EXPECT_FALSE(w.Shown(button)) << button;
    }
    // The finger lifts later, over whatever lies there now: nothing is bought.
    w.Up("AddPowerBtn");
    w.Frame();
    EXPECT_EQ(w.keys().addPowerLvLong.Get(), level);
  }
}

// At a stat's end a held button keeps repeating its refusal cue, without message or shop.
TEST(HoldToRepeat, CappedCriticalChanceRepeatsTheCue) {
  MenuWorld w([](tb::StateKeys& k) {
    k.gold.Set(1e15);
    k.criticalPercentage.Set(1000);
  });
  w.OpenHandUpgrade();
  w.Down("CriticalPercentageUpgradeBtn");
  w.Frame(kFirstDelayFrames);
  for (int n = 0; n < 10; ++n) {
    w.Frame();
    EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnNoEffect play"});
  }
  EXPECT_EQ(w.keys().gold.Get(), 1e15);
  EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{1, 0, 0, 0, 0}));
  w.Up("CriticalPercentageUpgradeBtn");
  w.Frame(3);
  EXPECT_TRUE(w.Sounds().empty());
}

}  // namespace
