// The fixed frame order and scene loads, on tiny scenes.
#include <gtest/gtest.h>

#include "platform/Physics.h"
#include "platform/Ui.h"
#include "tests/platform/TinyWorld.h"

using tbtest::EventLog;
using tbtest::Recorder;
using tbtest::TinyWorld;

namespace {

// Writes "flush" to the log whenever the store hands it changes.
class LoggingBackend : public pf::StoreBackend {
 public:
  // Holds a plain pointer, so the log has to be declared before the store that owns this backend.
  explicit LoggingBackend(EventLog* log) : log_(log) {}
  void Write(const std::vector<Change>&, bool) override { log_->push_back("flush"); }
  void Checkpoint() override {}

 private:
  EventLog* log_;
};

// Creates a root object whose size is centred on `at`: side 10 at y 500 spans 495 to 505.
pf::Object* Square(pf::Scene& s, const std::string& name, pf::Vec2 at, float side) {
  pf::Object* o = s.Create(name);
  o->SetLocalPosition({at.x, at.y, 0});
  o->SetSize({side, side});
  return o;
}

}  // namespace

// Prepares one event for each step of the frame, runs a single frame, and compares the whole log,
// so a step that moved would change the list. The log is declared first because the backend and
// the recorders keep pointers to it and the engine's destroy callbacks still write there.
TEST(FrameOrder, EveryStepRunsInItsPlace) {
  EventLog log;
  pf::Store store(std::make_unique<LoggingBackend>(&log), {});
  pf::Engine engine(store);
  engine.log().SetEcho(false);
  Recorder* a = nullptr;
  Recorder* faller = nullptr;
  pf::Object* fallerObject = nullptr;
  pf::Object* doomed = nullptr;
  engine.AddSceneBuilder("S", [&](pf::Scene& s) {
    // Without gravity the faller stays at y 500, far from the catcher at -500, until the test
    // moves it. The first frame therefore makes no contact.
    s.physics().SetGravity({0, 0});
    a = s.Create("A")->Add<Recorder>(&log, "a");
    fallerObject = Square(s, "Faller", {0, 500}, 10);
    fallerObject->Add<pf::Body>();
    faller = fallerObject->Add<Recorder>(&log, "faller");
    pf::Object* catcher = Square(s, "Catcher", {0, -500}, 100);
    catcher->SetTag("DestroyBox");
    pf::BodyDef def;
    def.isStatic = true;
    // The catcher has no recorder, so the contact shows up once, as the faller's callback carrying
    // the catcher's tag.
    def.sensor = true;
    catcher->Add<pf::Body>(def);
    pf::Object* button = Square(s, "Button", {200, 0}, 50);
    button->SetAcceptsTaps(true);
    button->Add<Recorder>(&log, "button");
    doomed = s.Create("Doomed");
    doomed->Add<Recorder>(&log, "doomed");
  });
  engine.LoadScene("S");
  engine.Frame();
  log.clear();

  // Everything below is asked for between frames and lands in the next one.
  pf::KeyId key = store.Intern("k");
  engine.PostCompletion(1, [&] { log.push_back("completion"); });
  engine.scene()->Create("Late")->Add<Recorder>(&log, "late");
  fallerObject->SetWorldPosition({0, -500, 0});  // into the catcher: a contact at the step
  engine.PostPointerDown({200, 0});
  engine.PostPointerUp({200, 0});
  a->Invoke("Tick", 0.001, [&] { log.push_back("timer"); });
  // The log is passed as a parameter, not captured. Parameters are copied into the coroutine's
  // frame, while the closure is a temporary that is gone by the time the routine resumes, and a
  // capture would dangle with it.
  a->StartRoutine("Wait", [](EventLog* l) -> pf::Routine {
    co_await pf::WaitSeconds{0.001};
    l->push_back("routine");
  }(&log));
  // Only a request: the object still gets its update in the coming frame and is destroyed after
  // the timers and routines.
  doomed->Destroy();
  // Turns off only the log entries. The hooks still run, which is how `a` can ask for the commit
  // in its unlogged update.
  for (auto* r : {a, faller}) r->logUpdates = false;
  a->hooks["Update"] = [&](Recorder&) {
    store.SetInt(key, 1);
    store.Flush();  // asks for the commit, which comes at the end of the frame
  };
  // Creating "Late" logged its Awake and OnEnable at once, so the log is emptied again to leave
  // just what the frame does.
  log.clear();
  engine.Frame();

  // Posted completions come first, then starts, the physics step, pointer input, updates, timers,
  // routines, destroys and last the store's commit. Updates run in creation order. The flush asked
  // for during an update comes after "doomed:OnDestroy", so what destroy callbacks write can join
  // the same commit.
  EXPECT_EQ(log, (EventLog{"completion",
                           "late:Start",
                           "faller:Collision(DestroyBox)",
                           "button:PointerDown", "button:PointerUp", "button:Click",
                           "button:Update", "doomed:Update", "late:Update",
                           "timer", "routine",
                           "doomed:OnDisable", "doomed:OnDestroy",
                           "flush"}));
}

