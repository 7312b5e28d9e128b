// Named timers and routines: which frame each lands on, in game-time ticks.
#include <gtest/gtest.h>

#include "tests/platform/TinyWorld.h"

using tbtest::EventLog;
using tbtest::Recorder;
using tbtest::TinyWorld;

namespace {

// One scene with one owner whose frame 1 has already run. Timers set by a test therefore count
// from frame 1, and Frames(n) ends on frame 1 + n.
struct TimerWorld : TinyWorld {
  Recorder* owner = nullptr;
  pf::Object* object = nullptr;
  TimerWorld() {
    Start("S", [&](pf::Scene& s) {
      object = s.Create("Owner");
      owner = AddRecorder(object, "owner");
      owner->logUpdates = false;
    });
    Take();  // frame 1 has run
  }
  std::uint64_t frame() const { return engine.frameCount(); }
  // The name is copied, but the frame number is read when the callback runs. The callback keeps a
  // pointer to this world, so it must not outlive it.
  std::function<void()> Mark(const std::string& what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(frame())); };
  }
};

}  // namespace

TEST(Timers, EveryDelayLandsOnADefinedFrame) {
  // Set in frame 1; a delay d lands on frame 1 + ceil(d * 60).
  struct Case {
    double delay;
    std::uint64_t frame;
  };
  // 0.02 s is 1.2 frames, rounded up to 2: frame 3. 1.3 s is exactly 78 frames: frame 79, and a
  // rounding error upwards would make it a frame late.
  const Case cases[] = {{0.001, 2}, {0.02, 3}, {0.05, 4}, {0.1, 7}, {1.3, 79}, {60, 3601}};
  TinyWorld w;
  std::map<double, std::uint64_t> ran;
  w.Start("S", [&](pf::Scene& s) {
    Recorder* r = w.AddRecorder(s.Create("Owner"), "owner");
    r->hooks["Start"] = [&](Recorder& self) {
      for (const Case& c : cases)
        self.Invoke("T" + std::to_string(c.delay), c.delay,
                    [&, d = c.delay] { ran[d] = w.engine.frameCount(); });
    };
  });
  w.Frames(3605);
  // A timer that never ran reads as frame 0 here, since the map's operator[] adds a zero, and so
  // fails the check.
  for (const Case& c : cases) EXPECT_EQ(ran[c.delay], c.frame) << "delay " << c.delay;
}

TEST(Timers, RepeatingTimersKeepTheirPaceWithoutDrift) {
  TimerWorld w;
  int every = 0, fast = 0, tenth = 0;
  w.owner->InvokeRepeating("Every", 0.001, 0.001, [&] { ++every; });  // at most once a frame
  w.owner->InvokeRepeating("Fast", 0.02, 0.02, [&] { ++fast; });
  w.owner->InvokeRepeating("Tenth", 0.2, 0.1, w.Mark("tenth"));
  w.owner->InvokeRepeating("Count", 0.2, 0.1, [&] { ++tenth; });
  w.Frames(60);  // one second
  EXPECT_EQ(every, 60);
  // Each due time follows from the previous due time, not from the frame it ran in. Counting from
  // the frame would round every 0.02 s up to two frames and give 30 runs.
  EXPECT_EQ(fast, 50);
  EXPECT_EQ(tenth, 9);  // at 0.2, 0.3, ... 1.0 s after frame 1
  EventLog log = w.Take();
  // 0.2 s is 12 frames, so the first is at 1 + 12 = 13, then one every 6 frames.
  EXPECT_EQ(EventLog(log.begin(), log.begin() + 3), (EventLog{"tenth@13", "tenth@19", "tenth@25"}));
}

TEST(Timers, CancelByNameStopsOnlyThatName) {
  TimerWorld w;
  w.owner->Invoke("PlayerIdle", 0.1, w.Mark("idle"));
  w.owner->Invoke("PlayerIdle", 0.2, w.Mark("idle2"));  // two pending under one name
  w.owner->Invoke("HealingHand", 0.1, w.Mark("heal"));
  w.owner->InvokeRepeating("Repeat", 0.001, 0.001, w.Mark("repeat"));
  EXPECT_TRUE(w.owner->IsInvoking("PlayerIdle"));
  // Cancelling takes both pending timers of the name; a name with no timers is simply ignored.
  w.owner->CancelInvoke("PlayerIdle");
  w.owner->CancelInvoke("Nothing");
  EXPECT_FALSE(w.owner->IsInvoking("PlayerIdle"));
  EXPECT_TRUE(w.owner->IsInvoking("HealingHand"));
  w.Frames(2);
  w.owner->CancelInvoke("Repeat");
  w.Frames(20);
  EXPECT_EQ(w.Take(), (EventLog{"repeat@2", "repeat@3", "heal@7"}));
  EXPECT_FALSE(w.owner->IsInvoking("HealingHand"));  // a one-shot is over once it ran
}

