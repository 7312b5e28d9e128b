#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Store.h"
#include "tests/platform/TinyWorld.h"

namespace {

using Kind = pf::StoreEntry::Kind;

// What a backend was sent: each transaction as "key=value" texts, and the checkpoints.
struct BackendLog {
  std::vector<std::vector<std::string>> writes;
  int checkpoints = 0;
};

class RecordingBackend final : public pf::StoreBackend {
 public:
  explicit RecordingBackend(BackendLog* log) : log_(log) {}
  void Write(const std::vector<Change>& changes, bool deleteAllFirst) override {
    std::vector<std::string> w;
    if (deleteAllFirst) w.push_back("(delete all)");
    for (const Change& c : changes) w.push_back(c.key + "=" + (c.entry ? Text(*c.entry) : "absent"));
    log_->writes.push_back(w);
  }
  void Checkpoint() override { ++log_->checkpoints; }

 private:
  static std::string Text(const pf::StoreEntry& e) {
    switch (e.kind) {
      case Kind::Int: return std::to_string(e.i);
      case Kind::Float: return std::to_string(e.f) + "f";
      case Kind::Text: return "\"" + e.text + "\"";
    }
    return "?";
  }
  BackendLog* log_;
};

pf::StoreEntry Int(std::int32_t i) { return {Kind::Int, i, 0, {}}; }
pf::StoreEntry Float(float f) { return {Kind::Float, 0, f, {}}; }
pf::StoreEntry Text(std::string t) { return {Kind::Text, 0, 0, std::move(t)}; }

std::unique_ptr<pf::Store> RecordedStore(BackendLog* log) {
  return std::make_unique<pf::Store>(
      std::make_unique<RecordingBackend>(log),
      std::vector<std::pair<std::string, pf::StoreEntry>>{{"gold", Int(5)},
                                                          {"hp", Float(1.5f)},
                                                          {"zero", Float(0.0f)},
                                                          {"nan", Float(std::nanf(""))},
                                                          {"name", Text("ann")},
                                                          {"empty", Text("")}});
}

// One frame of game time in which `write` runs, as the engine brackets it.
void Frame(pf::Store& store, const std::function<void()>& write = {}) {
  store.BeginFrame();
  if (write) write();
  store.EndFrame(pf::kTicksPerFrame);
}

TEST(Store, AWriteOfTheHeldValueChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(pf::Store&)> write;
    bool changes;
  };
  auto id = [](pf::Store& s, const char* key) { return s.Intern(key); };
  const Case cases[] = {
      {"the same int", [&](pf::Store& s) { s.SetInt(id(s, "gold"), 5); }, false},
      {"the same float", [&](pf::Store& s) { s.SetFloat(id(s, "hp"), 1.5f); }, false},
      {"the same NaN", [&](pf::Store& s) { s.SetFloat(id(s, "nan"), std::nanf("")); }, false},
      {"the same text", [&](pf::Store& s) { s.SetText(id(s, "name"), "ann"); }, false},
      {"the same empty text", [&](pf::Store& s) { s.SetText(id(s, "empty"), ""); }, false},
      {"another int", [&](pf::Store& s) { s.SetInt(id(s, "gold"), 6); }, true},
      {"the int's number as a float", [&](pf::Store& s) { s.SetFloat(id(s, "gold"), 5.0f); }, true},
      {"the int's number as a text", [&](pf::Store& s) { s.SetText(id(s, "gold"), "5"); }, true},
      {"-0 over 0", [&](pf::Store& s) { s.SetFloat(id(s, "zero"), -0.0f); }, true},
      {"a NaN over a number", [&](pf::Store& s) { s.SetFloat(id(s, "hp"), std::nanf("")); }, true},
      {"an empty text for an absent key", [&](pf::Store& s) { s.SetText(id(s, "new"), ""); }, true},
      {"an int 0 for an absent key", [&](pf::Store& s) { s.SetInt(id(s, "new"), 0); }, true},
      {"the old value after a delete all",
       [&](pf::Store& s) {
         s.DeleteAll();
         s.SetInt(id(s, "gold"), 5);
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BackendLog log;
    auto store = RecordedStore(&log);
    c.write(*store);
    EXPECT_EQ(store->PendingChanges() > 0 || c.changes, c.changes);
    store->Flush();
    EXPECT_EQ(log.writes.size(), c.changes ? 1u : 0u);
  }
}

TEST(Store, FramesAreCommittedTogetherAtMostOnceASecondOfGameTime) {
  BackendLog log;
  auto store = RecordedStore(&log);
  const pf::KeyId frame = store->Intern("frame");
  for (int f = 1; f <= 150; ++f) Frame(*store, [&] { store->SetInt(frame, f); });
  EXPECT_EQ(log.writes, (std::vector<std::vector<std::string>>{{"frame=60"}, {"frame=120"}}));

  // Frames that write what the entries hold commit nothing more, however long: here only the
  // last 30 frames' change, a second after the last commit.
  log.writes.clear();
  for (int f = 0; f < 600; ++f) Frame(*store, [&] { store->SetInt(frame, 150); });
  EXPECT_EQ(log.writes, (std::vector<std::vector<std::string>>{{"frame=150"}}));
  EXPECT_EQ(store->PendingChanges(), 0u);
  log.writes.clear();

  // After a quiet second, a change is committed at the end of its frame; the next one waits a
  // second again.
  Frame(*store, [&] { store->SetInt(frame, 1); });
  Frame(*store, [&] { store->SetText(store->Intern("name"), "bo"); });
  EXPECT_EQ(log.writes, (std::vector<std::vector<std::string>>{{"frame=1"}}));
  for (int f = 0; f < 58; ++f) Frame(*store);
  EXPECT_EQ(log.writes.size(), 1u);
  Frame(*store);  // the 60th frame since the commit
  ASSERT_EQ(log.writes.size(), 2u);
  EXPECT_EQ(log.writes.back(), (std::vector<std::string>{"name=\"bo\""}));
  EXPECT_EQ(log.checkpoints, 0);
}

TEST(Store, FlushAndSaveInsideAFrameCommitAtItsEnd) {
  BackendLog log;
  auto store = RecordedStore(&log);
  const pf::KeyId a = store->Intern("a"), b = store->Intern("b");
  store->BeginFrame();
  store->SetInt(a, 1);
  store->Save();
  store->SetInt(b, 2);
  EXPECT_TRUE(log.writes.empty());
  store->EndFrame(pf::kTicksPerFrame);
  EXPECT_EQ(log.writes, (std::vector<std::vector<std::string>>{{"a=1", "b=2"}}));
  EXPECT_EQ(log.checkpoints, 1);

  Frame(*store, [&] {
    store->SetInt(a, 3);
    store->Flush();
  });
  EXPECT_EQ(log.writes.back(), (std::vector<std::string>{"a=3"}));
  EXPECT_EQ(log.checkpoints, 1);

  // Outside a frame both act at once; with nothing changed there is no transaction.
  store->SetInt(a, 4);
  store->Flush();
  EXPECT_EQ(log.writes.size(), 3u);
  store->Save();
  Frame(*store, [&] { store->Flush(); });
  EXPECT_EQ(log.writes.size(), 3u);
  EXPECT_EQ(log.checkpoints, 2);

  // A frame that threw leaves the store acting at once again.
  store->BeginFrame();
  store->SetInt(a, 5);
  store->AbandonFrame();
  store->Save();
  EXPECT_EQ(log.writes.back(), (std::vector<std::string>{"a=5"}));
  EXPECT_EQ(log.checkpoints, 3);
}

// The engine's frames: a scene load commits at once (at the end of the frame it happens in), a
// frame that throws commits nothing, and the store acts at once after it.
TEST(Store, TheEngineCommitsAtItsFramesEndsAndAtSceneLoads) {
  BackendLog log;
  auto store = RecordedStore(&log);
  tbtest::EventLog events;  // before the engine: its destroy callbacks write to it
  pf::Engine engine(*store);
  engine.log().SetEcho(false);
  const pf::KeyId frames = store->Intern("frames");
  bool loadB = false, fail = false;
  auto build = [&](const std::string& name) {
    return [&, name](pf::Scene& scene) {
      auto* r = scene.Create("R")->Add<tbtest::Recorder>(&events, name);
      r->hooks["Awake"] = [&, name](tbtest::Recorder&) { store->SetText(store->Intern("scene"), name); };
      r->hooks["Update"] = [&](tbtest::Recorder&) {
        store->SetInt(frames, store->GetInt(frames, 0) + 1);
        if (fail) throw std::runtime_error("broken");
        if (std::exchange(loadB, false)) engine.LoadScene("B");
      };
    };
  };
  engine.AddSceneBuilder("A", build("A"));
  engine.AddSceneBuilder("B", build("B"));

  engine.LoadScene("A");
  engine.AfterCallback();  // outside a frame: the load commits at once
  EXPECT_EQ(log.writes, (std::vector<std::vector<std::string>>{{"scene=\"A\""}}));
  for (int f = 0; f < 10; ++f) engine.Frame();
  EXPECT_EQ(log.writes.size(), 1u);

  loadB = true;
  engine.Frame();  // loads "B" in its update step: the frame's writes are committed at its end
  EXPECT_EQ(log.writes.back(), (std::vector<std::string>{"frames=11", "scene=\"B\""}));

  for (int f = 0; f < 59; ++f) engine.Frame();
  EXPECT_EQ(log.writes.size(), 2u);
  engine.Frame();
  EXPECT_EQ(log.writes.back(), (std::vector<std::string>{"frames=71"}));

  fail = true;
  EXPECT_THROW(engine.Frame(), std::runtime_error);
  EXPECT_EQ(log.writes.size(), 3u);
  store->Save();
  EXPECT_EQ(log.writes.back(), (std::vector<std::string>{"frames=72"}));
}

}  // namespace