// An object made inside a callback wakes within the call that creates it, so "made:Awake" stands
// between "maker:Start" and "maker:Update". Its Start waits for the next frame, and so does its
// first Update, which never comes before Start.
TEST(FrameOrder, ObjectsCreatedDuringAFrameStartInTheNext) {
  TinyWorld w;
  w.Start("S", [&](pf::Scene& s) {
    Recorder* maker = w.AddRecorder(s.Create("Maker"), "maker");
    maker->hooks["Start"] = [&](Recorder& r) {
      w.AddRecorder(r.scene().Create("Made"), "made");
    };
  });
  EXPECT_EQ(w.Take(), (EventLog{"maker:Awake", "maker:OnEnable", "maker:Start", "made:Awake",
                                "made:OnEnable", "maker:Update"}));
  w.Frames(1);
  EXPECT_EQ(w.Take(), (EventLog{"made:Start", "maker:Update", "made:Update"}));
}

// What counts is whether the component is effectively on: its own switch, its object's flag and
// those of the parents together. A call that leaves this result as it was makes no callback.
TEST(FrameOrder, HidingAndShowingCallsDisableAndEnableOnARealChangeOnly) {
  TinyWorld w;
  pf::Object* parent = nullptr;
  pf::Object* child = nullptr;
  Recorder* rc = nullptr;
  w.Start("S", [&](pf::Scene& s) {
    parent = s.Create("Parent");
    child = s.Create("Child", parent);
    rc = w.AddRecorder(child, "child");
    rc->logUpdates = false;
  });
  w.Take();
  child->SetActive(false);
  child->SetActive(false);
  parent->SetActive(false);  // the child is hidden already: no change for it
  child->SetActive(true);    // still hidden by its parent
  EXPECT_EQ(w.Take(), EventLog{"child:OnDisable"});
  // The child's own flag was set back while the parent was hidden, so showing the parent is what
  // enables it.
  parent->SetActive(true);
  rc->SetEnabled(false);
  rc->SetEnabled(false);
  w.Frames(1);  // a disabled component takes no frame step
  rc->SetEnabled(true);
  EXPECT_EQ(w.Take(), (EventLog{"child:OnEnable", "child:OnDisable", "child:OnEnable"}));
}

