// Fever: charged by taps, on at a full gauge and drained 0.3 per frame, double damage and no
// hand cost while on, the effect line's flicker and the track switching of the fever hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Ui.h"
#include "state/AudioManager.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

// A play screen ready for taps on a thing too big to break, with no critical hits and no
// hand cost.
void Ready(PlayWorld& w) {
  w.StartUnbreakable();
  w.d().criticalPercentage.Set(-1);
  w.d().Damage(1).Set(0);  // the chopstick's hand damage, copied by every frame step
  w.d().damage.Set(0);
}

// A taken tap, then the frames until the player is ready again.
void TapAndWait(PlayWorld& w) {
  w.Tap();
  for (int i = 0; i < 60 && w.cs().playerCondition != 1; ++i) w.Frame();
}

bool LineShown(PlayWorld& w) { return w.cs().FeverEffectLine->object().activeSelf(); }

}  // namespace

TEST(Fever, TwoHundredTapsStartItAtTheNextFrameStep) {
  PlayWorld w;
  Ready(w);
  for (int i = 0; i < 199; ++i) TapAndWait(w);
  EXPECT_FLOAT_EQ(w.cs().FeverSlider->value(), 99.5f);
  EXPECT_FALSE(tb::ClickScreen::isFever);
  EXPECT_FLOAT_EQ(w.d().feverHp.Get(), 99.5f);

  w.Tap();  // the 200th fills the gauge; the frame step turns fever on
  EXPECT_FLOAT_EQ(w.cs().FeverSlider->value(), 100);
  EXPECT_FALSE(tb::ClickScreen::isFever);
  EXPECT_FALSE(LineShown(w));
  w.Frame();
  EXPECT_TRUE(tb::ClickScreen::isFever);
  EXPECT_TRUE(LineShown(w));
  EXPECT_FLOAT_EQ(w.cs().FeverSlider->value(), 99.7f);  // drained once in that same step
  EXPECT_FLOAT_EQ(w.d().feverHp.Get(), 99.7f);
  EXPECT_EQ(w.d().isFever.Get(), 1);
  EXPECT_EQ(w.PlayerAniTrigger(), "FeverIdleOn_t");
}

TEST(Fever, LastsThreeHundredThirtyFourFramesAndTapsDoNotProlongIt) {
  for (bool tapping : {false, true}) {
    SCOPED_TRACE(tapping ? "tapping all along" : "no taps");
    PlayWorld w;
    w.keys().feverHp.Set(100);  // a full gauge turns fever on at the first frame step
    Ready(w);
    int frames = 1;
    while (tb::ClickScreen::isFever && frames < 1000) {
      if (tapping && w.cs().playerCondition == 1) w.Tap();
      w.Frame();
      if (tb::ClickScreen::isFever) ++frames;
    }
    EXPECT_EQ(frames, 334);
    EXPECT_EQ(w.cs().FeverSlider->value(), 0);
    EXPECT_FALSE(LineShown(w));
    EXPECT_EQ(w.d().isFever.Get(), 0);
    EXPECT_EQ(w.PlayerAniTrigger(), "FeverIdleOff_t");
  }
}

TEST(Fever, NearlyEmptyGaugeIsHeldAtZeroAndEndsAtTheNextStep) {
  PlayWorld w;
  w.keys().feverHp.Set(100);
  Ready(w);
  w.cs().FeverSlider->SetValue(0.2f);
  w.Frame();
  EXPECT_EQ(w.cs().FeverSlider->value(), 0);
  EXPECT_TRUE(tb::ClickScreen::isFever);
  w.Frame();
  EXPECT_FALSE(tb::ClickScreen::isFever);
  EXPECT_EQ(w.cs().FeverSlider->value(), 0);
}

TEST(Fever, GaugeBetweenTheBoundsKeepsTheFlag) {
  PlayWorld w;
  Ready(w);
  w.cs().FeverSlider->SetValue(50);
  w.Frame(10);
  EXPECT_FALSE(tb::ClickScreen::isFever);  // a flag cleared elsewhere stays off until 100
  EXPECT_FLOAT_EQ(w.cs().FeverSlider->value(), 50);
}

TEST(Fever, DoublesTheDamageAndCostsTheHandNothing) {
  PlayWorld w;
  Ready(w);
  w.d().power.Set(3);
  w.d().myGloves.Set(1);  // G gloves
  w.d().glovesBuff.Set(2);
  w.d().Damage(1).Set(7);
  w.Frame();
  float hand = w.cs().HandHpSlider->value();
  TapAndWait(w);
  EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), 6);
  EXPECT_FLOAT_EQ(w.cs().FeverSlider->value(), 0.5f);
  EXPECT_LT(w.cs().HandHpSlider->value(), hand);

  w.cs().FeverSlider->SetValue(100);
  w.Frame();
  ASSERT_TRUE(tb::ClickScreen::isFever);
  EXPECT_EQ(w.cs().feverPower, 12);
  float gauge = w.cs().FeverSlider->value();
  hand = w.cs().HandHpSlider->value();
  w.Tap();
  EXPECT_FLOAT_EQ(w.cs().HpSlider->value(), 6 + 12);
  EXPECT_EQ(w.cs().FeverSlider->value(), gauge);  // a tap in fever charges nothing
  EXPECT_EQ(w.cs().HandHpSlider->value(), hand);
  EXPECT_EQ(w.PlayerAniTrigger(), "FeverHit_t");
}

