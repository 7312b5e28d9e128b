// The hand: hurt states after a tap outside fever, the knock-out with its trigger, 3 s (the
// figure's knock-out flag held as long) and recovery, the fever wake-up, the regeneration and the hand-HP text in both languages.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Ui.h"
#include "play/PlayerPoses.h"
#include "shell/LanguageManager.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

// A play screen ready for taps on a thing too big to break, with no critical hits.
void Ready(PlayWorld& w) {
  w.StartUnbreakable();
  w.d().criticalPercentage.Set(-1);
}

// Knocks the hand out with one tap outside fever.
void KnockOut(PlayWorld& w) {
  w.d().damage.Set(1000);
  w.Tap();
  ASSERT_EQ(w.cs().isHurt, 3);
}

}  // namespace

TEST(HandHp, HurtStateFromTheHandAfterTheTap) {
  struct Case {
    float handAfter;
    int isHurt;
  };
  const Case cases[] = {{40.5f, 0}, {40, 1}, {20, 1}, {19.99f, 2}, {0.01f, 2}, {0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.handAfter);
    PlayWorld w;
    Ready(w);
    w.d().damage.Set(10);
    w.cs().HandHpSlider->SetValue(c.handAfter + 10);
    w.cs().isHurt = 2;
    w.Tap();
    EXPECT_EQ(w.cs().isHurt, c.isHurt);
    EXPECT_EQ(w.PlayerAniTrigger(), c.isHurt == 3 ? "HurtHit_t" : "Hit_t");
  }
}

TEST(HandHp, KnockOutTriggerByBreakAndPlanet) {
  struct Case {
    bool breaks, planet;
    const char* trigger;
  };
  const Case cases[] = {{false, false, "HurtHit_t"},
                        {false, true, "HurtMoon_t"},
                        {true, false, "HurtDestroy_t"},
                        {true, true, "DestroyMoon_t"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    PlayWorld w;
    Ready(w);
    if (c.planet) {
      w.d().isChopstick.Set(0);
      w.d().isUniThing10.Set(1);
    }
    if (c.breaks) {
      w.d().maxHp.Set(1);
      w.cs().HpSlider->SetMax(1);
    }
    w.cs().PlayerAni->TakeTriggers();
    KnockOut(w);
    EXPECT_EQ(w.cs().PlayerAni->TakeTriggers(), std::vector<std::string>{c.trigger});
    EXPECT_EQ(w.cs().playerCondition, c.breaks ? 3 : 2);  // the thing still breaks
  }
}

TEST(HandHp, KnockedOutForThreeSecondsThenHurt) {
  PlayWorld w;
  Ready(w);
  w.d().handHpRestore.Set(6);
  w.cs().HandHpSlider->SetValue(50);
  w.Frame();
  float stored = w.d().handHp.Get();
  KnockOut(w);
  double gold = w.d().gold.Get();
  pf::Image* icon = w.scene().Find("HandHurtIcon")->Get<pf::Image>();
  w.Frame(179);
  EXPECT_EQ(w.cs().isHurt, 3);
  EXPECT_EQ(icon->sprite(), "hand_knockedout");
  EXPECT_TRUE(w.cs().PlayerAni->GetBool(tb::kKnockOutFlag));  // the figure stays knocked out
  EXPECT_EQ(w.cs().HandHpSlider->value(), 0);  // regains nothing while out
  EXPECT_EQ(w.d().handHp.Get(), stored);       // and keeps the stored value of before
  w.Tap();                                     // taps are ignored
  EXPECT_EQ(w.d().gold.Get(), gold);
  w.Frame();  // 3 s after the knock-out
  EXPECT_EQ(w.cs().isHurt, 1);
  EXPECT_FALSE(w.cs().PlayerAni->GetBool(tb::kKnockOutFlag));
  EXPECT_EQ(w.cs().HandHpSlider->value(), 0);
  w.Frame();
  EXPECT_EQ(icon->sprite(), "hand_hurt");
  EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), 0.1f);
  EXPECT_FLOAT_EQ(w.d().handHp.Get(), 0.1f);
  w.Tap();
  EXPECT_GT(w.d().gold.Get(), gold);
}