// The old scene goes in creation order, each object getting OnDisable and OnDestroy before the
// next one is touched. In the new scene every shown object has its Awake and OnEnable before the
// first Start. The load was asked for between frames, so Start and Update follow in the same
// frame.
TEST(SceneLoad, DestroysTheOldSceneThenWakesTheNewInOrder) {
  TinyWorld w;
  w.engine.AddSceneBuilder("Two", [&](pf::Scene& s) {
    w.AddRecorder(s.Create("P"), "p");
    pf::Object* hidden = s.Create("H");
    hidden->SetActive(false);
    w.AddRecorder(hidden, "hidden");
    w.AddRecorder(s.Create("Q"), "q");
  });
  w.Start("One", [&](pf::Scene& s) {
    pf::Object* x = s.Create("X");
    w.AddRecorder(x, "x");
    w.AddRecorder(s.Create("Y", x), "y");
    w.AddRecorder(s.Create("Z"), "z");
  });
  w.Take();
  w.engine.LoadScene("Two");
  w.Frames(1);
  EXPECT_EQ(w.Take(), (EventLog{"x:OnDisable", "x:OnDestroy", "y:OnDisable", "y:OnDestroy",
                                "z:OnDisable", "z:OnDestroy", "p:Awake", "p:OnEnable",
                                "q:Awake", "q:OnEnable", "p:Start", "q:Start", "p:Update",
                                "q:Update"}));
  EXPECT_EQ(w.scene().name(), "Two");
  EXPECT_EQ(w.scene().Find("X"), nullptr);
  // P, H and Q: the hidden object belongs to the scene although its recorder never woke.
  EXPECT_EQ(w.scene().objects().size(), 3u);
}

// The load waits for the running callback to return, then replaces the scene without finishing the
// frame's remaining steps for the old one. Here B loses its update, its timer and its routine.
TEST(SceneLoad, AskedInsideACallbackStopsTheOldSceneAtOnce) {
  TinyWorld w;
  w.engine.AddSceneBuilder("Two", [&](pf::Scene& s) { w.AddRecorder(s.Create("P"), "p"); });
  Recorder* a = nullptr;
  Recorder* b = nullptr;
  w.Start("One", [&](pf::Scene& s) {
    a = w.AddRecorder(s.Create("A"), "a");
    b = w.AddRecorder(s.Create("B"), "b");
  });
  // Due within the next frame, which lasts about 0.017 s, so its absence from the log shows that
  // the load dropped it.
  b->Invoke("Due", 0.001, [&] { w.log.push_back("b:timer"); });
  b->StartRoutine("Next", [](EventLog* l) -> pf::Routine {
    co_await pf::NextFrame{};
    l->push_back("b:routine");
  }(&w.log));
  // B is already waiting to be destroyed when the load happens; it still gets OnDisable and
  // OnDestroy just once.
  w.scene().Find("B")->Destroy();
  a->hooks["Update"] = [&](Recorder& r) {
    r.engine().LoadScene("Two");
    r.Note("asked");  // the rest of the callback still runs
  };
  w.Take();
  w.Frames(1);
  // P wakes in this frame but does not start: the load came during the updates, after the frame's
  // step for starts.
  EXPECT_EQ(w.Take(), (EventLog{"a:Update", "a:asked", "a:OnDisable", "a:OnDestroy",
                                "b:OnDisable", "b:OnDestroy", "p:Awake", "p:OnEnable"}));
  w.Frames(1);
  EXPECT_EQ(w.Take(), (EventLog{"p:Start", "p:Update"}));
}

