// The daily notification, the opened notifications, the review prompt and the analytics.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../play/PlayWorld.h"
#include "platform/Services.h"
#include "platform/Store.h"
#include "shell/AnalyticsController.h"
#include "shell/PushHandler.h"

namespace {

using tbtest::PlayWorld;
using Lines = std::vector<std::string>;

// A store backend that counts the game's saves.
class CountingBackend final : public pf::StoreBackend {
 public:
  explicit CountingBackend(int& saves) : saves_(saves) {}
  void Write(const std::vector<Change>&, bool) override {}
  void Checkpoint() override { ++saves_; }

 private:
  int& saves_;
};

// The play screen on a store whose saves are counted, with the service and debug logs read
// from the start.
struct Game {
  Game() : w(std::make_unique<pf::Store>(std::make_unique<CountingBackend>(saves),
                                         std::vector<std::pair<std::string, pf::StoreEntry>>{})) {}
  pf::ServiceScript& script() { return *w.engine().services().script(); }
  Lines Calls() { return w.engine().services().TakeServiceLog(); }
  // The debug lines written since the last call.
  Lines Log() {
    Lines lines = w.engine().log().Lines();
    Lines fresh(lines.begin() + static_cast<std::ptrdiff_t>(mark), lines.end());
    mark = lines.size();
    return fresh;
  }
  // The calls of one service ("Notifications.", "Review.", "Analytics."), in order.
  static Lines Of(const Lines& calls, const std::string& service) {
    Lines of;
    for (const std::string& c : calls)
      if (c.rfind(service, 0) == 0) of.push_back(c);
    return of;
  }
  std::int32_t Stored(const char* key) {
    return w.store().GetInt(w.store().Intern(key), -1);
  }

