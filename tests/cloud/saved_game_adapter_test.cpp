// The saved-game adapter over the recording fakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/driver/GameSetup.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "shell/GooglePlayServiceManager.h"
#include "tests/cloud/CloudWorld.h"

namespace {

using tb::CloudText;
using tb::PlayCloudDataManager;
using tbtest::CloudCalls;
using tbtest::CloudWorld;
using Lines = std::vector<std::string>;

constexpr const char* kOpen = "SavedGames.open game_save_data";
constexpr const char* kRead = "SavedGames.read game_save_data";
constexpr const char* kSignIn = "GameServices.signIn";
constexpr const char* kLoading = "Loading game progress from the cloud.";

// The play scene "Main" with only the adapter, a player signed in, and the callbacks' record.
struct Adapter {
  Adapter() {
    world.Load("Main");
    world.script().signedIn = true;
    world.TakeServiceCalls();
    world.TakeLog();
  }
  // A save that ends well, then the saved game as another device left it (absent: never).
  void SaveEarlierThenStore(const std::optional<std::string>& stored) {
    world.cloud().SaveToCloud("earlier/0");
    world.Frames(5);
    EXPECT_EQ(Stored(), "earlier/0");
    if (stored)
      world.script().savedGames["game_save_data"] = tbtest::ToBytes(*stored);
    else
      world.script().savedGames.erase("game_save_data");
    world.TakeLog();
    world.TakeServiceCalls();
  }
  std::optional<std::string> Stored() {
    auto it = world.script().savedGames.find("game_save_data");
    if (it == world.script().savedGames.end()) return std::nullopt;
    return std::string(it->second.begin(), it->second.end());
  }

  CloudWorld world;
  CloudCalls calls;
};

class SavedGameAdapter : public ::testing::Test, protected Adapter {};

// Each failure row of the adapter, and its successes. Every case follows a good save of
// "earlier/0" in this run, so an older `loadedData` is there to be (wrongly) handed on.
struct Row {
  const char* name;
  bool load;                        // else a save of "new/2"
  bool signedIn = true;
  bool saveUnderWay = false;        // a save of "first/1" started just before, in the frame
  const char* failure = nullptr;    // the next call of this operation fails with TimeoutError
  std::optional<std::string> stored = "stored/1";  // the saved game's bytes (absent: never)
  Lines events;                     // what the callbacks heard, in order
  CloudText loadedData;             // afterwards
  Lines log;                        // the debug lines
  Lines services;                   // the calls to the services
  std::optional<std::string> storedAfter;
};

const char* const kCommit5 = "SavedGames.commit game_save_data 5 bytes";
const char* const kCommit7 = "SavedGames.commit game_save_data 7 bytes";

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {"load signed out", true, false, false, nullptr, "stored/1", {"outcome SignedOut"},
       "earlier/0", {}, {kSignIn}, "stored/1"},
      {"save signed out", false, false, false, nullptr, "stored/1", {"outcome SignedOut"},
       "earlier/0", {}, {kSignIn}, "stored/1"},
      {"load while a save runs", true, true, true, nullptr, "stored/1", {"outcome Busy"},
       "first/1", {}, {kOpen, kSignIn, kCommit7}, "first/1"},
      {"save while a save runs", false, true, true, nullptr, "stored/1", {"outcome Busy"},
       "first/1", {}, {kOpen, kCommit7}, "first/1"},
      {"load, open fails", true, true, false, "SavedGames.open", "stored/1",
       {"data nothing", "outcome Failed TimeoutError"}, "earlier/0",
       {kLoading, "Error opening Saved GameTimeoutError"}, {kOpen}, "stored/1"},
      {"save, open fails", false, true, false, "SavedGames.open", "stored/1",
       {"outcome Failed TimeoutError"}, "new/2", {"Error opening Saved GameTimeoutError"},
       {kOpen}, "stored/1"},
      {"load, read fails", true, true, false, "SavedGames.read", "stored/1",
       {"data nothing", "outcome Failed TimeoutError"}, "earlier/0",
       {kLoading, "Error SavingTimeoutError"}, {kOpen, kRead}, "stored/1"},
      {"save, commit fails", false, true, false, "SavedGames.commit", "stored/1",
       {"outcome Failed TimeoutError"}, "new/2", {"Error SavingTimeoutError"}, {kOpen, kCommit5},
       "stored/1"},
      {"load of no bytes", true, true, false, nullptr, "", {"data nothing", "outcome NoData"},
       "earlier/0", {kLoading, "No Data saved to the cloud"}, {kOpen, kRead}, ""},
      {"load of a game never saved", true, true, false, nullptr, std::nullopt,
       {"data nothing", "outcome NoData"}, "earlier/0", {kLoading, "No Data saved to the cloud"},
       {kOpen, kRead}, std::nullopt},
      {"load", true, true, false, nullptr, "stored/1", {"data stored/1", "outcome Loaded"},
       "stored/1", {kLoading}, {kOpen, kRead}, "stored/1"},
      {"load of Korean and of bytes that are not UTF-8", true, true, false, nullptr,
       "골드/\xff\xfe/1", {"data 골드/\xff\xfe/1", "outcome Loaded"}, "골드/\xff\xfe/1", {kLoading},
       {kOpen, kRead}, "골드/\xff\xfe/1"},
      {"save", false, true, false, nullptr, "stored/1", {"outcome Saved"}, "new/2", {},
       {kOpen, kCommit5}, "new/2"},
  };
  return rows;
}

