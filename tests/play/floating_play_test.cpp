// The floating texts and flying coins as the play screen makes them: its taps, settlement,
// coin bursts, exit and full reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Ui.h"
#include "play/GoldSpawnMove.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

const pf::Color kYellow{255 / 255.0f, 235 / 255.0f, 4 / 255.0f, 1};

// The newest shown copy named `name`, or null.
pf::Object* Newest(PlayWorld& w, const std::string& name) {
  pf::Object* newest = nullptr;
  for (pf::Object* o : w.scene().objects())
    if (o && o->name() == name && o->ActiveInHierarchy()) newest = o;
  return newest;
}

int Count(const std::vector<std::string>& log, const std::string& entry) {
  return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

// Taps the screen from a named timer, as the auto-breaking routine does (after the frame step
// of its frame).
struct TimerTapper : pf::Component {
  void TapSoon() {
    Invoke("Tap", 0.001, [] { tb::ClickScreen::clickScreen->ScreenClick(); });
  }
};

enum class TapFrom { TapArea, Driver, Timer };

void TapBy(PlayWorld& w, TapFrom from, TimerTapper* tapper) {
  switch (from) {
    case TapFrom::TapArea: w.TapTapArea(); break;
    case TapFrom::Driver: w.Tap(); break;
    case TapFrom::Timer: tapper->TapSoon(); break;
  }
}

// A started play screen where a tap deals 2, or 4 when critical, and the thing takes many taps.
void Started(PlayWorld& w) {
  w.Start();
  w.d().power.Set(2);
  w.d().criticalPower.Set(2);
  w.d().LanguageSetting.Set(2);
}

}  // namespace

// Each text shows its own tap's critical state, not the tap's before, wherever the tap came
// from: the stored copy of the flag is written by the frame step after the tap.
TEST(DamageTextOfATap, ShowsItsOwnTapsCriticalState) {
  for (TapFrom from : {TapFrom::TapArea, TapFrom::Driver, TapFrom::Timer}) {
    SCOPED_TRACE(static_cast<int>(from));
    PlayWorld w;
    Started(w);
    auto* tapper = w.scene().Create("Tapper")->Add<TimerTapper>();
    w.d().criticalPercentage.Set(999);  // every tap critical
    TapBy(w, from, tapper);
    w.Frame(3);
    pf::Object* first = Newest(w, "DamageText");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Get<pf::Text>()->text(), "-4");
    EXPECT_FLOAT_EQ(first->Get<pf::Text>()->color().g, kYellow.g);
    EXPECT_EQ(first->Get<pf::Text>()->fontSize(), 40 + 20);

    w.d().criticalPercentage.Set(-1);  // no tap critical
    w.Frame(10);                       // ready again
    TapBy(w, from, tapper);
    w.Frame(3);
    pf::Object* second = Newest(w, "DamageText");
    ASSERT_NE(second, first);
    EXPECT_EQ(second->Get<pf::Text>()->text(), "-2");
    EXPECT_EQ(second->Get<pf::Text>()->fontSize(), 40);
    EXPECT_FLOAT_EQ(second->Get<pf::Text>()->color().g, 1);
  }
}

// In fever a tap's text shows twice the damage in violet; a critical fever tap is yellow.
TEST(DamageTextOfATap, FeverTapIsVioletAndDoubled) {
  for (bool critical : {false, true}) {
    PlayWorld w;
    Started(w);
    w.d().criticalPercentage.Set(critical ? 999 : -1);
    w.SetFever(true);
    w.TapTapArea();
    w.Frame(2);
    pf::Text* t = Newest(w, "DamageText")->Get<pf::Text>();
    EXPECT_EQ(t->text(), critical ? "-8" : "-4");
    EXPECT_FLOAT_EQ(t->color().r, critical ? 1 : 173 / 255.0f);
    EXPECT_FLOAT_EQ(t->color().g, critical ? 235 / 255.0f : 94 / 255.0f);
  }
}

// The settlement of a break shows the reward it paid.
TEST(RewardTextOfASettlement, ShowsTheRewardPaid) {
  PlayWorld w;
  w.Start();
  w.d().maxHp.Set(1);
  w.Tap();
  w.Frame(2);
  pf::Object* text = Newest(w, "RewardText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Get<pf::Text>()->text(),
            "+" + std::to_string(static_cast<int>(w.d().reward.Get())) + "원");
}