// Two loads chained in one frame: a timer loads "Bounce", whose only object asks for "Two" while
// waking. The bouncer still gets its OnEnable, then is torn down without ever starting.
TEST(SceneLoad, AskedInATimerOrAtWakeAlsoTakesEffectAtOnce) {
  TinyWorld w;
  w.engine.AddSceneBuilder("Bounce", [&](pf::Scene& s) {
    Recorder* r = w.AddRecorder(s.Create("Bouncer"), "bouncer");
    r->hooks["Awake"] = [](Recorder& self) { self.engine().LoadScene("Two"); };
  });
  w.engine.AddSceneBuilder("Two", [&](pf::Scene& s) { w.AddRecorder(s.Create("P"), "p"); });
  Recorder* a = nullptr;
  w.Start("One", [&](pf::Scene& s) { a = w.AddRecorder(s.Create("A"), "a"); });
  a->logUpdates = false;
  a->Invoke("Go", 0.001, [&] { a->engine().LoadScene("Bounce"); });
  // Due at the same time as "Go" but set later, so the load made by "Go" removes it before its
  // turn.
  a->Invoke("Later", 0.001, [&] { w.log.push_back("a:later"); });
  w.Take();
  w.Frames(1);
  EXPECT_EQ(w.Take(), (EventLog{"a:OnDisable", "a:OnDestroy", "bouncer:Awake",
                                "bouncer:OnEnable", "bouncer:OnDisable", "bouncer:OnDestroy",
                                "p:Awake", "p:OnEnable"}));
  EXPECT_EQ(w.scene().name(), "Two");
}

// Keeping an object also keeps its children and its running timers, and a load sends them no
// callbacks. The builder of "One" runs twice here, so it makes the kept objects only while `kept`
// is null; otherwise the second load would add a duplicate.
TEST(SceneLoad, KeptObjectsLiveOnWithTheirTimers) {
  TinyWorld w;
  pf::Object* kept = nullptr;
  Recorder* keeper = nullptr;
  int ticks = 0;
  w.engine.AddSceneBuilder("Two", [&](pf::Scene& s) { w.AddRecorder(s.Create("P"), "p"); });
  w.Start("One", [&](pf::Scene& s) {
    if (!kept) {  // made once, on the first load
      kept = s.Create("Kept");
      kept->KeepAcrossLoads();
      w.AddRecorder(s.Create("KeptChild", kept), "keptChild")->logUpdates = false;
      keeper = w.AddRecorder(kept, "keeper");
      keeper->logUpdates = false;
    }
    w.AddRecorder(s.Create("Gone"), "gone")->logUpdates = false;
  });
  keeper->InvokeRepeating("Tick", 0.001, 0.001, [&] { ++ticks; });
  w.Take();
  w.engine.LoadScene("Two");
  w.Frames(1);
  EXPECT_EQ(w.Take(), (EventLog{"gone:OnDisable", "gone:OnDestroy", "p:Awake", "p:OnEnable",
                                "p:Start", "p:Update"}));
  w.engine.LoadScene("One");
  w.Frames(1);
  w.Take();
  EXPECT_EQ(w.scene().Find("Kept"), kept);
  EXPECT_EQ(w.scene().Find("Kept/KeptChild")->name(), "KeptChild");
  // Two frames have run since the timer was set, one for each load. It ticked once in each,
  // although its interval of 0.001 s fits into a frame many times.
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(w.scene().objects().front(), kept);  // still first in creation order
}

namespace {
// A component that publishes itself through a static pointer. OnDestroy clears the pointer only if
// it still names this component, so a newer instance that has already taken over is not wiped out.
class Manager : public pf::Component {
 public:
  static Manager* instance;
  void Awake() override { instance = this; }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }
};
Manager* Manager::instance = nullptr;
}  // namespace

TEST(SceneLoad, StaticInstanceIsClearedWhenItsComponentIsDestroyed) {
  TinyWorld w;
  w.engine.AddSceneBuilder("Empty", [](pf::Scene& s) { s.Create("Nothing"); });
  w.Start("Main", [](pf::Scene& s) { s.Create("Manager")->Add<Manager>(); });
  // This pointer dangles after the reload, and a new component may even get the same address. The
  // later checks therefore compare the instance with what the scene finds, not with `first`.
  Manager* first = Manager::instance;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, w.scene().FindComponent<Manager>());
  w.engine.LoadScene("Main");  // a reload: the old one goes before the new one wakes
  w.Frames(1);
  ASSERT_NE(Manager::instance, nullptr);
  EXPECT_EQ(Manager::instance, w.scene().FindComponent<Manager>());
  w.engine.LoadScene("Empty");
  w.Frames(1);
  EXPECT_EQ(Manager::instance, nullptr);
}