TEST(SavedGameAdapterCases, EachTellsItsCallerOnceAndEndsIdle) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    Adapter a;
    auto& world = a.world;
    auto& calls = a.calls;
    a.SaveEarlierThenStore(row.stored);
    PlayCloudDataManager& cloud = world.cloud();
    world.script().signedIn = row.signedIn;
    if (row.saveUnderWay) cloud.SaveToCloud("first/1");
    if (row.failure) world.script().FailNext(row.failure, pf::ServiceStatus::TimeoutError);

    if (row.load)
      cloud.LoadFromCloud(calls.Data(), calls.Outcome());
    else
      cloud.SaveToCloud("new/2", calls.Outcome());
    EXPECT_TRUE(calls.events.empty());  // never inside the call
    EXPECT_EQ(cloud.isProcessing(), row.signedIn);

    world.Frames(10);
    EXPECT_EQ(calls.events, row.events);
    EXPECT_FALSE(cloud.isProcessing());
    EXPECT_EQ(cloud.loadedData(), row.loadedData);
    EXPECT_EQ(world.TakeLog(), row.log);
    EXPECT_EQ(world.TakeServiceCalls(), row.services);
    EXPECT_EQ(a.Stored(), row.storedAfter);
  }
}

TEST_F(SavedGameAdapter, ASecondLoadInTheSameFrameOnlySignsIn) {
  world.script().savedGames["game_save_data"] = tbtest::ToBytes("stored/1");
  CloudCalls second;
  world.cloud().LoadFromCloud(calls.Data(), calls.Outcome());
  EXPECT_TRUE(world.cloud().isProcessing());
  world.cloud().LoadFromCloud(second.Data(), second.Outcome());
  world.Frames(10);
  EXPECT_EQ(calls.events, (Lines{"data stored/1", "outcome Loaded"}));
  EXPECT_EQ(second.events, Lines{"outcome Busy"});
  EXPECT_EQ(world.TakeServiceCalls(), (Lines{kOpen, kSignIn, kRead}));
  EXPECT_EQ(world.TakeLog(), Lines{kLoading});
}

// The second operation starts a frame after the first, while its open is still on its way:
// each keeps its own text, and the one that came second is refused.
TEST_F(SavedGameAdapter, ASaveAndALoadInterleavedKeepTheirOwnTexts) {
  world.script().latency = 3;
  world.script().savedGames["game_save_data"] = tbtest::ToBytes("cloud/1");
  CloudCalls save, load;

  // A save, then a load: the save commits its text; the load is refused and signs in.
  world.cloud().SaveToCloud("mine/2", save.Outcome());
  world.Frames(1);
  world.cloud().LoadFromCloud(load.Data(), load.Outcome());
  world.Frames(12);
  EXPECT_EQ(save.events, Lines{"outcome Saved"});
  EXPECT_EQ(load.events, Lines{"outcome Busy"});
  EXPECT_EQ(Stored(), "mine/2");
  EXPECT_EQ(world.cloud().loadedData(), "mine/2");
  world.TakeServiceCalls();

  // A load, then a save: the load hands on what it read, not the refused save's text, and the
  // cloud keeps its text.
  world.script().savedGames["game_save_data"] = tbtest::ToBytes("cloud/3");
  save = {};
  load = {};
  world.cloud().LoadFromCloud(load.Data(), load.Outcome());
  world.Frames(1);
  world.cloud().SaveToCloud("mine/4", save.Outcome());
  world.Frames(12);
  EXPECT_EQ(load.events, (Lines{"data cloud/3", "outcome Loaded"}));
  EXPECT_EQ(save.events, Lines{"outcome Busy"});
  EXPECT_EQ(Stored(), "cloud/3");
  EXPECT_EQ(world.cloud().loadedData(), "cloud/3");
  EXPECT_EQ(world.TakeServiceCalls(), (Lines{kOpen, kRead}));  // the busy save asks nothing
}

TEST_F(SavedGameAdapter, AFailedOpenLeavesTheNextOperationsPossible) {
  world.script().savedGames["game_save_data"] = tbtest::ToBytes("stored/1");
  world.script().FailNext("SavedGames.open");
  world.cloud().LoadFromCloud(calls.Data(), calls.Outcome());
  world.Frames(5);
  world.script().FailNext("SavedGames.open", pf::ServiceStatus::AuthenticationError);
  world.cloud().SaveToCloud("lost/2", calls.Outcome());
  world.Frames(5);
  world.cloud().LoadFromCloud(calls.Data(), calls.Outcome());
  world.Frames(5);
  EXPECT_EQ(calls.events, (Lines{"data nothing", "outcome Failed InternalError",
                                 "outcome Failed AuthenticationError", "data stored/1",
                                 "outcome Loaded"}));
  EXPECT_FALSE(world.cloud().isProcessing());
}

