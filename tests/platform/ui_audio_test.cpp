// Sliders, images and audio sources.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/AudioSource.h"
#include "platform/Ui.h"
#include "tests/platform/TinyWorld.h"

using tbtest::EventLog;
using tbtest::TinyWorld;

// Checks the platform's sliders, images and audio sources through their public calls. The slider
// test drives a bare object, while the others build a scene in a TinyWorld whose builder lambda
// hands the component pointer out to the test. Audio is observed at two points: the calls that
// reach a recording backend and the engine's sound log. Comparing the two separates what was asked
// from what took effect.
TEST(Slider, ValueIsClampedOnEverySetAndOnEveryChangeOfABound) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float min, max, set, expected;
  };
  const Case cases[] = {
      {0, 100, 50, 50},   {0, 100, 150, 100}, {0, 100, -5, 0},   {0, 100, 100, 100},
      {10, 0, 5, 10},     {10, 0, -5, 10},    {0, 100, inf, 100}, {0, 100, -inf, 0},
      {0, 100, nan, 0},  // a NaN never reaches a gauge
  };
  // Each case gets a fresh slider with both bounds set before the value, so no result depends on
  // an earlier case. With crossed bounds the minimum wins: min 10 and max 0 give 10 for both 5 and
  // -5.
  for (const Case& c : cases) {
    pf::Slider s;
    s.SetMax(c.max);
    s.SetMin(c.min);
    s.SetValue(c.set);
    EXPECT_EQ(s.value(), c.expected) << c.min << ".." << c.max << " set " << c.set;
  }

  pf::Slider hp;
  hp.SetMax(100);
  hp.SetValue(80);
  hp.SetMax(50);  // lowering the maximum pulls the value down with it
  EXPECT_EQ(hp.value(), 50);
  hp.SetMax(200);  // raising it again does not give the value back
  EXPECT_EQ(hp.value(), 50);
  // The value's share of the range: (50 - 0) / (200 - 0) = 0.25.
  EXPECT_FLOAT_EQ(hp.NormalizedValue(), 0.25f);
  // Raising the minimum above the value pushes it up, here from 50 to 60.
  hp.SetMin(60);
  EXPECT_EQ(hp.value(), 60);
  hp.SetMax(60);
  // Minimum and maximum are both 60, so the range is zero; the result must be 0, not the NaN of 0
  // / 0.
  EXPECT_EQ(hp.NormalizedValue(), 0.0f);
}

TEST(Image, UnknownSpritesGiveNoSpriteAndOneLogLine) {
  TinyWorld w;
  w.engine.sprites().Add("Chopstick01");
  pf::Image* image = nullptr;
  w.Start("S", [&](pf::Scene& s) { image = s.Create("Thing")->Add<pf::Image>(); });
  image->SetSprite("Chopstick01");
  EXPECT_EQ(image->sprite(), "Chopstick01");
  image->SetSprite("chopstick01");  // names are case-sensitive
  EXPECT_EQ(image->sprite(), "");
  // Repeating the same unknown name must add no second log line, and clearing with an empty name
  // must log nothing.
  image->SetSprite("chopstick01");
  image->SetSprite("");
  EXPECT_EQ(image->sprite(), "");
  EXPECT_EQ(w.engine.log().Lines(), (std::vector<std::string>{"unknown sprite \"chopstick01\""}));
}

namespace {

// Turns each backend call into a line of verb and clip name, so one list comparison checks both
// which calls arrived and their order.
class RecordingBackend : public pf::AudioBackend {
 public:
  EventLog calls;
  void Play(const pf::AudioSource& s) override { calls.push_back("play " + s.clip()); }
  void Pause(const pf::AudioSource& s) override { calls.push_back("pause " + s.clip()); }
  void Resume(const pf::AudioSource& s) override { calls.push_back("resume " + s.clip()); }
  void Stop(const pf::AudioSource& s) override { calls.push_back("stop " + s.clip()); }
  void Released(const pf::AudioSource& s) override { calls.push_back("released " + s.clip()); }
};

}  // namespace

TEST(AudioSource, PlayRestartsAndResumeOnlyContinuesAPausedSource) {
  TinyWorld w;
  RecordingBackend backend;
  w.engine.SetAudioBackend(&backend);
  pf::AudioSource* music = nullptr;
  w.Start("S", [&](pf::Scene& s) { music = s.Create("IdleMusic")->Add<pf::AudioSource>("idle", true); });
  using State = pf::AudioSource::State;

  music->UnPause();  // stopped: nothing to continue
  EXPECT_EQ(music->state(), State::Stopped);
  music->Pause();    // stopped: nothing to pause
  music->Play();
  music->Play();     // from the beginning again
  EXPECT_TRUE(music->isPlaying());
  music->UnPause();  // playing: nothing changes
  music->Pause();
  EXPECT_EQ(music->state(), State::Paused);
  music->Play();     // a paused source restarts too
  music->Pause();
  music->UnPause();
  EXPECT_EQ(music->state(), State::Playing);
  music->Stop();
  EXPECT_EQ(music->state(), State::Stopped);

  // Seven calls for ten asks: the opening UnPause and Pause on a stopped source and the UnPause
  // while playing never reach the backend.
  EXPECT_EQ(backend.calls, (EventLog{"play idle", "play idle", "pause idle", "play idle",
                                     "pause idle", "resume idle", "stop idle"}));
  // The sound log keeps every ask, whether or not it changed anything.
  EXPECT_EQ(w.engine.TakeSoundLog(),
            (std::vector<std::string>{"IdleMusic resume", "IdleMusic pause", "IdleMusic play",
                                      "IdleMusic play", "IdleMusic resume", "IdleMusic pause",
                                      "IdleMusic play", "IdleMusic pause", "IdleMusic resume",
                                      "IdleMusic stop"}));
  // Taking the log also empties it, so a second take finds nothing.
  EXPECT_TRUE(w.engine.TakeSoundLog().empty());

  music->Play();
  music->Finished();  // a one-shot that ended by itself
  EXPECT_EQ(music->state(), State::Stopped);
  // Drops the calls made so far, so the last check sees only what destroying the object causes.
  backend.calls.clear();
  music->object().Destroy();
  // The release is checked after one more frame; a source that has already ended gets a release
  // and no stop.
  w.Frames(1);
  EXPECT_EQ(backend.calls, EventLog{"released idle"});
}

TEST(AudioSource, PlaysSilentlyWithoutABackend) {
  TinyWorld w;
  pf::AudioSource* cue = nullptr;
  w.Start("S", [&](pf::Scene& s) { cue = s.Create("HitSound")->Add<pf::AudioSource>("hit"); });
  cue->Play();
  EXPECT_TRUE(cue->isPlaying());
  // This take also clears the first play's entry, so the empty log expected below speaks for the
  // second play alone.
  EXPECT_EQ(w.engine.TakeSoundLog(), std::vector<std::string>{"HitSound play"});
  // A player's session keeps no log; the sound still plays.
  w.engine.SetSoundLogging(false);
  cue->Play();
  EXPECT_TRUE(cue->isPlaying());
  EXPECT_TRUE(w.engine.TakeSoundLog().empty());
}