// Objects created while the scene is being torn down are destroyed with it, both a child of the
// dying object and a new root. The recorders added here have no hooks, so the chain ends with
// them.
TEST(SceneLoad, ObjectsMadeByDestroyCallbacksDoNotOutliveTheScene) {
  TinyWorld w;
  w.engine.AddSceneBuilder("Two", [](pf::Scene& s) { s.Create("P"); });
  w.Start("One", [&](pf::Scene& s) {
    Recorder* r = w.AddRecorder(s.Create("Spawner"), "spawner");
    r->hooks["OnDestroy"] = [&](Recorder& self) {
      w.AddRecorder(self.scene().Create("Orphan", &self.object()), "child");
      w.AddRecorder(self.scene().Create("Root"), "root");
    };
  });
  w.Take();
  w.engine.LoadScene("Two");
  w.Frames(1);
  EXPECT_EQ(w.scene().Find("Orphan"), nullptr);
  EXPECT_EQ(w.scene().Find("Root"), nullptr);
  // Only P is left.
  EXPECT_EQ(w.scene().objects().size(), 1u);
  EventLog log = w.Take();
  // Searches instead of comparing the full log, so the test does not fix the order in which the
  // late objects go.
  EXPECT_NE(std::find(log.begin(), log.end(), "child:OnDestroy"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "root:OnDestroy"), log.end());
}

// At 60 frames a second, 0.05 s is 3 frames, so a request made after frame 1 lands in frame 4. The
// timer's 0.1 s would end around frame 7, when its component is already gone.
TEST(Destroy, DelayedDestroyLandsOnItsFrameAndCancelsTimers) {
  TinyWorld w;
  Recorder* r = nullptr;
  w.Start("S", [&](pf::Scene& s) { r = w.AddRecorder(s.Create("Box"), "box"); });
  r->logUpdates = false;
  bool fired = false;
  r->Invoke("AutoPicking", 0.1, [&] { fired = true; });
  std::uint64_t frame = 0;
  r->hooks["OnDestroy"] = [&](Recorder& self) { frame = self.engine().frameCount(); };
  r->object().Destroy(0.05);  // asked between frames 1 and 2: due at 0.05 s after frame 1
  r->object().Destroy(2.0);   // a later second request does not postpone it
  w.Frames(5);
  EXPECT_EQ(frame, 4u);
  EXPECT_EQ(w.scene().Find("Box"), nullptr);
  // Runs on to frame 16, well past the time the timer was set for.
  w.Frames(10);
  EXPECT_FALSE(fired);
}

// An operation can be called by name from Awake until its component is destroyed. CallOperation
// returns whether the name was found.
TEST(Operations, ExposedOperationsEndWithTheirComponent) {
  TinyWorld w;
  int calls = 0;
  w.engine.AddSceneBuilder("Two", [](pf::Scene& s) { s.Create("P"); });
  w.Start("One", [&](pf::Scene& s) {
    Recorder* r = w.AddRecorder(s.Create("Panel"), "panel");
    r->hooks["Awake"] = [&](Recorder& self) {
      self.Expose("Panel.Open", [&] { ++calls; });
      self.Expose("Panel.Leave", [&] { self.engine().LoadScene("Two"); });
    };
  });
  EXPECT_TRUE(w.engine.CallOperation("Panel.Open"));
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(w.engine.CallOperation("Panel.Leave"));  // loads when the operation returns
  // No frame has run since the call: the load was carried out before CallOperation returned, and
  // it took the panel's operations with it.
  EXPECT_EQ(w.scene().name(), "Two");
  EXPECT_FALSE(w.engine.operations().Has("Panel.Open"));
  EXPECT_FALSE(w.engine.CallOperation("Panel.Open"));
  EXPECT_EQ(calls, 1);
}