TEST_F(SavedGameAdapter, TheCallbackRunsBeforeTheOutcomeAndMayStartTheNextLoad) {
  world.script().savedGames["game_save_data"] = tbtest::ToBytes("stored/1");
  world.cloud().LoadFromCloud(
      [&](CloudText text) {
        calls.events.push_back("data " + text.value_or("nothing"));
        world.script().savedGames["game_save_data"] = tbtest::ToBytes("stored/2");
        world.cloud().LoadFromCloud(calls.Data(), calls.Outcome());
      },
      calls.Outcome());
  world.Frames(10);
  EXPECT_EQ(calls.events, (Lines{"data stored/1", "outcome Loaded", "data stored/2",
                                 "outcome Loaded"}));
}

TEST(SavedGameAdapterInstance, IsFoundInTheSceneOrMadeOnce) {
  CloudWorld world;
  world.Load("Bare");
  world.TakeServiceCalls();
  PlayCloudDataManager& made = world.cloud();
  EXPECT_EQ(&world.cloud(), &made);
  int objects = 0;
  for (pf::Object* o : world.engine.scene()->objects()) objects += o && o->name() == "PlayGameCloudData";
  EXPECT_EQ(objects, 1);
  // It woke at once: the platform is active with saved games and without its debug log.
  EXPECT_EQ(world.TakeServiceCalls(), Lines{"GameServices.activate savedGames=on debugLog=off"});
  EXPECT_TRUE(world.engine.CallOperation("PlayCloudDataManager.Login"));
  EXPECT_EQ(world.TakeServiceCalls(), Lines{kSignIn});

  // The play scene's own adapter is the one handed out, also after a reload.
  for (int load = 0; load < 2; ++load) {
    world.Load("Main");
    pf::Object* placed = world.engine.scene()->Find("PlayGameCloudData");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(&world.cloud(), placed->Get<PlayCloudDataManager>());
  }
}

TEST(SavedGameAdapterInstance, ThrowsWithNoSceneLoaded) {
  CloudWorld world;
  EXPECT_THROW(world.cloud(), std::logic_error);
}

// The scene goes in the middle of a save or a load: nothing calls into the gone adapter and
// the next scene's adapter starts idle.
TEST(SavedGameAdapterUnload, NothingCallsIntoTheGoneAdapterAndTheNextStartsIdle) {
  struct Case {
    bool load;
    int framesBefore;  // 0: the open is on its way; 2: the read or commit is
  };
  for (Case c : {Case{true, 0}, Case{true, 2}, Case{false, 0}, Case{false, 2}}) {
    SCOPED_TRACE(std::string(c.load ? "load" : "save") + " after " +
                 std::to_string(c.framesBefore) + " frames");
    CloudWorld world;
    world.Load("Main");
    world.script().signedIn = true;
    world.script().latency = 2;
    world.script().savedGames["game_save_data"] = tbtest::ToBytes("stored/1");
    CloudCalls calls;
    if (c.load)
      world.cloud().LoadFromCloud(calls.Data(), calls.Outcome());
    else
      world.cloud().SaveToCloud("mine/2", calls.Outcome());
    world.Frames(c.framesBefore);
    world.Load("Main");
    world.Frames(10);
    EXPECT_TRUE(calls.events.empty());
    EXPECT_FALSE(world.cloud().isProcessing());
    EXPECT_EQ(world.cloud().loadedData(), std::nullopt);

    world.script().latency = 1;
    world.cloud().LoadFromCloud(calls.Data(), calls.Outcome());
    world.Frames(5);
    EXPECT_EQ(calls.events.size(), 2u);
    EXPECT_EQ(calls.events.back(), "outcome Loaded");
  }
}

// In the game's play scene the game-services component wakes ahead of the game state, whose
// wake-up signs the player in before anything is pressed.
TEST(SavedGameAdapterInThePlayScene, ThePlayerIsSignedInBeforeTheFirstPress) {
  pf::Store store;
  pf::Engine engine(store);
  engine.log().SetEcho(false);
  tb::InstallGame(engine);
  engine.LoadScene("Main");
  engine.Frame();

  const auto& objects = engine.scene()->objects();
  auto at = [&](const std::string& name) {
    for (std::size_t i = 0; i < objects.size(); ++i)
      if (objects[i] && objects[i]->name() == name) return i;
    return objects.size();
  };
  EXPECT_LT(at("GooglePlayServiceManager"), at("DataCtrl"));
  EXPECT_LT(at("PlayGameCloudData"), objects.size());
  ASSERT_NE(tb::GooglePlayServiceManager::googlePlayServiceManager, nullptr);

  Lines calls = engine.services().TakeServiceLog();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), kSignIn), 1);
  // The game-services component and the saved-game adapter each activate the platform.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "GameServices.activate savedGames=on debugLog=off"), 2);
  engine.Frame();
  EXPECT_TRUE(PlayCloudDataManager::Instance(engine).isAuthenticated());
}

}  // namespace
