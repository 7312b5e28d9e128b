// The challenge's frames, its per-frame stage step and texts, a mode snapshot's save and
// restore, and the play frame in the gold-bar mode.
#include <benchmark/benchmark.h>

#include "bench/PlayBench.h"
#include "modes/ChallangeMananger.h"
#include "modes/GoldBarManager.h"
#include "play/ClickScreen.h"

namespace {

using tbbench::PlayBench;

// The stage step, the stage line and start text, and the clear text, as every frame runs them:
// a universe stage in English with a clear reward in millions and a rest.
void BM_ChallengeStageTexts(benchmark::State& state) {
  PlayBench b;
  b.keys.LanguageSetting.Set(2);
  b.keys.BgLv.Set(2);
  b.keys.thingStage.Set(24);
  b.Start();
  b.keys.LanguageSetting.Set(2);
  tb::ChallangeMananger& m = *tb::ChallangeMananger::challangeManager;
  m.clearReward = 2500000;
  for (auto _ : state) {
    m.Stage();
    m.UpdateStageText();
    m.UpdatClearText();
  }
}
BENCHMARK(BM_ChallengeStageTexts);

// A running challenge on the first universe stage, its clock draining: one challenge step
// (clock, countdown, bars, texts, caption, bottom menu), or one whole frame of the play scene
// with a tap every sixth frame (ten a second) on the stage thing, which they never break.
struct RunningChallenge {
  PlayBench b;
  tb::ChallangeMananger* m = nullptr;
  RunningChallenge() {
    b.keys.BgLv.Set(2);
    b.keys.thingStage.Set(14);
    b.keys.Bg04Purchased.Set(1);
    b.keys.maxHandHp.Set(1e9f);  // the hand never tires
    b.Start();
    m = tb::ChallangeMananger::challangeManager;
    m->ChallangeOn();
    for (int i = 0; i < 240; ++i) b.engine.Frame();  // past the start countdown
  }
  // Keeps the clock from running out.
  void Wind() {
    if (m->timeCount < 5) m->timeCount = 30;
  }
};

void BM_ChallengeStep(benchmark::State& state) {
  RunningChallenge c;
  for (auto _ : state) {
    c.Wind();
    c.m->Update();
  }
  if (!c.m->isTimeCount) state.SkipWithError("the clock does not run");
}
BENCHMARK(BM_ChallengeStep);

void BM_ChallengeFrameWithTaps(benchmark::State& state) {
  RunningChallenge c;
  int frame = 0;
  for (auto _ : state) {
    c.Wind();
    if (++frame % 6 == 0) c.b.Tap();
    c.b.engine.Frame();
  }
  if (!c.m->isTimeCount) state.SkipWithError("the clock does not run");
}
BENCHMARK(BM_ChallengeFrameWithTaps);

// A gold-bar mode's snapshot around the last thing (the longest scans): the start's save and
// clear, then the end's clear, restore and break count.
void BM_GoldBarSnapshotRoundTrip(benchmark::State& state) {
  PlayBench b;
  b.Start();
  for (int n = 0; n <= tb::kThingCount; ++n) b.keys.Is(n).Set(n == tb::kThingCount ? 1 : 0);
  tb::GoldBarManager& g = *tb::GoldBarManager::goldBarManager;
  for (auto _ : state) {
    g.SaveThingKind();
    g.SavedThingDatasLight();
    g.LvAllZeo();
    g.LvAllZeo();
    g.LoadThingKind();
    g.LoadThingDatasLight();
    g.ThingCountSetting();
  }
}
BENCHMARK(BM_GoldBarSnapshotRoundTrip);

// One play frame (physics included) in gold-bar modes played back to back: a tap on the tap
// area every 0.1 s, each sending a coin and a reward text, every tenth breaking the gold bar
// with its bursts of ten coins; a new mode starts from a full gauge as soon as the thing is
// whole again. The frames that start a mode or end one are timed with the others.
void BM_GoldBarModeFrameWithCoinStream(benchmark::State& state) {
  PlayBench b(9);
  b.keys.criticalPercentage.Set(-1);
  b.keys.power.Set(100);  // ten taps break the gold bar of stage 1
  b.keys.randomBoxProbability.Set(0);  // no reward panel over the tap area
  b.keys.handHpRestore.Set(100);        // the hand is never knocked out
  b.Start();
  pf::Engine& engine = b.engine;
  tb::ClickScreen& cs = *tb::ClickScreen::clickScreen;
  pf::Scene& scene = *engine.scene();
  std::int64_t frame = 0;
  double coins = 0, modeFrames = 0;
  auto step = [&] {
    if (b.keys.goldBarMode.Get() == 0) {
      b.keys.goldBarHp.Set(300);
      if (cs.GoldBarSlider->value() >= 1 && b.keys.thingCondition.Get() == 1) cs.GoldBarModeOn();
    }
    if (frame % 6 == 0) b.Tap();
    engine.Frame();
    ++frame;
  };
  for (int i = 0; i < 600; ++i) step();  // a few modes: coins and bursts in the air
  std::int64_t timed = 0;
  for (auto _ : state) {
    step();
    state.PauseTiming();
    for (pf::Object* o : scene.objects())
      if (o && o->name() == "GoldObject" && o->activeSelf()) coins += 1;
    modeFrames += b.keys.goldBarMode.Get();
    ++timed;
    state.ResumeTiming();
  }
  state.counters["coins"] = coins / static_cast<double>(timed);  // copies: the template is hidden
  state.counters["inMode"] = modeFrames / static_cast<double>(timed);
}
BENCHMARK(BM_GoldBarModeFrameWithCoinStream)->Unit(benchmark::kMicrosecond);

}  // namespace
