// The cloud buttons: the message of each outcome at its time, the restarts after a load that
// was written (and only then), the preview and the panels.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "cloud/CloudSaveLoadBtn.h"
#include "cloud/CloudSaveText.h"
#include "cloud/CloudSceneBuilder.h"
#include "platform/Engine.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "platform/Services.h"
#include "platform/Ui.h"
#include "state/DataCtrl.h"
#include "state/NumberText.h"
#include "state/StateSceneBuilder.h"
#include "tests/play/PlayWorld.h"

namespace {

using tbtest::PlayWorld;
using Lines = std::vector<std::string>;

// These literals are compared whole with the message box's text, so a changed character in the
// game's wording fails every check that waits for that message.
constexpr const char* kSaving = "구글 클라우드에 저장중...";
constexpr const char* kSaved = "저장이 완료되었습니다!";
constexpr const char* kSaveFailed = "저장에 실패했습니다!";
constexpr const char* kLoading = "게임 데이터 불러오는중...";
constexpr const char* kLoaded = "성공적으로 불러왔습니다!";
constexpr const char* kLoadFailed = "불러오기에 실패했습니다!";
// The frame counts assume 60 frames to the second: 1.5 × 60 = 90 for a save and 3 × 60 = 180 for a
// load.
constexpr int kSaveFrames = 90;   // 1.5 s
constexpr int kLoadFrames = 180;  // 3 s

pf::ServiceScript& Script(pf::Engine& engine) { return *engine.services().script(); }

// A saved game of no bytes gives "" and a missing one gives "absent", so a test can tell a save
// that never committed from one that wrote nothing.
std::string Saved(pf::Engine& engine) {
  auto& games = Script(engine).savedGames;
  auto it = games.find("game_save_data");
  return it == games.end() ? "absent" : std::string(it->second.begin(), it->second.end());
}
// Places the bytes directly in the scripted service without a press, a service call or a check, so
// malformed texts can be planted too.
void PutSaved(pf::Engine& engine, const std::string& text) {
  Script(engine).savedGames["game_save_data"] = pf::Bytes(text.begin(), text.end());
}

// The whole game on the play screen, with a player signed in.
struct Game {
  // The sign-in is set only after the start, and one more frame then runs before a test's first
  // press.
  Game() {
    world.Start();
    Script(engine()).signedIn = true;
    world.Frame();
  }
  pf::Engine& engine() { return world.engine(); }
  tb::DataCtrl& d() { return world.d(); }
  // The assertion needs a void function, and its failure returns from this helper only. The test
  // that called it carries on, with the failure recorded.
  void Call(const std::string& op) { ASSERT_TRUE(engine().CallOperation("CloudSaveLoadBtn." + op)); }
  std::string Message() { return world.scene().Find("MessageText")->Get<pf::Text>()->text(); }
  std::string TextOf(const std::string& name) {
    return world.scene().Find(name)->Get<pf::Text>()->text();
  }
  bool Shown(const std::string& name) { return world.scene().Find(name)->ActiveInHierarchy(); }
  // A finger's tap on the object, delivered in the next frame.
  void Tap(const std::string& name) {
    // The position is read at the time of the tap, so the object must be in the scene by then.
    // Down and up are posted at the same point before the single frame that delivers both.
    pf::Vec3 p = world.scene().Find(name)->WorldPosition();
    engine().PostPointerDown({p.x, p.y});
    engine().PostPointerUp({p.x, p.y});
    world.Frame();
  }
  // A saved game written by this game from its state now (nothing else changes).
  std::string SaveNow() {
    // The blocks are built and joined here instead of through `CloudSave`, so no message appears,
    // no service call is made and no latency applies. The text is in place as soon as this
    // returns.
    tb::CloudBlocks blocks;
    EXPECT_FALSE(tb::CloudSaveText(d()).Write(blocks));
    std::string text = tb::CloudSaveText::Join(blocks);
    PutSaved(engine(), text);
    return text;
  }
  // Frames until the message box shows `text`, at most `limit`; -1 if it never does.
  int FramesUntilMessage(const std::string& text, int limit) {
    // A frame runs before each comparison, so the result counts frames since the call and is at
    // least 1, even if the text was already showing. The -1 for a miss also fails a lower bound
    // such as 90.
    for (int n = 1; n <= limit; ++n) {
      world.Frame();
      if (Message() == text) return n;
    }
    return -1;
  }
  PlayWorld world;
};

// ---- Messages ----

struct Row {
  const char* name;
  bool load;
  // Runs on a fresh game just before the press, so it can plant a saved game, script a failure or
  // start another read.
  std::function<void(Game&)> setup;
  const char* message;  // shown after the delay
  int atLeast;          // frames from the press (the delay, or a later outcome)
  int atMost;
};

TEST(CloudMessages, EachOutcomeShowsItsMessageAtItsTime) {
  auto signedOut = [](Game& g) { Script(g.engine()).signedIn = false; };
  auto failNext = [](const char* op) {
    // `op` is captured by value because the returned function runs long after `failNext` has
    // returned.
    return [op](Game& g) { Script(g.engine()).FailNext(op, pf::ServiceStatus::TimeoutError); };
  };
  auto previewUnderWay = [](Game& g) {
    // The saved game gives the preview something to read, and a latency of 5 keeps that read open
    // when the row's own button is pressed, with no frame in between.
    g.SaveNow();
    Script(g.engine()).latency = 5;
    g.Call("SaveDataCheck");
  };
  // A save is an open and then a commit, a load an open and then a read. At 150 frames each the
  // outcome comes after about 300 frames, later than both the 90 and the 180 frame delays, so the
  // message has to wait for it.
  auto slow = [](Game& g) { Script(g.engine()).latency = 150; };
  const Row rows[] = {
      {"save", false, [](Game&) {}, kSaved, kSaveFrames, kSaveFrames + 1},
      {"save signed out", false, signedOut, kSaveFailed, kSaveFrames, kSaveFrames + 1},
      {"save whose open fails", false, failNext("SavedGames.open"), kSaveFailed, kSaveFrames,
       kSaveFrames + 1},
      {"save whose commit fails", false, failNext("SavedGames.commit"), kSaveFailed, kSaveFrames,
       kSaveFrames + 1},
      {"save while a preview read is under way", false, previewUnderWay, kSaveFailed,
       kSaveFrames, kSaveFrames + 1},
      {"save of a state the reader would refuse", false,
       [](Game& g) { g.d().speed.Set(std::nanf("")); }, kSaveFailed, kSaveFrames, kSaveFrames + 1},
      {"slow save", false, slow, kSaved, 300, 302},
      {"load", true, [](Game& g) { g.SaveNow(); }, kLoaded, kLoadFrames, kLoadFrames + 1},
      {"load signed out", true, [](Game& g) {
         // A good saved game is there, so the missing sign-in is the one reason left for the
         // failure.
         g.SaveNow();
         Script(g.engine()).signedIn = false;
       },
       kLoadFailed, kLoadFrames, kLoadFrames + 1},
      {"load of no saved game", true, [](Game&) {}, kLoadFailed, kLoadFrames, kLoadFrames + 1},
      {"load of no bytes", true, [](Game& g) { PutSaved(g.engine(), ""); }, kLoadFailed,
       kLoadFrames, kLoadFrames + 1},
      {"load whose read fails", true,
       [](Game& g) {
         // The open still succeeds here. The scripted failure hits the read that follows it.
         g.SaveNow();
         Script(g.engine()).FailNext("SavedGames.read");
       }, kLoadFailed,
       kLoadFrames, kLoadFrames + 1},
      {"load of a malformed text", true, [](Game& g) { PutSaved(g.engine(), "1/1/1"); },
       kLoadFailed, kLoadFrames, kLoadFrames + 1},
      {"load while a preview read is under way", true, previewUnderWay, kLoadFailed,
       kLoadFrames, kLoadFrames + 1},
      {"slow load", true, [](Game& g) {
         // Either order of these two lines works, since `SaveNow` does not go through the
         // service's timing.
         g.SaveNow();
         Script(g.engine()).latency = 150;
       },
       kLoaded, 300, 302},
  };
  for (const Row& row : rows) {
    // A new game for each row keeps a scripted failure, a latency or a sign-out from reaching the
    // next row.
    Game g;
    row.setup(g);
    g.Call(row.load ? "CloudLoadRe" : "CloudSave");
    // No frame has run since the press, so the progress text must be set within the call itself.
    EXPECT_EQ(g.Message(), row.load ? kLoading : kSaving) << row.name;
    // The limit of 400 leaves room for the slow rows, which may take up to 302 frames.
    int frames = g.FramesUntilMessage(row.message, 400);
    EXPECT_GE(frames, row.atLeast) << row.name;
    EXPECT_LE(frames, row.atMost) << row.name;
    // 200 further frames outlast both delays, so a second message, such as a failure after a
    // success, would have replaced the expected one by now.
    g.world.Frame(200);
    EXPECT_EQ(g.Message(), row.message) << row.name << ": one message only";
  }
}

TEST(CloudMessages, SaveWritesTheTextAndARefusedStateWritesNothing) {
  Game g;
  g.d().gold.Set(1234);
  g.Call("CloudSave");
  // Five frames are enough for the write. The 90 frame delay holds back the message, not the
  // saving.
  g.world.Frame(5);
  std::vector<std::string> pieces;
  tb::ForEachPiece(Saved(g.engine()), 600, [&](int, std::string_view p) { pieces.emplace_back(p); });
  ASSERT_EQ(pieces.size(), 594u);
  EXPECT_EQ(pieces[7], "1234");
  // The blocks stay in their fields until the next save.
  auto* cloud = g.world.scene().FindComponent<tb::CloudSaveLoadBtn>();
  // The slash after `value` shows that the first block ends exactly at a separator and that the
  // joined text starts with it.
  EXPECT_EQ(Saved(g.engine()).substr(0, cloud->value.size() + 1), cloud->value + "/");
  EXPECT_EQ(Saved(g.engine()).substr(Saved(g.engine()).size() - cloud->thingInfo08.size()),
            cloud->thingInfo08);

  Game refused;
  // A slash inside the text value would split it in two when read back: "a" at position 63 and "b"
  // at position 64, where a number is expected. That is why the log line below names 64 and not
  // 63.
  refused.d().savedThingKind.Set("a/b");
  // Drops the service calls recorded so far, so the empty log expected below speaks for this save
  // alone: not even an open is sent.
  refused.engine().services().TakeServiceLog();
  const std::size_t mark = refused.engine().log().Lines().size();
  refused.Call("CloudSave");
  refused.world.Frame(5);
  EXPECT_EQ(Saved(refused.engine()), "absent");
  EXPECT_EQ(refused.engine().services().TakeServiceLog(), Lines{});
  Lines lines = refused.engine().log().Lines();
  // Exactly one line more than at the mark: the refusal is logged once.
  ASSERT_EQ(lines.size(), mark + 1);
  EXPECT_NE(lines.back().find("Cloud save refused"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find("position 64"), std::string::npos) << lines.back();
}

TEST(CloudMessages, SaveSpendLoadGivesTheGoldBackAndAMalformedTextNothing) {
  Game g;
  g.d().gold.Set(5000);
  g.d().MeditationCoolTime.Set(40);
  g.d().CodeApply177.Set(1);
  g.Call("CloudSave");
  g.world.Frame(kSaveFrames);
  EXPECT_EQ(g.Message(), kSaved);
  // Each of the three values now differs from the saved one, so finding the old value again proves
  // that the load wrote it.
  g.d().gold.Set(10);  // spent
  g.d().MeditationCoolTime.Set(0);
  g.d().CodeApply177.Set(0);
  g.Call("CloudLoadRe");
  // The values are back within five frames while the box still shows the loading text, since the
  // success message waits for the full 180 frames.
  g.world.Frame(5);
  EXPECT_EQ(g.d().gold.Get(), 5000);
  EXPECT_EQ(g.d().MeditationCoolTime.Get(), 39);  // the loaded rest counts down at once
  EXPECT_EQ(g.d().CodeApply177.Get(), 1);
  EXPECT_EQ(g.Message(), kLoading);
  g.world.Frame(kLoadFrames);
  EXPECT_EQ(g.Message(), kLoaded);

  // A hand-edited text with a decimal comma: nothing of it is written, one debug line says where.
  std::string text = Saved(g.engine());
  // The slashes on both sides make the search match a whole piece, and the first piece equal to
  // 5000 is the gold at position 7. The replacement keeps both separators, so the number of pieces
  // stays the same.
  text.replace(text.find("/5000/"), 6, "/1,5/");
  PutSaved(g.engine(), text);
  g.d().gold.Set(10);
  // The gems are at position 6, read before the bad gold at position 7. If the reader wrote as it
  // went, this 3 would be lost.
  g.d().gem.Set(3);
  const std::size_t mark = g.engine().log().Lines().size();
  g.Call("CloudLoadRe");
  g.world.Frame(kLoadFrames);
  EXPECT_EQ(g.Message(), kLoadFailed);
  EXPECT_EQ(g.d().gold.Get(), 10);
  EXPECT_EQ(g.d().gem.Get(), 3);
  Lines lines = g.engine().log().Lines();
  Lines refusals;
  // Earlier lines are skipped and unrelated ones ignored, so the comparison below also fails if
  // the refusal is logged twice.
  for (std::size_t i = mark; i < lines.size(); ++i)
    if (lines[i].find("Cloud load refused") != std::string::npos) refusals.push_back(lines[i]);
  EXPECT_EQ(refusals, Lines{"Cloud load refused, nothing was written: cloud text: position 7 "
                            "(gold): expected double, found \"1,5\""});
}

// ---- Restarts ----

// The play scene's game state and cloud objects, and, when asked, stand-ins for the three
// operations `LoadCoolTime` restarts, which record what they saw.
struct RestartWorld {
  class Recorder : public pf::Component {
   public:
    explicit Recorder(Lines& calls) : calls_(calls) {}
    void Awake() override {
      for (const char* name : {"ChallangeMananger.ChallangeCoolTimeCountStartCoroutine",
                               "BuffBtnManager.IsBuffPowerCheck", "BuffBtnManager.IsBuffAutoCheck",
                               "AdsMeditationManager.MeditationCoolTimeRestart"})
        Expose(name, [this, name] {
          // The gold is read at the moment of the call, which shows whether the loaded values were
          // already written when the restart ran.
          calls_.push_back(std::string(name) + " at frame " +
                           std::to_string(engine().frameCount()) + " with gold " +
                           tb::DoubleText(tb::DataCtrl::dataCtrl->gold.Get()));
        });
    }

   private:
    Lines& calls_;
  };

  explicit RestartWorld(bool record = true) {
    engine.log().SetEcho(false);
    engine.AddSceneBuilder("Main", tb::BuildStateScene);
    engine.AddSceneBuilder("Main", tb::BuildCloudScene);
    // Without the recorder the names stay unregistered, which is the situation the last restart
    // test needs.
    if (record)
      engine.AddSceneBuilder("Main", [this](pf::Scene& s) { s.Create("Recorder")->Add<Recorder>(calls); });
    engine.LoadScene("Main");
    engine.Frame();
    Script(engine).signedIn = true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame();
  }
  tb::DataCtrl& d() { return *tb::DataCtrl::dataCtrl; }
  void Call(const std::string& op) { ASSERT_TRUE(engine.CallOperation("CloudSaveLoadBtn." + op)); }
  void SaveGold(double gold) {
    // The gold is changed only while the text is built and then put back. The saved game and the
    // live state therefore differ, and a load shows up as a change of gold.
    double now = d().gold.Get();
    d().gold.Set(gold);
    tb::CloudBlocks blocks;
    EXPECT_FALSE(tb::CloudSaveText(d()).Write(blocks));
    PutSaved(engine, tb::CloudSaveText::Join(blocks));
    d().gold.Set(now);
  }

  // The store must be declared before the engine that is built on it: members are constructed in
  // this order and destroyed in reverse, so the store outlives the engine.
  pf::Store store;
  pf::Engine engine{store};
  Lines calls;
};

TEST(CloudRestarts, RunRightAfterALoadIsWrittenInOrder) {
  RestartWorld w;
  w.SaveGold(777);
  w.d().gold.Set(1);
  w.Call("CloudLoadRe");
  // The call runs no frame, so this is still the number of the frame in which the button was
  // pressed.
  const std::uint64_t pressed = w.engine.frameCount();
  // Running past the success message at 180 frames would also catch a second round of restarts
  // there, which would make more than four calls.
  w.Frames(kLoadFrames + 10);
  ASSERT_EQ(w.calls.size(), 4u);
  // The read ends two frames after the press (the open, then the read completes and the
  // waiting routine resumes in the same frame).
  const std::string at = " at frame " + std::to_string(pressed + 2) + " with gold 777";
  EXPECT_EQ(w.calls, (Lines{"ChallangeMananger.ChallangeCoolTimeCountStartCoroutine" + at,
                            "BuffBtnManager.IsBuffPowerCheck" + at,
                            "BuffBtnManager.IsBuffAutoCheck" + at,
                            "AdsMeditationManager.MeditationCoolTimeRestart" + at}));
}

TEST(CloudRestarts, NoRestartWithoutALoadThatWasWritten) {
  const std::pair<const char*, std::function<void(RestartWorld&)>> cases[] = {
      {"signed out", [](RestartWorld& w) {
         // The saved gold of 5 differs from the live 0, so a load that slipped through would show
         // in the gold as well as in the calls.
         w.SaveGold(5);
         Script(w.engine).signedIn = false;
       }},
      {"no saved game", [](RestartWorld&) {}},
      {"a read that fails", [](RestartWorld& w) {
         w.SaveGold(5);
         Script(w.engine).FailNext("SavedGames.read");
       }},
      {"a malformed text", [](RestartWorld& w) { PutSaved(w.engine, "1/1/1/0/0/0/0/5"); }},
      {"a preview read under way",
       [](RestartWorld& w) {
         // With a latency of 5 the preview's read is still open when `CloudLoadRe` is pressed, and
         // the load is refused.
         w.SaveGold(5);
         Script(w.engine).latency = 5;
         w.Call("SaveDataCheck");
       }},
  };
  for (const auto& [name, setup] : cases) {
    RestartWorld w;
    setup(w);
    w.Call("CloudLoadRe");
    w.Frames(kLoadFrames + 30);
    EXPECT_EQ(w.calls, Lines{}) << name;
    // The malformed case has a valid gold of 5 at position 7 and then ends. The gold staying 0
    // shows that good pieces before the fault are not written either.
    EXPECT_EQ(w.d().gold.Get(), 0) << name;
  }
}

TEST(CloudRestarts, ASecondPressBeforeTheFirstReadEndsRestartsOnce) {
  RestartWorld w;
  w.SaveGold(9);
  w.Call("CloudLoadRe");
  w.Call("CloudLoadRe");  // refused: the first read is under way
  w.Frames(kLoadFrames + 10);
  // Four calls and not eight: the refused press adds no restarts of its own and does not cancel
  // those of the first.
  EXPECT_EQ(w.calls.size(), 4u);
  EXPECT_EQ(w.d().gold.Get(), 9);
}

TEST(CloudRestarts, OperationsNotRegisteredAreSkipped) {
  RestartWorld w(/*record=*/false);
  const std::size_t mark = w.engine.log().Lines().size();
  // First the operation is called on its own, then it is reached through a load. Neither may fail
  // or log the missing names, and the load must still write its gold.
  w.Call("LoadCoolTime");
  w.SaveGold(3);
  w.Call("CloudLoadRe");
  w.Frames(10);
  EXPECT_EQ(w.d().gold.Get(), 3);
  for (std::size_t i = mark; i < w.engine.log().Lines().size(); ++i)
    EXPECT_EQ(w.engine.log().Lines()[i].find("ChallangeMananger"), std::string::npos);
}

// ---- The preview ----

std::string Korean(const std::string& gold, const std::string& gem, const std::string& levels) {
  // The numbers come in as text because the panel shows them in the game's own number form, such
  // as 1.5E+20. The level lines are one ready block, so a check can combine new gold and gems with
  // the levels of an earlier read.
  return "저장된 주요 데이터입니다.\n(갱신되기까지 5초정도 걸립니다)\n골드: " + gold + "원\n보석: " +
         gem + "개\n" + levels;
}

TEST(CloudPreview, ShowsZerosUntilARead_ThenTheSavedValuesInBothLanguages) {
  Game g;
  // Empties the sound log, so the check after the opening sees the click alone.
  g.world.Sounds();
  g.Call("CloudLoadPanelOpen");
  EXPECT_TRUE(g.Shown("CloudLoadPanel"));
  EXPECT_EQ(g.world.Sounds(), Lines{"btnClick02Effect play"});
  g.world.Frame();
  const std::string zeros =
      Korean("0", "0", "파워Lv: 0\n체력Lv: 0\n회복력Lv 0\n치명타파워Lv: 0\n치명타확률Lv: 0");
  EXPECT_EQ(g.TextOf("DataInfoText"), zeros);  // no saved game: the read gave nothing
  EXPECT_EQ(g.TextOf("SaveDataCheckText"), zeros);

  g.d().gold.Set(1.5e20);
  g.d().gem.Set(12);
  g.d().addPowerLvLong.Set(3);
  g.d().handHpLvLong.Set(4);
  // Five thousand million does not fit in 32 bits, so the preview has to read this level as a
  // long.
  g.d().handHpRestorLvLong.Set(5000000000);
  g.d().criticalPowerLvLong.Set(6);
  g.d().criticalPercentageLv.Set(7);
  g.SaveNow();
  // With the live gold at 0, the 1.5E+20 expected below can come only from the saved text.
  g.d().gold.Set(0);
  // Settles the changes made above, so the pending count afterwards holds nothing but what the
  // preview itself might write.
  g.world.store().Flush();
  g.Call("SaveDataCheckPanelOpen");
  g.world.Frame(4);
  EXPECT_EQ(g.world.store().PendingChanges(), 0u) << "a preview writes nothing";
  const std::string levels = "파워Lv: 3\n체력Lv: 4\n회복력Lv 5000000000\n치명타파워Lv: 6\n치명타확률Lv: 7";
  EXPECT_EQ(g.TextOf("SaveDataCheckText"), Korean("1.5E+20", "12", levels));
  EXPECT_EQ(g.TextOf("DataInfoText"), Korean("1.5E+20", "12", levels));

  g.d().LanguageSetting.Set(2);
  // One frame is enough to change the language: the texts are rebuilt from the values already
  // read, with no new read started.
  g.world.Frame();
  EXPECT_EQ(g.TextOf("DataInfoText"),
            "Saved data information\n(It takes about 5 seconds to update)\nGold: 1.5E+20\nGem: "
            "12\nPower Lv: 3\nHP Lv: 4\nRestore HP Lv 5000000000\nCritical Power Lv: 6\nCritical "
            "Chance Lv: 7");
  g.d().LanguageSetting.Set(3);  // another value leaves the texts as they are
  g.world.Frame();
  EXPECT_EQ(g.TextOf("DataInfoText").substr(0, 22), "Saved data information");

  // A text of 30 values: the gold and the gems, then the reading stops at position 556.
  g.d().LanguageSetting.Set(1);
  PutSaved(g.engine(), "1/1/1/0/0/0/99/5000/1/1/1000/100/1/1/10/1/1000/1000/100/1/100/1000/1000/1000/1/100/1.1/1/10/8");
  g.Call("SaveDataCheck");
  g.world.Frame(4);
  // The levels are still those of the earlier read. Even the 8 at position 29 is not taken up,
  // because the reading stops at the missing position 556 before it gets there.
  EXPECT_EQ(g.TextOf("DataInfoText"), Korean("5000", "99", levels));
  // A gold that does not parse stops the reading at once.
  PutSaved(g.engine(), "1/1/1/0/0/0/98/1,5");
  g.Call("SaveDataCheck");
  g.world.Frame(4);
  EXPECT_EQ(g.TextOf("DataInfoText"), Korean("5000", "99", levels));
}

// ---- The panels ----

TEST(CloudPanels, TheOptionsHoldTheRowsAndTheLoadPanelStaysOpen) {
  Game g;
  EXPECT_FALSE(g.Shown("CloudSaveBtn"));
  g.d().gold.Set(250);
  g.Tap("OptionBtn");
  EXPECT_TRUE(g.Shown("OptionPanel"));
  for (const char* name : {"CloudSaveText", "CloudSaveSubText", "CloudSaveBtnText",
                           "SaveDataCheckBtnText", "CloudLoadText", "CloudLoadSubText",
                           "CloudLoadBtnText"})
    EXPECT_TRUE(g.Shown(name)) << name;
  // Removes the sound of opening the options, so exactly one click is expected from the save
  // button.
  g.world.Sounds();
  g.Tap("CloudSaveBtn");
  EXPECT_EQ(g.Message(), kSaving);
  EXPECT_EQ(g.world.Sounds(), Lines{"btnClick02Effect play"});
  g.world.Frame(kSaveFrames);
  EXPECT_EQ(g.Message(), kSaved);

  g.Tap("SaveDataCheckBtn");
  EXPECT_TRUE(g.Shown("SaveDataCheckPanel"));
  g.world.Frame(4);
  EXPECT_NE(g.TextOf("SaveDataCheckText").find("골드: 250원"), std::string::npos);
  g.Tap("SavedDataCheckPanelBtn");
  EXPECT_FALSE(g.Shown("SaveDataCheckPanel"));

  // Spends the gold, so the 250 at the end must come from the load.
  g.d().gold.Set(0);
  g.Tap("CloudLoadBtn");
  EXPECT_TRUE(g.Shown("CloudLoadPanel"));
  // These frames also let the read started by opening the panel finish. A load pressed while it
  // was under way would be refused.
  g.world.Frame(4);
  EXPECT_NE(g.TextOf("DataInfoText").find("골드: 250원"), std::string::npos);
  g.Tap("LoadDataPanelLoadBtn");
  g.world.Frame(kLoadFrames);
  EXPECT_EQ(g.Message(), kLoaded);
  EXPECT_EQ(g.d().gold.Get(), 250);
  EXPECT_TRUE(g.Shown("CloudLoadPanel")) << "the load panel stays open";
  g.Tap("LoadDataPanelCancleBtn");
  EXPECT_FALSE(g.Shown("CloudLoadPanel"));
  g.Tap("OptionPanelCloseBtn");
  EXPECT_FALSE(g.Shown("OptionPanel"));
}

}  // namespace