TEST(Fever, PowerIsRefreshedEveryFrameOnOrOff) {
  PlayWorld w;
  Ready(w);
  w.d().power.Set(1e20);
  w.d().myGloves.Set(2);  // F gloves
  w.d().glovesBuff.Set(3);
  w.Frame();
  EXPECT_EQ(w.cs().feverPower, 6e20);
}

TEST(Fever, EffectLineFlickersEveryTwentiethOfASecond) {
  PlayWorld w;
  Ready(w);
  pf::Image* line = w.cs().FeverEffectLine;
  std::vector<std::string> seen;
  for (int i = 0; i < 12; ++i) {
    seen.push_back(line->sprite());
    w.Frame();
  }
  // Started at the scene start (one swap already), then every 3 frames.
  const std::vector<std::string> expected = {"fever02", "fever02", "fever02", "fever01",
                                             "fever01", "fever01", "fever02", "fever02",
                                             "fever02", "fever01", "fever01", "fever01"};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(w.cs().IsRoutineRunning("FeverLine"));

  line->SetSprite("empty");  // neither sprite: left alone
  w.Frame(6);
  EXPECT_EQ(line->sprite(), "empty");
}

TEST(FeverMusic, SwitchesTracksOnlyWithMusicOn) {
  struct Case {
    const char* what;
    int isBGM, goldBarMode, isChallange;
    std::vector<std::string> on, off;
  };
  const std::vector<std::string> none;
  const Case cases[] = {
      {"idle", 1, 0, 0,
       {"audioFever play", "audioIdle pause", "audioChallange pause"},
       {"audioFever stop", "audioIdle resume"}},
      {"gold-bar mode", 1, 1, 0,
       {"audioFever play", "audioGoldBarMode pause", "audioIdle pause", "audioChallange pause"},
       {"audioFever stop", "audioGoldBarMode resume"}},
      {"challenge", 1, 0, 1,
       {"audioFever play", "audioIdle pause", "audioChallange pause"},
       {"audioFever stop", "audioChallange resume"}},
      {"another mode value", 1, 2, 0, none, {"audioFever stop"}},
      {"another challenge value", 1, 0, 2,
       {"audioFever play", "audioIdle pause", "audioChallange pause"},
       {"audioFever stop"}},
      {"music off", 0, 0, 0, none, none},
      {"music off in gold-bar mode", 0, 1, 1, none, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Ready(w);
    w.d().isBGM.Set(c.isBGM);
    w.d().goldBarMode.Set(c.goldBarMode);
    w.d().isChallange.Set(c.isChallange);
    pf::Object& line = w.cs().FeverEffectLine->object();
    line.SetActive(true);
    EXPECT_EQ(w.Sounds(), c.on);
    EXPECT_EQ(w.PlayerAniTrigger(), "FeverIdleOn_t");
    line.SetActive(false);
    EXPECT_EQ(w.Sounds(), c.off);
    EXPECT_EQ(w.PlayerAniTrigger(), "FeverIdleOff_t");
  }
}

TEST(FeverMusic, GoldBarTrackPausedAndResumedByFever) {
  PlayWorld w;
  Ready(w);
  w.d().isBGM.Set(1);
  w.StartGoldBarMode();
  auto* audio = tb::AudioManager::audioManager;
  ASSERT_TRUE(audio->audioGoldBarMode->isPlaying());
  w.cs().FeverSlider->SetValue(100);
  w.Frame();
  EXPECT_TRUE(audio->audioFever->isPlaying());
  EXPECT_EQ(audio->audioGoldBarMode->state(), pf::AudioSource::State::Paused);
  w.cs().FeverSlider->SetValue(0);
  w.Frame(2);
  EXPECT_FALSE(tb::ClickScreen::isFever);
  EXPECT_EQ(audio->audioFever->state(), pf::AudioSource::State::Stopped);
  EXPECT_TRUE(audio->audioGoldBarMode->isPlaying());
}

TEST(FeverMusic, StanceOnAPlanetThing) {
  PlayWorld w;
  Ready(w);
  w.d().isChopstick.Set(0);
  w.d().isUniThing11.Set(1);
  pf::Object& line = w.cs().FeverEffectLine->object();
  line.SetActive(true);
  EXPECT_EQ(w.PlayerAniTrigger(), "FeverIdleMoonOn_t");
  line.SetActive(false);
  EXPECT_EQ(w.PlayerAniTrigger(), "FeverIdleMoonOff_t");
}

TEST(FeverMusic, SceneLeftInFeverLoadsCleanly) {
  PlayWorld w;
  w.keys().feverHp.Set(100);
  Ready(w);
  ASSERT_TRUE(tb::ClickScreen::isFever);
  w.engine().CallOperation("ClickScreen.Reset");
  w.Frame();
  EXPECT_EQ(w.engine().scene()->name(), "Title");
}