TEST(Timers, ATimerMayRescheduleOrCancelItself) {
  TimerWorld w;
  int left = 3;
  std::function<void()> again = [&] {
    w.log.push_back("again@" + std::to_string(w.frame()));
    // The new delay counts from the frame of the running callback: 4, then 4 + 3 = 7, then 10.
    if (--left > 0) w.owner->Invoke("Again", 0.05, again);
    // The timer now running no longer counts as pending, so the last pass, which sets no new one,
    // logs "idle".
    w.log.push_back(w.owner->IsInvoking("Again") ? "pending" : "idle");
  };
  w.owner->Invoke("Again", 0.05, again);
  int runs = 0;
  w.owner->InvokeRepeating("Self", 0.001, 0.001, [&] {
    // Cancelling from inside the callback also prevents the repeat that would follow it, so 20
    // frames still give two runs.
    if (++runs == 2) w.owner->CancelInvoke("Self");
  });
  w.Frames(20);
  EXPECT_EQ(w.Take(), (EventLog{"again@4", "pending", "again@7", "pending", "again@10", "idle"}));
  EXPECT_EQ(runs, 2);
}

TEST(Timers, TimersDueInOneFrameRunInDueOrderThenSchedulingOrder) {
  TimerWorld w;
  w.owner->Invoke("B", 0.04, w.Mark("b"));    // due 0.04 s: frame 4 (0.05 s)
  w.owner->Invoke("A", 0.035, w.Mark("a"));   // due earlier, same frame
  w.owner->Invoke("C", 0.04, w.Mark("c"));    // same due time as B, scheduled after it
  // The world is passed as a parameter, not captured. A coroutine copies its parameters into its
  // frame, while the lambda object holding the captures is gone at the end of this statement,
  // before the routine resumes.
  w.owner->StartRoutine("R", [](TimerWorld* tw) -> pf::Routine {
    co_await pf::WaitSeconds{0.04};
    tw->log.push_back("r@" + std::to_string(tw->frame()));
  }(&w));
  w.Frames(5);
  // 0.035 s and 0.04 s both round up to three frames. Within frame 4 the due time decides first,
  // then the order of the calls, with the routine started last.
  EXPECT_EQ(w.Take(), (EventLog{"a@4", "b@4", "c@4", "r@4"}));
}

TEST(Timers, DestroyedOwnersRunNoTimers) {
  TimerWorld w;
  w.owner->InvokeRepeating("Tick", 0.001, 0.001, w.Mark("tick"));
  // The destroy takes effect in frame 2, so frames 3 and 4 bring no more ticks.
  w.object->Destroy();
  w.Frames(3);
  // Timers run before the frame's destroys, so the frame of the destroy still ticks.
  EXPECT_EQ(w.Take(), (EventLog{"tick@2", "owner:OnDisable", "owner:OnDestroy"}));
}

namespace {

// Writes its steps to the log; `guard` logs when the routine's frame is freed.
struct Guard {
  EventLog* log;
  // Runs when the routine finishes and also when it is stopped at a wait, so "freed" must be read
  // together with the steps logged before it.
  ~Guard() { log->push_back("freed"); }
};

// The guard is made once the body begins to run, so a routine dropped before its first step logs
// nothing at all.
pf::Routine Steps(TimerWorld* w, double wait) {
  Guard g{&w->log};
  w->log.push_back("begin@" + std::to_string(w->frame()));
  co_await pf::WaitSeconds{wait};
  w->log.push_back("middle@" + std::to_string(w->frame()));
  co_await pf::NextFrame{};
  w->log.push_back("end@" + std::to_string(w->frame()));
}

// Both routines count in `passes`, so a test must reset it between them. The log is borrowed and
// must outlive the component.
class Looper : public pf::Component {
 public:
  explicit Looper(EventLog* log) : log_(log) {}
  int passes = 0;
  // Starts itself again by name after every pass, like a line that keeps pulsing.
  pf::Routine FeverLine() {
    co_await pf::WaitSeconds{0.05};
    log_->push_back("pass@" + std::to_string(engine().frameCount()));
    // The call creates a fresh routine, started while this one is still finishing under the same
    // name. The third pass starts none, which ends the chain.
    if (++passes < 3) StartRoutine("FeverLine", FeverLine());
  }
  // Stops every routine of its name, itself included, and starts a fresh one.
  pf::Routine Restarter() {
    co_await pf::NextFrame{};
    log_->push_back("restart@" + std::to_string(engine().frameCount()));
    if (++passes < 3) {
      // The stop must come before the start, or it would end the fresh routine too. The running
      // pass is not cut off here: it goes on to its next wait and ends there.
      StopRoutine("Restarter");
      StartRoutine("Restarter", Restarter());
    }
    co_await pf::NextFrame{};  // a stopped pass never resumes past this wait
    // Reached only by the third pass, the one that did not stop itself.
    log_->push_back("done@" + std::to_string(engine().frameCount()));
  }

 private:
  EventLog* log_;
};

}  // namespace