TEST(HandHp, KnockOutIsNotStored) {
  PlayWorld w;
  Ready(w);
  w.cs().HandHpSlider->SetValue(30);
  w.Frame();
  KnockOut(w);
  w.Frame(10);
  EXPECT_FLOAT_EQ(w.keys().handHp.Get(), 30 + 1.0f / 60);
  // A new scene starts unhurt from the stored hand.
  w.Start();
  EXPECT_EQ(w.cs().isHurt, 0);
  EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), 30 + 2.0f / 60);
}

TEST(HandHp, FeverWakesAKnockedOutHandAndALaterKnockOutRestartsTheHealing) {
  PlayWorld w;
  Ready(w);
  KnockOut(w);
  w.Frame();
  w.SetFever(true);
  float hand = w.cs().HandHpSlider->value();
  w.Tap();  // taken at once, costs nothing
  EXPECT_EQ(w.cs().isHurt, 2);
  EXPECT_FALSE(w.cs().PlayerAni->GetBool(tb::kKnockOutFlag));
  EXPECT_EQ(w.cs().HandHpSlider->value(), hand);
  w.Frame();
  EXPECT_GT(w.cs().HandHpSlider->value(), 0);  // regains from the next frame on
  // Out of fever, one second after the first knock-out, the hand is knocked out again.
  w.SetFever(false);
  w.Frame(60);
  KnockOut(w);
  w.Frame(150);  // past the first knock-out's 3 s: its healing was cancelled
  EXPECT_EQ(w.cs().isHurt, 3);
  w.Frame(30);
  EXPECT_EQ(w.cs().isHurt, 1);
}

TEST(HandHp, RegainsTheRestoreRateWithTheBackgroundShare) {
  PlayWorld w;
  Ready(w);
  w.d().handHpRestore.Set(10);
  w.d().RestoreHpBgBuff.Set(0.2f);
  w.d().LanguageSetting.Set(2);
  w.cs().HandHpSlider->SetValue(50);
  w.Frame(60);
  EXPECT_NEAR(w.cs().HandHpSlider->value(), 62, 1e-3);
  EXPECT_EQ(w.d().handHp.Get(), w.cs().HandHpSlider->value());
  EXPECT_EQ(w.cs().HandHpText->text(), "62/100 (+12/sec)");
}

TEST(HandHp, FullHandGainsNothingAndFollowsTheMaximum) {
  PlayWorld w;
  Ready(w);
  w.Frame();
  EXPECT_EQ(w.cs().HandHpSlider->value(), 100);
  EXPECT_EQ(w.d().handHp.Get(), 100);
  w.d().maxHandHp.Set(80);  // a lower maximum clamps the hand at the next frame step
  w.Frame();
  EXPECT_EQ(w.cs().HandHpSlider->max(), 80);
  EXPECT_EQ(w.d().handHp.Get(), 80);
}

TEST(HandHp, TextByLanguage) {
  struct Case {
    int language;
    float hand, max, restore, bgShare;
    const char* text;
  };
  const Case cases[] = {
      {2, 73.6f, 120, 2.4f, 0, "74/120 (+2/sec)"},
      {1, 73.6f, 120, 2.4f, 0, "74/120 (+2/초)"},
      {2, 1234567, 2000000, 2, 0.25f, "1,234,567/2,000,000 (+3/sec)"},  // 2.5 rounds up
      {0, 50, 100, 1, 0, "as the scene has it"},
      {3, 50, 100, 1, 0, "as the scene has it"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    PlayWorld w;
    w.keys().LanguageSetting.Set(c.language);
    w.keys().maxHandHp.Set(c.max);
    w.keys().handHp.Set(c.hand - c.restore * (1 + c.bgShare) / 60);
    w.keys().handHpRestore.Set(c.restore);
    // The levels of those stats, which the start's repairs set them from.
    w.keys().handHpLvLong.Set(static_cast<std::int64_t>(c.max - 90) / 10);
    w.keys().handHpRestorLvLong.Set(static_cast<std::int64_t>(c.restore));
    w.keys().RestoreHpBgBuff.Set(c.bgShare);
    w.Load();
    // The stored language as the case has it: the language manager's start would take the
    // device's.
    w.scene().Find("LanguageManager")->Get<tb::LanguageManager>()->SetEnabled(false);
    w.cs().HandHpText->SetText("as the scene has it");
    w.Frame();
    EXPECT_EQ(w.cs().HandHpText->text(), c.text);
  }
}