  int saves = 0;
  PlayWorld w;
  std::size_t mark = 0;
};

const std::string kSchedule =
    "Notifications.schedule 29288 daily \"Your hero now stronger! Get back to training\" "
    "\"Get your reward, level up your heroes now!\"";

// Each start cancels what was armed and arms one notification, due 8 h 8 min 8 s later and
// then daily; the service is initialised once.
TEST(DailyNotification, EachStartLeavesOneArmedNotification) {
  Game g;
  g.w.Start();
  EXPECT_EQ(Game::Of(g.Calls(), "Notifications."),
            (Lines{"Notifications.clearDelivered", "Notifications.cancelPending",
                   "Notifications.subscribe", "Notifications.initialize", kSchedule}));
  g.w.Frame(30);
  g.w.Start();
  EXPECT_EQ(Game::Of(g.Calls(), "Notifications."),
            (Lines{"Notifications.unsubscribe", "Notifications.clearDelivered",
                   "Notifications.cancelPending", "Notifications.subscribe", kSchedule}));
  ASSERT_EQ(g.script().pending.size(), 1u);
  const pf::Notification& armed = g.script().pending[0].content;
  EXPECT_EQ(armed.delaySeconds, 8 * 3600 + 8 * 60 + 8);
  EXPECT_TRUE(armed.repeatDaily);
  EXPECT_EQ(g.script().subscribers.size(), 1u);

  // The pending list, three debug lines a request.
  g.Log();
  ASSERT_TRUE(g.w.engine().CallOperation("PushHandler.GetPendingLocalNotifications"));
  g.w.Frame();
  const std::string id = g.script().pending[0].id;
  EXPECT_EQ(g.Log(), (Lines{"Notification request ID: " + id,
                            "Notification title: Your hero now stronger! Get back to training",
                            "Notification body: Get your reward, level up your heroes now!"}));
}

TEST(ReviewPrompt, AskedAtEveryStartTheReviewServiceAllows) {
  for (bool allowed : {true, false}) {
    Game g;
    g.script().reviewAllowed = allowed;
    g.w.Start();
    g.w.Start();
    const Lines once = allowed ? Lines{"Review.mayShow", "Review.show"} : Lines{"Review.mayShow"};
    Lines twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(Game::Of(g.Calls(), "Review."), twice) << allowed;
  }
}

// An opened notification: the debug lines, its key set to 1 in the store and saved, then its
// analytics event; the same again each time it is opened.
TEST(OpenedNotification, SetsAndSavesItsKeyThenLogsItsEvent) {
  struct Case {
    bool remote;
    const char* actionId;
    bool foreground;
    Lines log;
  };
  const Case cases[] = {
      {false, "", false, {"Is app in foreground: False"}},
      {false, "reward", true, {"Action ID: reward", "Is app in foreground: True"}},
      {true, "", true, {"Is app in foreground: True"}},
      {true, "open", false, {"Action ID: open", "Is app in foreground: False"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.remote ? "remote " : "local ") + c.actionId);
    const char* key = c.remote ? "RemotePushOpenned" : "LocalPushOpenned";
    const char* other = c.remote ? "LocalPushOpenned" : "RemotePushOpenned";
    Game g;
    g.w.Start();
    g.Calls();
    g.Log();
    for (int time = 1; time <= 2; ++time) {
      const int saves = g.saves;
      g.script().OpenNotification(c.remote, c.actionId, c.foreground);
      g.w.Frame();
      EXPECT_EQ(g.Log(), c.log);
      EXPECT_EQ(g.Stored(key), 1);
      EXPECT_EQ(g.Stored(other), -1);  // absent
      EXPECT_EQ(g.saves, saves + 1);
      EXPECT_EQ(g.Calls(), Lines{std::string("Analytics.logEvent ") + key});
    }
  }
}

// A failing event is caught and written to the debug log; the key was saved before it.
TEST(OpenedNotification, AFailingEventIsCaughtAfterTheKeyIsSaved) {
  Game g;
  g.w.Start();
  g.Log();
  g.script().FailNext("Analytics.logEvent");
  g.script().OpenNotification(false, "", false);
  g.w.Frame();
  EXPECT_EQ(g.Stored("LocalPushOpenned"), 1);
  EXPECT_EQ(g.Log(), (Lines{"Is app in foreground: False",
                            "Analytics.logEvent failed: InternalError"}));
  g.w.Frame();  // the game goes on
}

TEST(Analytics, TheDependencyCheckWritesAnErrorOnlyWhenNotAvailable) {
  for (pf::DependencyStatus status :
       {pf::DependencyStatus::Available, pf::DependencyStatus::UnavailableMissing,
        pf::DependencyStatus::UnavailableUpdateRequired}) {
    Game g;
    g.script().dependencyStatus = status;
    g.w.Start();
    // The login event goes out at once, before the check has answered.
    EXPECT_EQ(Game::Of(g.Calls(), "Analytics."),
              (Lines{"Analytics.checkDependencies", "Analytics.logLogin"}));
    g.w.Frame();
    Lines errors;
    for (const std::string& line : g.Log())
      if (line.rfind("Could not resolve", 0) == 0) errors.push_back(line);
    if (status == pf::DependencyStatus::Available)
      EXPECT_EQ(errors, Lines{});
    else
      EXPECT_EQ(errors, Lines{std::string("Could not resolve all Vintrel dependencies: ") +
                              pf::DependencyStatusName(status)});
  }
}

TEST(Analytics, EveryFormCatchesAFailureOfTheService) {
  Game g;
  g.script().FailNext("Analytics.logLogin");
  g.w.Start();  // the scene starts all the same
  g.Calls();
  const Lines started = g.Log();
  EXPECT_NE(std::find(started.begin(), started.end(), "Analytics.logLogin failed: InternalError"),
            started.end());
  pf::Engine& engine = g.w.engine();
  for (int form = 0; form < 3; ++form) {
    g.script().FailNext("Analytics.logEvent", pf::ServiceStatus::TimeoutError);
    if (form == 0) tb::AnalyticsController::LogEvent(engine, "e");
    if (form == 1) tb::AnalyticsController::LogEvent(engine, "e", "p", 0.1f);
    if (form == 2) tb::AnalyticsController::LogEvent(engine, "e", "p", std::string("v"));
    EXPECT_EQ(g.Log(), Lines{"Analytics.logEvent failed: TimeoutError"}) << form;
  }
  tb::AnalyticsController::FBLogEvent(engine, "e", "p", 1);
  EXPECT_EQ(g.Calls(), (Lines{"Analytics.logEvent e", "Analytics.logEvent e p 0.10000000149011612",
                              "Analytics.logEvent e p v"}));
}

}  // namespace