TEST(Routines, StartRunsToTheFirstWaitThenWaitsInGameTime) {
  struct Case {
    double wait;
    EventLog log;
  };
  const Case cases[] = {
      {0.05, {"begin@1", "middle@4", "end@5", "freed"}},
      {0.001, {"begin@1", "middle@2", "end@3", "freed"}},
      {0.0, {"begin@1", "middle@2", "end@3", "freed"}},  // a wait never ends in its own frame
      {1.3, {"begin@1", "middle@79", "end@80", "freed"}},
  };
  for (const Case& c : cases) {
    TimerWorld w;
    w.owner->StartRoutine("Steps", Steps(&w, c.wait));
    // Looks at the log without emptying it, so the Take() below still returns this first entry.
    EXPECT_EQ(w.log, EventLog{"begin@1"}) << "ran up to its first wait at once";
    EXPECT_TRUE(w.owner->IsRoutineRunning("Steps"));
    w.Frames(90);
    EXPECT_EQ(w.Take(), c.log) << "wait " << c.wait;
    EXPECT_FALSE(w.owner->IsRoutineRunning("Steps"));
  }
}

TEST(Routines, AWaitAskedInAFrameStepResumesInALaterFrame) {
  TimerWorld w;
  w.owner->hooks["Update"] = [&](Recorder& r) {
    // The wait of zero is asked in the middle of frame 2 and must still not end within that frame.
    if (w.frame() == 2) r.StartRoutine("Steps", Steps(&w, 0));
  };
  w.Frames(4);
  EXPECT_EQ(w.Take(), (EventLog{"begin@2", "middle@3", "end@4", "freed"}));
}

TEST(Routines, StopByNameEndsOnlyThatName) {
  TimerWorld w;
  w.owner->StartRoutine("Steps", Steps(&w, 0.05));
  w.owner->StartRoutine("Other", [](TimerWorld* tw) -> pf::Routine {
    co_await pf::WaitSeconds{0.05};
    tw->log.push_back("other@" + std::to_string(tw->frame()));
  }(&w));
  w.Frames(1);
  w.owner->StopRoutine("Steps");
  EXPECT_FALSE(w.owner->IsRoutineRunning("Steps"));
  EXPECT_TRUE(w.owner->IsRoutineRunning("Other"));
  w.Frames(10);
  // Stopping frees the waiting routine, so its guard logs in the middle of the sequence, and
  // "middle" never appears.
  EXPECT_EQ(w.Take(), (EventLog{"begin@1", "freed", "other@4"}));
}

TEST(Routines, ARoutineRestartsItselfByName) {
  TimerWorld w;
  Looper* looper = w.object->Add<Looper>(&w.log);
  looper->StartRoutine("FeverLine", looper->FeverLine());
  w.Frames(20);
  // Each pass waits 0.05 s, three frames, counted from the frame of the pass before it.
  EXPECT_EQ(w.Take(), (EventLog{"pass@4", "pass@7", "pass@10"}));
  EXPECT_FALSE(looper->IsRoutineRunning("FeverLine"));

  looper->passes = 0;
  looper->StartRoutine("Restarter", looper->Restarter());
  w.Frames(2);
  EXPECT_TRUE(looper->IsRoutineRunning("Restarter"));
  w.Frames(10);
  // Started in frame 21. Three restarts but a single "done" show that the two stopped passes never
  // got beyond their last wait.
  EXPECT_EQ(w.Take(), (EventLog{"restart@22", "restart@23", "restart@24", "done@25"}));
}

TEST(Routines, HidingOrDestroyingTheObjectStopsItsRoutines) {
  for (bool destroy : {false, true}) {
    TimerWorld w;
    w.owner->StartRoutine("Steps", Steps(&w, 0.05));
    // Frame 2: the routine is still waiting, as its 0.05 s end on frame 4.
    w.Frames(1);
    if (destroy) {
      w.object->Destroy();
    } else {
      w.object->SetActive(false);
    }
    w.Frames(1);
    if (!destroy) {
      EXPECT_FALSE(w.owner->IsRoutineRunning("Steps"));
      // The refused routine does not even run to its first wait, so there is no second "begin",
      // and showing the object afterwards does not start it.
      w.owner->StartRoutine("Steps", Steps(&w, 0.05));  // refused while hidden
      w.object->SetActive(true);
    }
    w.Frames(10);
    EventLog log = w.Take();
    // The owner's own callbacks differ between hiding and destroying; without them both cases must
    // leave the same log.
    log.erase(std::remove_if(log.begin(), log.end(),
                             [](const std::string& s) { return s.rfind("owner:", 0) == 0; }),
              log.end());
    EXPECT_EQ(log, (EventLog{"begin@1", "freed"})) << (destroy ? "destroyed" : "hidden");
  }
}

TEST(Routines, ALoadFreesEveryRoutineOfTheOldScene) {
  TimerWorld w;
  w.engine.AddSceneBuilder("Two", [](pf::Scene& s) { s.Create("P"); });
  w.owner->StartRoutine("Steps", Steps(&w, 10));
  w.engine.LoadScene("Two");
  w.Frames(1);
  EventLog log = w.Take();
  // The ten-second wait is far from over, so only the load can have freed the routine, and nothing
  // of the old scene logs after that.
  EXPECT_EQ(log.back(), "freed");
}
