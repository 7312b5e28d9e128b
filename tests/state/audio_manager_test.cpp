#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/StateSceneBuilder.h"

namespace {

using tb::AudioManager;
using tb::DataCtrl;
using State = pf::AudioSource::State;

// A play scene holding only the game state's objects: the state and the sound manager.
struct AudioWorld {
  pf::Store store;
  pf::Engine engine{store};

  // `setup` runs on the game state before the scene starts (before the start steps).
  explicit AudioWorld(const std::function<void(DataCtrl&)>& setup = {}) {
    engine.AddSceneBuilder("Main", tb::BuildStateScene);
    engine.LoadScene("Main");
    engine.AfterCallback();
    if (setup) setup(data());
    engine.Frame();  // start steps
    engine.TakeSoundLog();
  }
  DataCtrl& data() { return *DataCtrl::dataCtrl; }
  AudioManager& audio() { return *AudioManager::audioManager; }
  bool Call(const std::string& op) { return engine.CallOperation("AudioManager." + op); }
};

TEST(AudioManager, SourcesAreSceneObjectsWithTheirClips) {
  AudioWorld w;
  for (const tb::AudioSourceInfo& info : AudioManager::kSources) {
    SCOPED_TRACE(std::string(info.name));
    pf::Object* o = w.engine.scene()->Find("AudioManager/" + std::string(info.name));
    ASSERT_NE(o, nullptr);
    auto* source = o->Get<pf::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(*w.audio().SourceField(info.name), source);
    EXPECT_EQ(source->clip(), info.name);
    EXPECT_EQ(source->loop(), info.music);
  }
}

// The start step plays the idle track only while music is on (the flag tested against 1).
TEST(AudioManager, StartPlaysIdleTrackOnlyWhenMusicIsOn) {
  struct Case {
    int isBGM;
    State idle;
  };
  for (Case c : {Case{1, State::Playing}, Case{0, State::Stopped}, Case{2, State::Stopped}}) {
    SCOPED_TRACE(c.isBGM);
    AudioWorld w([&](DataCtrl& d) { d.isBGM.Set(c.isBGM); });
    EXPECT_EQ(w.audio().audioIdle->state(), c.idle);
    EXPECT_EQ(w.audio().audioFever->state(), State::Stopped);
    EXPECT_EQ(w.audio().audioChallange->state(), State::Stopped);
    EXPECT_EQ(w.audio().audioGoldBarMode->state(), State::Stopped);
  }
}

// Each cue plays only while `isEffectSound` is exactly 1; a replay restarts it.
TEST(AudioManager, CuesPlayOnlyWhileSoundIsOne) {
  const std::vector<std::pair<std::string, std::string>> cues = {
      {"btnClickEffectPlay", "btnClickEffect"}, {"btnClick02EffectPlay", "btnClick02Effect"},
      {"btnOKEffectPlay", "btnOKEffect"},       {"btnNoEffectPlay", "btnNoEffect"},
      {"btnGemEffectPlay", "btnGemEffect"},     {"btnCheerEffectPlay", "btnCheerEffect"},
      {"EffectCoinPlay", "effectCoin"},         {"EffectCoinsPlay", "effectCoins"},
      {"EffectHitPlay", "effectHit"},           {"EffectBreackPlay", "effectBreak"},
  };
  AudioWorld w;
  for (int sound : {0, 1, 2}) {
    w.data().isEffectSound.Set(sound);
    for (const auto& [op, source] : cues) {
      SCOPED_TRACE(op + " with isEffectSound " + std::to_string(sound));
      ASSERT_TRUE(w.Call(op));
      ASSERT_TRUE(w.Call(op));
      std::vector<std::string> expected;
      if (sound == 1) expected = {source + " play", source + " play"};
      EXPECT_EQ(w.engine.TakeSoundLog(), expected);
    }
  }
}

// The music operations act whatever the options say, with the sources' semantics: play
// restarts, pause keeps, resume acts only on a paused track, stop ends.
TEST(AudioManager, MusicOperationsIgnoreOptionsAndFollowSourceSemantics) {
  AudioWorld w([](DataCtrl& d) {
    d.isBGM.Set(0);
    d.isEffectSound.Set(0);
  });
  struct Track {
    std::string name;
    pf::AudioSource* source;
    bool pausable;
  };
  AudioManager& a = w.audio();
  for (const Track& t : {Track{"Idle", a.audioIdle, true}, Track{"Fever", a.audioFever, false},
                         Track{"Challange", a.audioChallange, true},
                         Track{"GoldBarMode", a.audioGoldBarMode, true}}) {
    SCOPED_TRACE(t.name);
    const std::string op = "Audio" + t.name;
    ASSERT_EQ(t.source->state(), State::Stopped);
    EXPECT_TRUE(w.Call(op + "Play"));
    EXPECT_EQ(t.source->state(), State::Playing);
    EXPECT_TRUE(w.Call(op + "Stop"));
    EXPECT_EQ(t.source->state(), State::Stopped);
    EXPECT_EQ(w.Call(op + "Pause"), t.pausable);
    EXPECT_EQ(w.Call(op + "UnPause"), t.pausable);
    if (!t.pausable) continue;
    EXPECT_EQ(t.source->state(), State::Stopped);  // neither pause nor resume starts a track
    w.Call(op + "Play");
    w.Call(op + "Pause");
    EXPECT_EQ(t.source->state(), State::Paused);
    w.Call(op + "Play");  // from the beginning, also when paused
    EXPECT_EQ(t.source->state(), State::Playing);
    w.Call(op + "Pause");
    w.Call(op + "UnPause");
    EXPECT_EQ(t.source->state(), State::Playing);
    w.Call(op + "Stop");
  }
  // Every call reached its source, and nothing else sounded.
  std::vector<std::string> log = w.engine.TakeSoundLog();
  ASSERT_EQ(log.size(), 2u + 3u * 10u);  // fever: play, stop; the others: ten calls each
  EXPECT_EQ(log.front(), "audioIdle play");
  EXPECT_EQ(log.back(), "audioGoldBarMode stop");
}

// A gold-bar mode that begins in fever starts its track and pauses it at once; the end of
// fever resumes it.
TEST(AudioManager, TrackStartedPausedResumesLater) {
  AudioWorld w;
  w.Call("AudioFeverPlay");
  w.Call("AudioIdlePause");
  w.Call("AudioGoldBarModePlay");
  w.Call("AudioGoldBarModePause");
  EXPECT_EQ(w.audio().audioGoldBarMode->state(), State::Paused);
  w.Call("AudioFeverStop");
  w.Call("AudioGoldBarModeUnPause");
  EXPECT_EQ(w.audio().audioGoldBarMode->state(), State::Playing);
  EXPECT_EQ(w.audio().audioIdle->state(), State::Paused);
  EXPECT_EQ(w.audio().audioFever->state(), State::Stopped);
}

}  // namespace
