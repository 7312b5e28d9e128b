/*
 * Drives the platform services through two back ends and checks when their answers arrive and what
 * they carry. Most tests use the services a new engine comes with, where a script sets the sign-in
 * state, the saved games, the latency and planned failures; a second fixture swaps in the desktop
 * services, which keep saves as files in a temporary directory. The usual path is to start a call,
 * check that nothing has happened yet, run engine.Frame() and then check what the completion
 * wrote. Completions mostly write to locals by reference, so the frames that deliver them have to
 * run before those locals go away.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/Services.h"
#include "tests/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Copies the characters with no terminator, so "abc" gives the 3 bytes that the call log test
// expects to see counted.
pf::Bytes ToBytes(const std::string& s) { return pf::Bytes(s.begin(), s.end()); }

// A new engine already has scripted services, which is why script() is dereferenced without a
// check. The desktop services return a null script, so a test that installs those must not use
// script() afterwards.
class FakeServicesTest : public ::testing::Test {
 protected:
  pf::Services& services() { return engine.services(); }
  pf::ServiceScript& script() { return *engine.services().script(); }

  // Opens `name` and runs frames until the open completes; the handle (id 0 on failure).
  pf::SavedGameHandle OpenNow(const std::string& name) {
    pf::SavedGameHandle handle;
    bool done = false;
    // The completion writes to this function's locals by reference, so it must run before the
    // return. The loop allows ten frames; keep the scripted latency within that when calling this
    // helper.
    services().savedGames().Open(name, [&](pf::ServiceStatus, pf::SavedGameHandle h) {
      handle = h;
      done = true;
    });
    for (int i = 0; i < 10 && !done; ++i) engine.Frame();
    return handle;
  }

  // Members are destroyed in reverse order, so the store has to stay declared before the engine
  // that is built on it.
  pf::Store store;
  pf::Engine engine{store};
};

// Each call with a completion, as (name, start the call with `mark` as its completion).
struct AsyncCall {
  const char* name;
  // Every entry is handed the saved game, though only read and commit use it, so that one loop can
  // start them all.
  std::function<void(pf::Services&, pf::SavedGameHandle, std::function<void()>)> start;
};

// Built once, on the first call. The entries capture nothing and get the services as an argument,
// so the table can serve any engine.
const std::vector<AsyncCall>& AsyncCalls() {
  static const std::vector<AsyncCall> calls = {
      {"signIn", [](pf::Services& s, auto, auto mark) { s.games().SignIn([=](bool) { mark(); }); }},
      {"reportScore",
       [](pf::Services& s, auto, auto mark) {
         // [=] copies mark into the completion, which runs frames after this lambda and its
         // parameters are gone.
         s.games().ReportScore(12, "board", [=](bool) { mark(); });
       }},
      {"open",
       [](pf::Services& s, auto, auto mark) {
         s.savedGames().Open("game_save_data", [=](pf::ServiceStatus, auto) { mark(); });
       }},
      {"read",
       [](pf::Services& s, pf::SavedGameHandle h, auto mark) {
         s.savedGames().Read(h, [=](pf::ServiceStatus, pf::Bytes) { mark(); });
       }},
      {"commit",
       [](pf::Services& s, pf::SavedGameHandle h, auto mark) {
         s.savedGames().Commit(h, ToBytes("x"), [=](pf::ServiceStatus) { mark(); });
       }},
      {"checkDependencies",
       [](pf::Services& s, auto, auto mark) {
         s.analytics().CheckDependencies([=](pf::DependencyStatus) { mark(); });
       }},
      {"getPending",
       [](pf::Services& s, auto, auto mark) {
         s.notifications().GetPending([=](auto) { mark(); });
       }},
  };
  return calls;
}

TEST_F(FakeServicesTest, EveryCompletionArrivesAfterTheScriptedLatencyNeverInTheCall) {
  // The sign-in and the open come before the latency is changed: saved games need a signed-in
  // player, and read and commit need a handle that is already open.
  script().signedIn = true;
  pf::SavedGameHandle handle = OpenNow("game_save_data");
  for (int latency : {1, 3}) {
    script().latency = latency;
    for (const AsyncCall& call : AsyncCalls()) {
      SCOPED_TRACE(std::string(call.name) + " latency " + std::to_string(latency));
      int runs = 0;
      std::uint64_t ranIn = 0;
      // The completion captures variables of one loop pass. The five frames below let it finish
      // before they go out of scope.
      call.start(services(), handle, [&] {
        ++runs;
        ranIn = engine.frameCount();
        EXPECT_TRUE(engine.inFrame());
      });
      // No frame has run since the call, so this is still the count at which it was made. With
      // latency 3 and a count of 4 here, the completion has to run in frame 7.
      std::uint64_t asked = engine.frameCount();
      EXPECT_EQ(runs, 0);
      // Five frames go past the longest latency of 3, so a completion that ran twice would also
      // show up in runs.
      for (int i = 0; i < 5; ++i) engine.Frame();
      EXPECT_EQ(runs, 1);
      EXPECT_EQ(ranIn, asked + static_cast<std::uint64_t>(latency));
    }
  }
}

TEST_F(FakeServicesTest, SignInTakesEffectWithItsCompletion) {
  bool answer = false;
  services().games().SignIn([&](bool ok) { answer = ok; });
  // The player's state changes together with the answer, so it still reads as signed out between
  // the call and the frame.
  EXPECT_FALSE(services().games().IsSignedIn());
  engine.Frame();
  EXPECT_TRUE(answer);
  EXPECT_TRUE(services().games().IsSignedIn());

  // A refused sign-in while signed out leaves the player out.
  script().signedIn = false;
  script().signInSucceeds = false;
  // Preset to the opposite of the expected answer, so that a completion that never ran would fail
  // the check below.
  answer = true;
  services().games().SignIn([&](bool ok) { answer = ok; });
  engine.Frame();
  EXPECT_FALSE(answer);
  EXPECT_FALSE(services().games().IsSignedIn());
}

TEST_F(FakeServicesTest, SavedGamesNeedASignedInPlayer) {
  // The script is left signed out here. Both results start at their success values, so the
  // refusals must have been written by the completions.
  pf::ServiceStatus status = pf::ServiceStatus::Success;
  services().savedGames().Open("game_save_data", [&](pf::ServiceStatus s, auto) { status = s; });
  bool reported = true;
  services().games().ReportScore(5, "board", [&](bool ok) { reported = ok; });
  engine.Frame();
  EXPECT_EQ(status, pf::ServiceStatus::AuthenticationError);
  EXPECT_FALSE(reported);
}

TEST_F(FakeServicesTest, SavedBytesAreScriptedReadAndCommitted) {
  script().signedIn = true;
  script().savedGames["game_save_data"] = ToBytes("1/2/3");
  pf::SavedGameHandle handle = OpenNow("game_save_data");
  ASSERT_NE(handle.id, 0u);

  pf::Bytes read;
  services().savedGames().Read(handle, [&](pf::ServiceStatus s, pf::Bytes b) {
    EXPECT_EQ(s, pf::ServiceStatus::Success);
    read = std::move(b);
  });
  engine.Frame();
  EXPECT_EQ(read, ToBytes("1/2/3"));

  services().savedGames().Commit(handle, ToBytes("4/5"), [](pf::ServiceStatus) {});
  EXPECT_EQ(script().savedGames["game_save_data"], ToBytes("1/2/3"));  // not before it completes
  engine.Frame();
  EXPECT_EQ(script().savedGames["game_save_data"], ToBytes("4/5"));

  // A game never saved reads as no bytes, successfully; an unknown handle is bad input.
  pf::SavedGameHandle fresh = OpenNow("other");
  // Starts as an error, so that Success can only come from the read's completion.
  pf::ServiceStatus status = pf::ServiceStatus::InternalError;
  services().savedGames().Read(fresh, [&](pf::ServiceStatus s, pf::Bytes b) {
    status = s;
    EXPECT_TRUE(b.empty());
  });
  // Only the id is wrong; the name belongs to a stored game. The last check of this test shows
  // that a matching name alone does not let the bytes be replaced.
  services().savedGames().Commit({99, "game_save_data"}, ToBytes("no"), [&](pf::ServiceStatus s) {
    EXPECT_EQ(s, pf::ServiceStatus::BadInputError);
  });
  engine.Frame();
  EXPECT_EQ(status, pf::ServiceStatus::Success);
  EXPECT_EQ(script().savedGames["game_save_data"], ToBytes("4/5"));
}

TEST_F(FakeServicesTest, FailNextHitsOnlyTheNamedOperationOnce) {
  script().signedIn = true;
  script().savedGames["game_save_data"] = ToBytes("kept");
  // Planned before the open on purpose: a failure with a name waits for that operation and lets
  // others pass.
  script().FailNext("SavedGames.read", pf::ServiceStatus::TimeoutError);
  pf::SavedGameHandle handle = OpenNow("game_save_data");  // the open is not the read
  ASSERT_NE(handle.id, 0u);

  std::vector<pf::ServiceStatus> statuses;
  auto read = [&] {
    services().savedGames().Read(handle, [&](pf::ServiceStatus s, pf::Bytes) {
      statuses.push_back(s);
    });
  };
  // Both reads are asked for in the same frame. The first takes the planned failure and the second
  // succeeds, and the order in the vector shows that completions run in the order of their calls.
  read();
  read();
  engine.Frame();
  EXPECT_EQ(statuses,
            (std::vector<pf::ServiceStatus>{pf::ServiceStatus::TimeoutError,
                                            pf::ServiceStatus::Success}));

  // With no status given the failure arrives as InternalError. A failed commit must leave the
  // stored bytes as they were.
  script().FailNext("SavedGames.commit");
  services().savedGames().Commit(handle, ToBytes("lost"), [&](pf::ServiceStatus s) {
    EXPECT_EQ(s, pf::ServiceStatus::InternalError);
  });
  engine.Frame();
  EXPECT_EQ(script().savedGames["game_save_data"], ToBytes("kept"));
}

TEST_F(FakeServicesTest, FailNextWithoutANameHitsTheNextCallThatCanFail) {
  script().signedIn = true;
  script().FailNext();
  services().games().ShowLeaderboard();  // cannot fail: does not take it
  bool ok = true;
  services().games().ReportScore(1, "board", [&](bool r) { ok = r; });
  bool second = false;
  services().games().ReportScore(2, "board", [&](bool r) { second = r; });
  engine.Frame();
  EXPECT_FALSE(ok);
  EXPECT_TRUE(second);

  // The dependency check answers with its own status type, so a failure planned without a status
  // reaches it as UnavailableOther.
  script().FailNext();
  pf::DependencyStatus dep = pf::DependencyStatus::Available;
  services().analytics().CheckDependencies([&](pf::DependencyStatus s) { dep = s; });
  engine.Frame();
  EXPECT_EQ(dep, pf::DependencyStatus::UnavailableOther);

  // LogEvent has no completion to report through, so its failure is thrown from the call itself.
  // The second call passes because the first one used up the plan.
  script().FailNext("Analytics.logEvent");
  EXPECT_THROW(services().analytics().LogEvent("LocalPushOpenned"), pf::ServiceError);
  EXPECT_NO_THROW(services().analytics().LogEvent("LocalPushOpenned"));
}

TEST_F(FakeServicesTest, EveryOperationThatCanFailTakesAFailurePlannedByItsName) {
  script().signedIn = true;
  pf::SavedGameHandle handle = OpenNow("game_save_data");
  pf::Services& s = services();
  // Pairs the name a failure is planned under with a call to that operation. SignIn and
  // ReportScore get a null completion, which also runs the case where nobody waits for the answer.
  // The two logging calls throw, so their expectation sits inside the entry.
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"GameServices.signIn", [&] { s.games().SignIn(nullptr); }},
      {"GameServices.reportScore", [&] { s.games().ReportScore(1, "board", nullptr); }},
      {"SavedGames.open", [&] { s.savedGames().Open("x", [](auto, auto) {}); }},
      {"SavedGames.read", [&] { s.savedGames().Read(handle, [](auto, auto) {}); }},
      {"SavedGames.commit", [&] { s.savedGames().Commit(handle, {}, [](auto) {}); }},
      {"Analytics.checkDependencies", [&] { s.analytics().CheckDependencies([](auto) {}); }},
      {"Analytics.logLogin", [&] { EXPECT_THROW(s.analytics().LogLogin(), pf::ServiceError); }},
      {"Analytics.logEvent", [&] { EXPECT_THROW(s.analytics().LogEvent("e"), pf::ServiceError); }},
  };
  for (const auto& [operation, call] : calls) {
    EXPECT_TRUE(pf::ServiceScript::CanFail(operation)) << operation;
    script().FailNext(operation, pf::ServiceStatus::TimeoutError);
    call();
    // False means that no failure is left under this name, so the call has consumed it. No frame
    // has run in between, which shows that a failure is taken when the call is made and not when
    // its completion runs.
    EXPECT_FALSE(script().TakeFailure(operation)) << operation << " did not take its failure";
  }
  engine.Frame();
  for (const char* other : {"Review.show", "Notifications.schedule", "SavedGames.delete", ""})
    EXPECT_FALSE(pf::ServiceScript::CanFail(other)) << other;
}

TEST(ServiceStatusNames, ReadBackAsTheirStatus) {
  for (auto status : {pf::ServiceStatus::Success, pf::ServiceStatus::InternalError,
                      pf::ServiceStatus::AuthenticationError, pf::ServiceStatus::TimeoutError,
                      pf::ServiceStatus::BadInputError})
    EXPECT_EQ(pf::ServiceStatusNamed(pf::ServiceStatusName(status)), status);
  for (auto status : {pf::DependencyStatus::Available, pf::DependencyStatus::UnavailableDisabled,
                      pf::DependencyStatus::UnavailableMissing,
                      pf::DependencyStatus::UnavailableUpdateRequired,
                      pf::DependencyStatus::UnavailableOther})
    EXPECT_EQ(pf::DependencyStatusNamed(pf::DependencyStatusName(status)), status);
  // Text that names no status gives a result that tests false instead of some default status, and
  // an all lower-case spelling counts as such text.
  EXPECT_FALSE(pf::ServiceStatusNamed("timeouterror"));
  EXPECT_FALSE(pf::DependencyStatusNamed(""));
}

TEST_F(FakeServicesTest, TheCallLogRecordsEveryCallAndEmptiesWhenTaken) {
  script().signedIn = true;
  services().games().Activate(true, false);
  services().games().SignIn(nullptr);
  // The largest signed 64-bit value: the log must show every digit, so the score may not pass
  // through a narrower type or a double on its way.
  services().games().ReportScore(9223372036854775807, "CgkI_board", nullptr);
  services().games().ShowLeaderboard();
  services().games().ShowAchievements();
  services().games().IsSignedIn();  // a state read, not a call
  services().analytics().LogLogin();
  services().analytics().LogEvent("e", "p", 1.5);
  services().analytics().LogEvent("e", "p", std::string("t"));
  // The delay is 28800 + 480 + 8 = 29288 seconds, the number that the log line shows.
  services().notifications().Schedule(
      {"Your hero now stronger! Get back to training", "Get your reward, level up your heroes now!",
       8 * 3600 + 8 * 60 + 8, true});
  services().review().MayShow();
  services().review().Show();
  services().ads().Initialize(pf::AdNetwork::First, "app-1");
  services().ads().LoadRewardedVideo("video-1", "device-1");
  services().ads().CreateBanner("banner-1", "device-1");
  services().ads().HideBanner();
  services().ads().Initialize(pf::AdNetwork::Second, "game-2");
  // The frames run inside OpenNow also deliver the completions of the calls above; these add no
  // lines of their own to the log.
  pf::SavedGameHandle handle = OpenNow("game_save_data");
  services().savedGames().Commit(handle, ToBytes("abc"), [](pf::ServiceStatus) {});
  services().savedGames().Read(handle, [](pf::ServiceStatus, pf::Bytes) {});

  // Commit and Read have had no frame to complete in, yet both are expected here: a call is logged
  // when it is made. The commit is logged by its size and not by its content.
  EXPECT_EQ(services().TakeServiceLog(),
            (std::vector<std::string>{
                "GameServices.activate savedGames=on debugLog=off",
                "GameServices.signIn",
                "GameServices.reportScore 9223372036854775807 CgkI_board",
                "GameServices.showLeaderboard",
                "GameServices.showAchievements",
                "Analytics.logLogin",
                "Analytics.logEvent e p 1.5",
                "Analytics.logEvent e p t",
                "Notifications.schedule 29288 daily \"Your hero now stronger! Get back to "
                "training\" \"Get your reward, level up your heroes now!\"",
                "Review.mayShow",
                "Review.show",
                "Ads.initialize first app-1",
                "Ads.loadRewardedVideo video-1 testDevice=device-1",
                "Ads.createBanner banner-1 bottom testDevice=device-1",
                "Ads.hideBanner",
                "Ads.initialize second game-2",
                "SavedGames.open game_save_data",
                "SavedGames.commit game_save_data 3 bytes",
                "SavedGames.read game_save_data",
            }));
  EXPECT_TRUE(services().TakeServiceLog().empty());
  EXPECT_TRUE(script().activated);
}

TEST_F(FakeServicesTest, OpenedNotificationsReachTheSubscribersInALaterFrame) {
  auto& n = services().notifications();
  std::vector<std::string> seen;
  // The first callback gets local notifications and the second gets remote ones. The returned
  // number is what Unsubscribe needs later.
  int sub = n.Subscribe(
      [&](const pf::OpenedNotification& o) { seen.push_back("local " + o.actionId); },
      [&](const pf::OpenedNotification& o) {
        seen.push_back(std::string("remote ") + (o.inForeground ? "fg" : "bg"));
      });
  // Opening only queues the notification. The two must arrive in the order they were opened, as
  // "local act" and then "remote fg".
  script().OpenNotification(false, "act", false);
  script().OpenNotification(true, "", true);
  EXPECT_TRUE(seen.empty());
  engine.Frame();
  EXPECT_EQ(seen, (std::vector<std::string>{"local act", "remote fg"}));

  // After this the next opened notification must leave seen at its two entries, even though a
  // frame runs.
  n.Unsubscribe(sub);
  script().OpenNotification(false, "again", false);
  engine.Frame();
  EXPECT_EQ(seen.size(), 2u);

  // Cancelling clears what was armed; the pending list comes back in a later frame.
  n.Schedule({"t", "b", 60, false});
  n.CancelPending();
  n.Schedule({"t2", "b2", 29288, true});
  std::vector<pf::PendingNotification> pending;
  n.GetPending([&](std::vector<pf::PendingNotification> p) { pending = std::move(p); });
  engine.Frame();
  // Stops the test if the list has another size, because pending[0] below would be out of bounds
  // on an empty list.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].content.title, "t2");
  EXPECT_TRUE(pending[0].content.repeatDaily);
}

// A tiny scene: one object that asks for a sign-in and counts the answers it gets.
struct Asker : pf::Component {
  // Points to a counter owned by the test, so that it can still be read after the component is
  // destroyed.
  int* answers = nullptr;
  void Ask() {
    // The lambda captures this, and the answer may come after a scene change has destroyed the
    // component. WhileAlive drops the answer in that case; a bare lambda would write through a
    // dangling pointer.
    engine().services().games().SignIn(pf::WhileAlive(*this, [this](bool) { ++*answers; }));
  }
};

TEST_F(FakeServicesTest, WhileAliveDropsACompletionWhoseCallerIsGone) {
  int answers = 0;
  Asker* asker = nullptr;
  engine.AddSceneBuilder("A", [&](pf::Scene& s) {
    asker = s.Create("Asker")->Add<Asker>();
    asker->answers = &answers;
  });
  engine.AddSceneBuilder("B", [](pf::Scene&) {});
  // The builder sets asker, so the load has to be carried out before the first Ask().
  engine.LoadScene("A");
  engine.AfterCallback();
  asker->Ask();
  engine.Frame();
  EXPECT_EQ(answers, 1);

  // Last use of asker: loading the next scene destroys the object it points to. The request itself
  // is still pending at that moment.
  asker->Ask();
  engine.LoadScene("B");  // destroys the asker before its answer is due
  engine.AfterCallback();
  engine.Frame();
  EXPECT_EQ(answers, 1);
}

TEST_F(FakeServicesTest, CompletionsAfterOneThatLoadsASceneStillRun) {
  engine.AddSceneBuilder("A", [](pf::Scene&) {});
  std::vector<int> ran;
  // All three completions are due in the same frame. The first one loads a scene, which ends the
  // round for that frame, so ran is {1} after one frame. The other two must be kept and run in the
  // next frame, still in order.
  engine.PostCompletion(1, [&] {
    ran.push_back(1);
    engine.LoadScene("A");
  });
  engine.PostCompletion(1, [&] { ran.push_back(2); });
  engine.PostCompletion(1, [&] { ran.push_back(3); });
  engine.Frame();
  EXPECT_EQ(ran, std::vector<int>{1});
  engine.Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(FakeServicesTest, ReplacedServicesDropTheirPendingCompletions) {
  bool ran = false;
  services().games().SignIn([&](bool) { ran = true; });
  // Replaced before the answer is due. The completion belongs to the services that were asked, so
  // it goes away with them and the new ones do not deliver it.
  engine.SetServices(pf::MakeRecordingServices(engine));
  engine.Frame();
  EXPECT_FALSE(ran);
}

// Runs the same engine with the desktop services in place of the scripted ones. There is no script
// here, so tests prepare their state through the services and look at the directory and the log.
class DesktopServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Lines are still collected with the echo off; the debug log test reads them back through
    // Lines().
    engine.log().SetEcho(false);
    engine.SetServices(pf::MakeDesktopServices(engine, dir_.string()));
  }

  pf::SavedGames& saves() { return engine.services().savedGames(); }
  // Runs a single frame, which is when a desktop open answers. The status starts as InternalError,
  // so an open that never completed cannot pass for a success.
  std::pair<pf::ServiceStatus, pf::SavedGameHandle> Open(const std::string& name) {
    std::pair<pf::ServiceStatus, pf::SavedGameHandle> out{pf::ServiceStatus::InternalError, {}};
    saves().Open(name, [&](pf::ServiceStatus s, pf::SavedGameHandle h) { out = {s, h}; });
    engine.Frame();
    return out;
  }

  // Declared first and so destroyed last: the directory has to exist before dir_ is read from it
  // and stay until the engine and its services are gone.
  testutil::TempDir temp_;
  fs::path dir_ = temp_.path();
  pf::Store store;
  pf::Engine engine{store};
};

TEST_F(DesktopServicesTest, SavedGamesAreFilesReplacedWhole) {
  auto [status, handle] = Open("game_save_data");
  ASSERT_EQ(status, pf::ServiceStatus::Success);

  // Filled beforehand so that the empty result has to come from the read.
  pf::Bytes read = ToBytes("stale");
  saves().Read(handle, [&](pf::ServiceStatus s, pf::Bytes b) {
    EXPECT_EQ(s, pf::ServiceStatus::Success);
    read = std::move(b);
  });
  engine.Frame();
  EXPECT_TRUE(read.empty());  // never saved

  // The second text is shorter on purpose. Writing 5 bytes over the first 22 without replacing the
  // file would leave 17 old bytes at the end, and the read would not match.
  for (std::string text : {"a long first save text", "short"}) {
    pf::ServiceStatus committed = pf::ServiceStatus::InternalError;
    saves().Commit(handle, ToBytes(text), [&](pf::ServiceStatus s) { committed = s; });
    engine.Frame();
    EXPECT_EQ(committed, pf::ServiceStatus::Success);
    saves().Read(handle, [&](pf::ServiceStatus, pf::Bytes b) { read = std::move(b); });
    engine.Frame();
    EXPECT_EQ(read, ToBytes(text));
  }
  std::vector<std::string> files;
  for (auto& e : fs::directory_iterator(dir_ / "saves")) files.push_back(e.path().filename());
  EXPECT_EQ(files, std::vector<std::string>{"game_save_data.save"});  // no temp file left
}

TEST_F(DesktopServicesTest, ANameThatCouldLeaveTheSavesDirectoryIsRefused) {
  // The name with a NUL is built with an explicit length, because a plain literal would end at the
  // NUL and leave the acceptable name "nul". The last entry is one character over the limit: 65 is
  // refused and 64 is accepted below.
  const std::vector<std::string> names = {"",    ".",   "..",  "../store", "a/b", "/etc/passwd",
                                          "name with space", std::string("nul\0x", 5), "é",
                                          std::string(65, 'a')};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    auto [status, handle] = Open(name);
    EXPECT_EQ(status, pf::ServiceStatus::BadInputError);
    EXPECT_EQ(handle.id, 0u);
  }
  EXPECT_EQ(Open(std::string(64, 'a')).first, pf::ServiceStatus::Success);
  // Counts the entries beside the saves directory. A name such as "../store" would have put a file
  // at this level and made the count 2.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // saves/
}

TEST_F(DesktopServicesTest, OtherServicesAreWrittenToTheDebugLog) {
  auto& services = engine.services();
  EXPECT_EQ(services.script(), nullptr);
  services.analytics().LogEvent("LocalPushOpenned");
  bool signedIn = false;
  services.games().SignIn([&](bool ok) { signedIn = ok; });
  EXPECT_FALSE(services.games().IsSignedIn());
  engine.Frame();
  EXPECT_TRUE(signedIn && services.games().IsSignedIn());
  // Only calls are logged, so the IsSignedIn() reads leave no line. The call log below holds the
  // same two calls as well.
  EXPECT_EQ(engine.log().Lines(),
            (std::vector<std::string>{"services: Analytics.logEvent LocalPushOpenned",
                                      "services: GameServices.signIn"}));
  EXPECT_EQ(services.TakeServiceLog().size(), 2u);
}

// Several threads post at once while the main loop runs frames: every post runs once, on the
// main thread, in each thread's own order.
TEST(MainThreadQueue, PostsFromSeveralThreadsRunOnTheMainThreadInTheirOrder) {
  pf::Store store;
  pf::Engine engine(store);
  constexpr int kThreads = 8, kPosts = 500;
  const std::thread::id mainThread = std::this_thread::get_id();
  std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
  // A plain int and plain vectors are enough, since the posted closures run one after another
  // inside Frame() on the main thread.
  int offThread = 0;
  std::vector<std::thread> threads;
  // Each thread gets its own copy of t, which the loop goes on changing, and its own shared
  // pointer to the queue, fetched here on the main thread. The workers touch nothing else of the
  // engine.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t, queue = engine.mainThreadQueue()] {
      for (int i = 0; i < kPosts; ++i)
        queue->Post([&, t, i] {
          if (std::this_thread::get_id() != mainThread) ++offThread;
          seen[static_cast<std::size_t>(t)].push_back(i);
        });
    });
  for (int frame = 0; frame < 50; ++frame) engine.Frame();  // frames run beside the posting
  // The join must come before the last frame: only then are all 8 * 500 = 4000 posts known to be
  // in the queue.
  for (std::thread& t : threads) t.join();
  engine.Frame();  // what was posted after the last frame began
  EXPECT_EQ(offThread, 0);
  std::vector<int> inOrder(kPosts);
  for (int i = 0; i < kPosts; ++i) inOrder[static_cast<std::size_t>(i)] = i;
  // Comparing with 0 to 499 catches a lost, a repeated and a misplaced post at once.
  for (const auto& posts : seen) EXPECT_EQ(posts, inOrder);

  // A post waits for the next frame, and a post after the engine is gone is harmless.
  bool ran = false;
  engine.mainThreadQueue()->Post([&] { ran = true; });
  EXPECT_FALSE(ran);
  engine.Frame();
  EXPECT_TRUE(ran);
  // Shares ownership of the queue, so the object still exists when the late thread posts to it
  // after its engine is destroyed.
  std::shared_ptr<pf::MainThreadQueue> kept;
  {
    pf::Engine gone(store);
    kept = gone.mainThreadQueue();
  }
  std::thread late([kept] { kept->Post([] {}); });
  late.join();
}

// The desktop's analytics answers its dependency check from a worker thread; the answer reaches
// the caller on the main thread, at the start of a frame.
TEST_F(DesktopServicesTest, TheDependencyCheckIsAnsweredOnTheMainThread) {
  const std::thread::id mainThread = std::this_thread::get_id();
  // Empty means not answered yet, which no status value could express.
  std::optional<pf::DependencyStatus> status;
  bool onMainThread = false;
  engine.services().analytics().CheckDependencies([&](pf::DependencyStatus s) {
    status = s;
    onMainThread = std::this_thread::get_id() == mainThread;
  });
  EXPECT_FALSE(status);  // never inside the call
  // The worker answers at once; a frame then runs what it posted.
  for (int i = 0; i < 100000 && !status; ++i) {
    // Gives the worker a chance to post. The loop has a bound, so an answer that never comes fails
    // the assertion below and does not hang the test.
    std::this_thread::yield();
    engine.Frame();
  }
  ASSERT_TRUE(status);
  EXPECT_EQ(*status, pf::DependencyStatus::Available);
  EXPECT_TRUE(onMainThread);

  // A check still under way when the services are replaced is dropped.
  bool late = false;
  engine.services().analytics().CheckDependencies([&](pf::DependencyStatus) { late = true; });
  // After the join the old worker can post nothing more. The frame that follows would deliver an
  // answer it had already posted, so late staying false shows that such an answer is dropped too.
  engine.SetServices(pf::MakeRecordingServices(engine));  // joins the worker
  engine.Frame();
  EXPECT_FALSE(late);
}

}  // namespace
