// The game services: sign-in from its three callers, the leaderboard score and report, and the
// two screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "../play/PlayWorld.h"
#include "app/driver/GameSetup.h"
#include "platform/Services.h"
#include "shell/AdmobScript_Banner.h"
#include "shell/GameSettings.h"
#include "shell/GooglePlayServiceManager.h"

namespace {

using tb::GooglePlayServiceManager;
using tbtest::PlayWorld;
using Lines = std::vector<std::string>;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// The play screen started, the service log and the sound log emptied.
struct Services {
  explicit Services(bool signedIn) {
    w.Start();
    script().signedIn = signedIn;
    script().signInSucceeds = signedIn;  // a signed-out player stays signed out
    Calls();
    w.Sounds();
  }
  pf::ServiceScript& script() { return *w.engine().services().script(); }
  // The service calls since the last look, each without its arguments but the score's.
  Lines Calls() { return w.engine().services().TakeServiceLog(); }
  void Call(const std::string& op) { ASSERT_TRUE(w.engine().CallOperation(op)); }
  GooglePlayServiceManager& m() { return *GooglePlayServiceManager::googlePlayServiceManager; }
  PlayWorld w;
};

int Count(const Lines& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST(LeaderboardScore, PowerTimesCriticalPowerFromFullCriticalCutTowardZero) {
  struct Case {
    double power;
    std::int32_t criticalPercentage;
    float criticalPower;
    std::int64_t score;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Case cases[] = {
      {1, 10, 1.1f, 1},                       // the defaults
      {12.9, 999, 2, 12},                     // below 100 %: the power alone, cut
      {10, 1000, 1.5f, 15},                   // at 100 %
      {10, 1001, 1.5f, 15},                   // above
      {1e10, 1000, 1.1f, 11000000238},        // the float widened before the product
      {0.5, 1000, 1.1f, 0},
      {-12.9, 0, 1, -12},                     // toward zero
      {9223372036854774784.0, 0, 1, 9223372036854774784},  // the largest double below 2^63
      {9223372036854775808.0, 0, 1, kMax},    // 2^63
      {1e300, 1000, 10, kMax},
      {1e308, 1000, 10, kMax},                // the product overflows to infinity
      {-9223372036854775808.0, 0, 1, kMin},   // -2^63
      {-1e300, 0, 1, kMin},
      {nan, 1000, 2, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GooglePlayServiceManager::LeaderboardScore(c.power, c.criticalPercentage,
                                                         c.criticalPower),
              c.score)
        << c.power << " " << c.criticalPercentage << " " << c.criticalPower;
}

TEST(Leaderboard, SignedInReportsTheStoredScoreThenOpensTheScreenWhateverTheAnswer) {
  for (bool reportFails : {false, true}) {
    SCOPED_TRACE(reportFails);
    Services s(/*signedIn=*/true);
    s.m().leaderboardId = "board-1";
    s.w.d().power.Set(1234.9);
    s.w.d().criticalPercentage.Set(1000);
    s.w.d().criticalPower.Set(2);
    if (reportFails) s.script().FailNext("GameServices.reportScore");
    s.Call("ShowGooglePlayServiceUI.ShowRainkingUI");
    EXPECT_EQ(s.Calls(), Lines{"GameServices.reportScore 2469 board-1"});
    s.w.Frame();
    EXPECT_EQ(s.Calls(), Lines{"GameServices.showLeaderboard"});
    EXPECT_EQ(s.w.Sounds(), Lines{});
  }
}

TEST(Leaderboard, SignedOutOnlySignsInSilently) {
  Services s(/*signedIn=*/false);
  s.Call("ShowGooglePlayServiceUI.ShowRainkingUI");
  s.w.Frame(3);
  EXPECT_EQ(s.Calls(), Lines{"GameServices.signIn"});
  EXPECT_EQ(s.w.Sounds(), Lines{});
}

TEST(AchievementsScreen, PlaysItsCueThenOpensOrSignsIn) {
  for (bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn);
    Services s(signedIn);
    s.Call("ShowGooglePlayServiceUI.ShowAchivementUI");
    EXPECT_EQ(s.w.Sounds(), Lines{"btnClick02Effect play"});
    EXPECT_EQ(s.Calls(), Lines{signedIn ? "GameServices.showAchievements" : "GameServices.signIn"});
  }
}

// Sign-in is asked by the game state's wake-up, by the timer "Login" 2 s after the component
// starts, and by a screen while signed out; a Login while signed in is passed on as well.
TEST(SignIn, FromItsThreeCallers) {
  PlayWorld w;
  pf::ServiceScript& script = *w.engine().services().script();
  script.signInSucceeds = false;
  w.Load();  // the scene wakes
  Lines woke = w.engine().services().TakeServiceLog();
  EXPECT_EQ(Count(woke, "GameServices.signIn"), 1);
  EXPECT_LT(std::find(woke.begin(), woke.end(), "GameServices.activate savedGames=on debugLog=off"),
            std::find(woke.begin(), woke.end(), "GameServices.signIn"));
  w.Frame(120);  // the start's frame and 119 more: 2 s less one frame
  EXPECT_EQ(Count(w.engine().services().TakeServiceLog(), "GameServices.signIn"), 0);
  w.Frame();
  EXPECT_EQ(Count(w.engine().services().TakeServiceLog(), "GameServices.signIn"), 1);
  w.Frame(600);
  EXPECT_EQ(Count(w.engine().services().TakeServiceLog(), "GameServices.signIn"), 0);

  ASSERT_TRUE(w.engine().CallOperation("ShowGooglePlayServiceUI.ShowAchivementUI"));
  EXPECT_EQ(Count(w.engine().services().TakeServiceLog(), "GameServices.signIn"), 1);
  script.signedIn = true;
  ASSERT_TRUE(w.engine().CallOperation("GooglePlayServiceManager.Login"));
  EXPECT_EQ(w.engine().services().TakeServiceLog(), Lines{"GameServices.signIn"});
  EXPECT_TRUE(GooglePlayServiceManager::googlePlayServiceManager->isAuthenticated());
}

// The screen buttons on the play screen reach the component when tapped.
TEST(ScreenButtons, TappedOnThePlayScreen) {
  Services s(/*signedIn=*/true);
  for (const char* name : {"RankingBtn", "GoogleAchivementBtn"}) {
    pf::Vec3 p = s.w.scene().Find(name)->WorldPosition();
    s.w.engine().PostPointerDown({p.x, p.y});
    s.w.engine().PostPointerUp({p.x, p.y});
    s.w.Frame();
  }
  Lines calls = s.Calls();
  EXPECT_EQ(Count(calls, "GameServices.showLeaderboard"), 1);
  EXPECT_EQ(Count(calls, "GameServices.showAchievements"), 1);
}

// The identifiers of the settings file shipped with the game reach the leaderboard report and
// the two ad networks.
TEST(ShippedSettings, GiveTheLeaderboardAndTheAdIdentifiers) {
  pf::Store store;
  pf::Engine engine(store);
  engine.log().SetEcho(false);
  tb::AdmobScript_Banner::isAdsBannerSet = false;
  tb::InstallGame(engine, tb::GameSettings::Load(TAPBREAK_SOURCE_DIR "/settings/tapbreak.ini",
                                                 engine.log()));
  engine.services().script()->signedIn = true;
  engine.LoadScene("Main");
  engine.Frame();
  ASSERT_TRUE(engine.CallOperation("GooglePlayServiceManager.ShowRankingUI"));
  Lines calls;
  for (const std::string& call : engine.services().TakeServiceLog())
    if (call.rfind("Ads.", 0) == 0 || call.rfind("GameServices.reportScore", 0) == 0)
      calls.push_back(call);
  EXPECT_EQ(calls, (Lines{"Ads.initialize first ca-app-pub-tapbreak~0001",
                          "Ads.loadRewardedVideo ca-app-pub-tapbreak/0002 testDevice=tapbreak-test-device",
                          "Ads.createBanner ca-app-pub-tapbreak/0003 bottom testDevice=tapbreak-test-device",
                          "Ads.hideBanner", "Ads.initialize second 1000001",
                          "GameServices.reportScore 1 CgkItapbreak_power"}));
}

}  // namespace