// The burst that breaks the gold bar: ten coins every 0.02 s until the cancel 0.18 s later
// (six bursts at 60 frames per second), every coin paying twice the touch reward once the mode
// has ended, each with its coin cue.
TEST(CoinBurst, TenCoinsEveryTwoHundredthsUntilCancelled) {
  PlayWorld w;
  w.Start();
  w.Frame();
  const double touch = w.d().goldBarTouchReward.Get();
  ASSERT_GT(touch, 0);
  double gold = w.d().gold.Get();
  w.cs().Gold10Spawn();
  w.cs().Invoke("CancleGoldSpawn", 0.18, [&] { w.cs().CancleGoldSpawn(); });
  w.Sounds();
  w.Frame(12);
  EXPECT_EQ(w.CountShown("GoldObject"), 60);
  EXPECT_FALSE(w.cs().IsInvoking("Gold10Spawn"));
  w.Frame(240);
  EXPECT_EQ(w.CountShown("GoldObject"), 0);
  EXPECT_DOUBLE_EQ(w.d().gold.Get() - gold, 60 * 2 * touch);
  EXPECT_EQ(Count(w.Sounds(), "effectCoin play"), 60);
}

// A coin of the play screen flies to the gold counter of the top bar and pays there; it never
// takes a tap meant for the thing.
TEST(PlayScreenCoin, ArrivesAtTheGoldCounterAndLetsTapsThrough) {
  PlayWorld w;
  w.Start();
  w.StartGoldBarMode();
  const double touch = w.d().goldBarTouchReward.Get();
  double gold = w.d().gold.Get();
  w.engine().CallOperation("ClickScreen.GoldSpawn");
  pf::Object* coin = Newest(w, "GoldObject");
  ASSERT_NE(coin, nullptr);
  std::uint64_t id = coin->id();
  w.Frame(3);
  pf::Vec3 p = coin->WorldPosition();
  pf::Object* hit = w.scene().HitTest({p.x, p.y});
  EXPECT_NE(hit, coin);
  int frames = 0;
  while (w.scene().ById(id) && frames < 200) {
    w.Frame();
    ++frames;
  }
  EXPECT_LT(frames, 100);
  EXPECT_EQ(w.d().goldBarMode.Get(), 1);
  EXPECT_DOUBLE_EQ(w.d().gold.Get() - gold, touch);
}

namespace {

// A started play screen, in the gold-bar mode or not, with three coins in the air and `gold`
// 100; gives the touch reward.
double ThreeCoinsInFlight(PlayWorld& w, bool inGoldBarMode) {
  w.Start();
  if (inGoldBarMode) w.StartGoldBarMode();
  else w.Frame();
  w.d().gold.Set(100);
  for (int i = 0; i < 3; ++i) w.cs().GoldSpawn();
  w.Frame();
  w.Sounds();
  return w.d().goldBarTouchReward.Get();
}

}  // namespace

// Leaving by the exit panel pays the coins in flight before the save, and not again later.
TEST(PlayScreenCoin, ExitPaysBeforeTheSave) {
  PlayWorld w;
  const double touch = ThreeCoinsInFlight(w, true);
  w.cs().ExitGame();
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), 100 + 3 * touch);
  EXPECT_EQ(Count(w.Sounds(), "effectCoin play"), 3);
  w.Frame(200);
  EXPECT_DOUBLE_EQ(w.d().gold.Get(), 100 + 3 * touch);
}

// The coins that the full reset removes pay nothing and play nothing.
TEST(PlayScreenCoin, FullResetPaysNothing) {
  PlayWorld w;
  ThreeCoinsInFlight(w, false);
  w.engine().CallOperation("ClickScreen.Reset");
  EXPECT_EQ(w.scene().name(), "Title");
  EXPECT_FALSE(w.store().Has("gold"));
  EXPECT_EQ(Count(w.Sounds(), "effectCoin play"), 0);
}

// Any other scene change pays them, though the game state's object is removed first.
TEST(PlayScreenCoin, SceneChangePays) {
  PlayWorld w;
  const double touch = ThreeCoinsInFlight(w, false);
  w.engine().LoadScene("Title");
  w.engine().AfterCallback();
  EXPECT_DOUBLE_EQ(w.keys().gold.Get(), 100 + 3 * 2 * touch);
}
