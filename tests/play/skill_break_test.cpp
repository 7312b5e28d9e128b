// The skill break: the hold, the gauge's rise at each speed, the release's hit or miss, the
// combo and skill power, the hand's cost, auto breaking around a hold, the speed button and
// the skill text.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "growth/BuffBtnManager.h"
#include "modes/ChallangeMananger.h"
#include "platform/Ui.h"
#include "play/CameraShake.h"
#include "play/SkillBreak.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

constexpr int kHoldFrames = 18;  // 0.3 s at 60 frames per second

// A play screen with the skill bought at level 2, on a chopstick too big to break that costs
// the hand nothing per tap, the hand at 90 of 90 HP and regaining none.
struct SkillWorld {
  PlayWorld w;

  explicit SkillWorld(int speed = 2, int challenge = 0) {
    w.keys().isSkillPurchased.Set(1);
    w.keys().skillLv.Set(2);
    w.keys().SkillSpeed.Set(speed);
    w.keys().maxHandHp.Set(90);
    w.keys().handHp.Set(90);
    w.keys().handHpRestore.Set(0);
    w.keys().handHpLvLong.Set(0);  // the levels of those stats, which the start repairs from
    w.keys().handHpRestorLvLong.Set(0);
    w.Start();
    w.d().isChallange.Set(challenge);  // after the start, which drops a challenge left running
    w.d().MaxHp(1).Set(1e30);  // the frame step copies the selected thing's stats
    w.d().Damage(1).Set(0);
    w.d().maxHp.Set(1e30f);
    w.d().damage.Set(0);
    w.cs().HpSlider->SetMax(1e30f);
    w.Sounds();
  }

  tb::SkillBreak& skill() { return *w.scene().Find("SkillBreak")->Get<tb::SkillBreak>(); }
  float gauge() { return skill().SkillSlider->value(); }
  float hand() { return w.cs().HandHpSlider->value(); }
  int combo() { return w.d().comboCount.Get(); }
  int skillPower() { return w.d().skillPower.Get(); }
  bool barShown() { return skill().SkillSiderBar->ActiveInHierarchy(); }
  bool textShown() { return skill().SkillDamageTextObj->ActiveInHierarchy(); }

  pf::Vec2 tapArea() {
    pf::Vec3 p = w.scene().Find("TapArea")->WorldPosition();
    return {p.x, p.y};
  }
  // The press, delivered in the next frame.
  void Press() {
    w.engine().PostPointerDown(tapArea());
    w.Frame();
  }
  // Press, then the 0.3 s until the hold charges.
  void Hold() {
    Press();
    w.Frame(kHoldFrames);
  }
  // Holds and lets the gauge move for `frames` frame steps.
  void HoldFor(int frames) {
    Hold();
    w.Frame(frames);
  }
  // The release in the next frame: over the tap area it is followed by the tap itself, away
  // from it (outside the screen) by nothing.
  void Release(bool onTapArea = false) {
    w.engine().PostPointerUp(onTapArea ? tapArea() : pf::Vec2{1000, 1000});
    w.Frame();
  }
};

struct Speed {
  int speed;
  int challenge;
  float factor;
  int firstGreen;  // the first gauge frame at 9 or more
  int top;         // the gauge frame that reaches 10; the next one falls back to 1
};
// Frames counted from the first frame step of the charging hold, which shows 1.
const Speed kSpeeds[] = {
    {1, 0, 1.05f, 47, 50}, {2, 0, 1.09f, 28, 29}, {3, 0, 1.13f, 20, 21},
    {1, 1, 1.06f, 40, 42}, {2, 1, 1.10f, 26, 27}, {3, 1, 1.14f, 19, 20},
};

std::string Trace(const Speed& s) {
  return "speed " + std::to_string(s.speed) + " challenge " + std::to_string(s.challenge);
}

}  // namespace

TEST(SkillBreak, SceneStartHidesTheGaugeAndClearsTheCombo) {
  PlayWorld w;
  w.keys().comboCount.Set(7);
  w.Start();
  auto* skill = w.scene().Find("SkillBreak")->Get<tb::SkillBreak>();
  EXPECT_EQ(w.d().comboCount.Get(), 0);
  EXPECT_FALSE(skill->SkillSiderBar->ActiveInHierarchy());
  EXPECT_FALSE(skill->SkillDamageTextObj->ActiveInHierarchy());
  EXPECT_EQ(skill->chargeSpeed, 1);
  auto* events = w.scene().Find("TapArea")->Get<pf::PointerEvents>();
  ASSERT_NE(events, nullptr);
  EXPECT_EQ(events->onDown, std::vector<std::string>{"SkillBreak.PointerDown"});
  EXPECT_EQ(events->onUp, std::vector<std::string>{"SkillBreak.PointerUp"});
}

TEST(SkillBreak, HoldChargesAfterThreeTenthsOfASecond) {
  struct Case {
    bool planet;  // a planet thing selected: `isPlanet` 1
    int goldBarMode;
    const char* stance;
  };
  for (const Case& c : {Case{false, 0, "SkillIdle_t"}, Case{true, 0, "SkillMoonIdle_t"},
                        Case{true, 1, "SkillIdle_t"}}) {
    SCOPED_TRACE(c.stance);
    SkillWorld s;
    if (c.planet) {
      s.w.d().Is(1).Set(0);
      s.w.d().Is(23).Set(1);  // UniThing10
    }
    s.w.d().goldBarMode.Set(c.goldBarMode);
    s.w.cs().GoldBarSlider->SetValue(1);  // a mode that runs on
    s.w.Frame();
    ASSERT_EQ(s.w.d().isPlanet.Get(), c.planet ? 1 : 0);
    s.Press();
    s.w.Frame(kHoldFrames - 1);
    EXPECT_FALSE(s.skill().isSkillTime);
    EXPECT_FALSE(s.barShown());
    s.w.Frame();
    EXPECT_TRUE(s.skill().isSkillTime);
    EXPECT_TRUE(s.barShown());
    EXPECT_EQ(s.w.PlayerAniTrigger(), c.stance);
  }
}

// The k-th frame step of a rise from 1 shows factor^(k - 2) + 1/60 (1 in the first), held at
// 10; the frame after 10 shows 1. The fill is yellow below 9 and green from 9.
TEST(SkillBreak, GaugeRisesByItsFactorEachFrame) {
  const pf::Color yellow{1, 0.92f, 0.016f, 1}, green{0, 1, 0, 1};
  for (const Speed& sp : kSpeeds) {
    SCOPED_TRACE(Trace(sp));
    SkillWorld s(sp.speed, sp.challenge);
    s.Hold();
    EXPECT_FLOAT_EQ(s.skill().pow, sp.factor);
    int firstGreen = 0, top = 0;
    for (int k = 1; k <= sp.top; ++k) {
      s.w.Frame();
      double expected = k == 1 ? 1.0 : std::min(10.0, std::pow(sp.factor, k - 2) + 1.0 / 60);
      EXPECT_NEAR(s.gauge(), expected, 1e-4 * expected) << "frame " << k;
      EXPECT_EQ(s.skill().SillSliderFillImage->color(), s.gauge() < 9 ? yellow : green);
      if (!firstGreen && s.gauge() >= 9) firstGreen = k;
      if (!top && s.gauge() >= 10) top = k;
    }
    EXPECT_EQ(firstGreen, sp.firstGreen);
    EXPECT_EQ(top, sp.top);
    s.w.Frame();
    EXPECT_EQ(s.gauge(), 1);  // fallen
    s.w.Frame();
    EXPECT_NEAR(s.gauge(), 1.1 + 1.0 / 60, 1e-5);  // a new rise from (combo + 1) x 1.1
  }
}

TEST(SkillBreak, NormalSpeedReadsAsTheGameTellsIt) {
  SkillWorld s;
  s.HoldFor(26);
  std::vector<float> shown;
  for (int k = 27; k <= 30; ++k) {
    s.w.Frame();
    shown.push_back(s.gauge());
  }
  EXPECT_NEAR(shown[0], 8.64, 0.01);
  EXPECT_NEAR(shown[1], 9.42, 0.01);
  EXPECT_EQ(shown[2], 10);
  EXPECT_EQ(shown[3], 1);
}

// A release is judged by the gauge of the last frame step before it.
TEST(SkillBreak, ReleaseHitsFromTheFirstGreenFrameToTheTop) {
  for (const Speed& sp : kSpeeds) {
    SCOPED_TRACE(Trace(sp));
    struct Case {
      int frames;
      bool hit;
    };
    for (Case c : {Case{sp.firstGreen - 1, false}, Case{sp.firstGreen, true}, Case{sp.top, true},
                   Case{sp.top + 1, false}}) {
      SCOPED_TRACE(c.frames);
      SkillWorld s(sp.speed, sp.challenge);
      s.w.d().comboCount.Set(3);
      s.HoldFor(c.frames);
      s.Release();
      EXPECT_EQ(s.combo(), c.hit ? 4 : 0);
      EXPECT_EQ(s.w.d().comboCountSum.Get(), c.hit ? 1 : 0);
      EXPECT_EQ(s.hand(), c.hit ? 90 : 60);
    }
  }
}

TEST(SkillBreak, ComboAndSkillPower) {
  struct Case {
    const char* what;
    int comboBefore;
    int frames;  // gauge frames at normal speed before the release
    int comboAfter;
    int skillPower;  // skill level 2
    const char* shownPower;
  };
  const Case cases[] = {
      {"first hit", 0, 29, 1, 5 * 2 * 1, "10"},
      {"hit with combo 4", 4, 28, 5, 5 * 2 * 5, "50"},
      {"hit with combo 9 reaches 10", 9, 29, 10, 5 * 2 * 10, "100"},
      {"hit with combo 10 adds 10", 10, 29, 20, 5 * 2 * 10, "100"},
      {"hit with combo 99", 99, 29, 109, 100, "100"},
      {"hit with combo 999", 999, 29, 1099, 100, "100"},
      {"combo stays from 1000", 1000, 29, 1000, 100, "100"},
      {"miss from 6 to 9", 5, 27, 0, 2 * 2, "4"},
      {"miss below 6", 5, 10, 0, 1 * 2, "2"},
      {"miss when fallen", 5, 30, 0, 1 * 2, "2"},
      {"negative combo hit keeps the power at 1", -3, 29, -2, 1, ""},
      {"negative combo missed counts as none", -3, 10, 0, 2, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkillWorld s;
    s.w.d().comboCount.Set(c.comboBefore);
    s.HoldFor(c.frames);
    s.Release();
    EXPECT_EQ(s.combo(), c.comboAfter);
    EXPECT_EQ(s.skillPower(), c.skillPower);
    EXPECT_EQ(s.skill().skillDamageUI, c.shownPower);
    EXPECT_FALSE(s.skill().isSkillTime);
    EXPECT_EQ(s.gauge(), 1);
    EXPECT_FALSE(s.barShown());
  }
}

// With combo 8 a new rise starts at 9.9 and stays green for its first frames; from combo 9 it
// starts at 11, held at 10, so the gauge alternates between 10 and 1.
TEST(SkillBreak, HighCombosRestartNearTheTop) {
  {
    SkillWorld s;
    s.w.d().comboCount.Set(8);
    s.HoldFor(30);  // the first rise, and the fall
    ASSERT_EQ(s.gauge(), 1);
    std::vector<float> next;
    for (int i = 0; i < 5; ++i) {
      s.w.Frame();
      next.push_back(s.gauge());
    }
    EXPECT_NEAR(next[0], 9.9 + 1.0 / 60, 1e-4);
    EXPECT_NEAR(next[1], 9.9 + 1.0 / 60, 1e-4);
    EXPECT_NEAR(next[2], 9.9 + 1.0 / 60, 1e-4);
    EXPECT_EQ(next[3], 10);
    EXPECT_EQ(next[4], 1);
  }
  {
    SkillWorld s;
    s.w.d().comboCount.Set(9);
    s.HoldFor(30);
    for (int i = 0; i < 6; ++i) {
      s.w.Frame();
      EXPECT_EQ(s.gauge(), i % 2 == 0 ? 10 : 1) << i;
    }
    s.Release();  // judged at 1
    EXPECT_EQ(s.combo(), 0);
  }
}

TEST(SkillBreak, ShortPressLeavesNoTrace) {
  SkillWorld s;
  s.w.d().comboCount.Set(5);
  s.Press();
  s.w.Frame(11);  // 0.2 s
  s.Release();
  s.w.Frame(kHoldFrames);
  EXPECT_FALSE(s.skill().isSkillTime);
  EXPECT_FALSE(s.barShown());
  EXPECT_FALSE(s.textShown());
  EXPECT_EQ(s.hand(), 90);
  EXPECT_EQ(s.skillPower(), 1);
  EXPECT_EQ(s.combo(), 0);
}

TEST(SkillBreak, RefusedPressChargesNothingButItsReleaseEndsTheCombo) {
  struct Case {
    const char* what;
    int purchased;
    float hand;
  };
  for (const Case& c : {Case{"not bought", 0, 90}, Case{"bought with another value", 2, 90},
                        Case{"hand at 0", 1, 0}}) {
    SCOPED_TRACE(c.what);
    SkillWorld s;
    s.w.d().isSkillPurchased.Set(c.purchased);
    s.w.cs().HandHpSlider->SetValue(c.hand);
    s.w.d().comboCount.Set(4);
    s.HoldFor(30);
    EXPECT_FALSE(s.skill().isSkillTime);
    EXPECT_FALSE(s.barShown());
    s.Release();
    EXPECT_EQ(s.combo(), 0);
    EXPECT_EQ(s.skillPower(), 1);
    EXPECT_EQ(s.hand(), c.hand);
  }
}

// A miss after a full hold costs a third of the maximum hand HP; at 0 the hand is not knocked
// out here, but the next press is refused.
TEST(SkillBreak, MissCostsAThirdOfTheHandsMaximum) {
  SkillWorld s;
  s.HoldFor(10);
  s.Release();
  EXPECT_EQ(s.hand(), 60);
  s.w.cs().HandHpSlider->SetValue(20);
  s.HoldFor(10);
  s.Release();
  EXPECT_EQ(s.hand(), 0);
  EXPECT_EQ(s.w.cs().isHurt, 0);
  s.HoldFor(30);
  EXPECT_FALSE(s.skill().isSkillTime);
}

// The release comes before the tap area's own tap, which takes the skill power; 0.1 s later
// the power is back to 1. A skill level of 0 makes that tap's damage 0.
TEST(SkillBreak, SkillPowerMultipliesTheTapsOfATenthOfASecond) {
  struct Case {
    int skillLv;
    float damage;
  };
  for (Case c : {Case{2, 10}, Case{0, 0}}) {
    SCOPED_TRACE(c.skillLv);
    SkillWorld s;
    s.w.d().skillLv.Set(c.skillLv);
    s.HoldFor(29);
    s.Release(true);
    EXPECT_EQ(s.combo(), 1);
    EXPECT_EQ(s.w.cs().HpSlider->value(), c.damage);
    EXPECT_EQ(s.w.d().gold.Get(), 1);  // the tap pays its gold all the same
    s.w.Frame(5);
    EXPECT_EQ(s.skillPower(), c.skillLv * 5);
    s.w.Frame();
    EXPECT_EQ(s.skillPower(), 1);
  }
}

TEST(SkillBreak, HitShakesTheScreenAndMissDoesNot) {
  for (bool hit : {true, false}) {
    SCOPED_TRACE(hit);
    SkillWorld s;
    s.HoldFor(hit ? 29 : 27);
    s.Release();
    tb::ClickScreen& cs = s.w.cs();
    for (pf::Object* o : {cs.ShakingCamera, cs.BGImage, &cs.PlayerAni->object()})
      EXPECT_EQ(o->Get<tb::CameraShake>()->isShaking, hit) << o->name();
  }
}

TEST(SkillBreak, AutoBreakingPausesAndRestarts) {
  SkillWorld s;
  auto& buffs = *tb::BuffBtnManager::buffBtnManager;
  s.w.d().buffAutoKind.Set(4);
  s.w.d().buffAutoTime.Set(999);
  buffs.isBuffAuto = true;
  buffs.StartRoutine("AutoClick", buffs.AutoClick());
  buffs.buffAutoNum = 1;
  s.HoldFor(10);
  EXPECT_FALSE(buffs.IsRoutineRunning("AutoClick"));
  EXPECT_EQ(buffs.buffAutoNum, 0);
  double gold = s.w.d().gold.Get();
  s.w.Frame(60);
  EXPECT_EQ(s.w.d().gold.Get(), gold);  // no auto taps while the hold charges
  s.Release();
  EXPECT_TRUE(buffs.IsRoutineRunning("AutoClick"));
  EXPECT_EQ(buffs.buffAutoNum, 1);
  EXPECT_GT(s.w.d().gold.Get(), gold);  // a fresh cycle taps at once

  // With auto breaking off at the press, the release starts nothing.
  s.w.d().buffAutoKind.Set(0);
  s.HoldFor(10);
  s.Release();
  EXPECT_FALSE(buffs.IsRoutineRunning("AutoClick"));
  EXPECT_EQ(buffs.buffAutoNum, 0);
}

// A short press with endless auto breaking pauses nothing, yet its release restarts the cycle;
// a press refused at its first step keeps the previous press's auto flag.
TEST(SkillBreak, AutoFlagOfTheLastPressThatPassedItsFirstStep) {
  SkillWorld s;
  auto& buffs = *tb::BuffBtnManager::buffBtnManager;
  buffs.isBuffAuto = true;
  s.w.d().buffAutoKind.Set(4);
  s.w.d().buffAutoTime.Set(999);
  s.Press();
  s.Release();
  EXPECT_TRUE(buffs.IsRoutineRunning("AutoClick"));
  EXPECT_EQ(buffs.buffAutoNum, 1);

  buffs.StopRoutine("AutoClick");
  buffs.buffAutoNum = 0;
  s.w.d().buffAutoKind.Set(0);
  s.w.d().isSkillPurchased.Set(0);
  s.Press();
  s.Release();
  EXPECT_EQ(buffs.buffAutoNum, 1);  // the stale flag restarts the taps, whose pass ends at
  EXPECT_FALSE(buffs.IsRoutineRunning("AutoClick"));  // once: auto breaking is off

  buffs.StopRoutine("AutoClick");
  s.w.d().isSkillPurchased.Set(1);
  s.w.d().buffAutoKind.Set(3);  // another kind leaves the flag too
  s.w.d().buffAutoTime.Set(999);
  s.Press();
  s.Release();
  EXPECT_TRUE(buffs.IsRoutineRunning("AutoClick"));
}

TEST(SkillBreak, SpeedChange) {
  struct Case {
    int challenge;
    int before, after;
    const char* sound;  // empty for none
    bool message;
  };
  const Case cases[] = {
      {0, 2, 3, "btnClick02Effect play", false}, {0, 3, 1, "btnClick02Effect play", false},
      {0, 1, 2, "btnClick02Effect play", false}, {0, 7, 7, "btnClick02Effect play", false},
      {1, 2, 2, "btnNoEffect play", true},       {1, 3, 3, "btnNoEffect play", true},
      {2, 2, 2, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.challenge) + " " + std::to_string(c.before));
    SkillWorld s;
    s.w.d().isChallange.Set(c.challenge);
    s.w.d().SkillSpeed.Set(c.before);
    s.w.d().LanguageSetting.Set(2);
    s.w.engine().CallOperation("SkillBreak.SkillSpeedChange");
    EXPECT_EQ(s.w.d().SkillSpeed.Get(), c.after);
    std::vector<std::string> sounds = s.w.Sounds();
    EXPECT_EQ(sounds.size(), *c.sound ? 1u : 0u);
    if (*c.sound) {
      EXPECT_TRUE(s.w.Played(sounds, c.sound));
    }
    pf::Object* box = tb::ChallangeMananger::challangeManager->Message;
    EXPECT_EQ(box->ActiveInHierarchy(), c.message);
    if (c.message) {
      EXPECT_EQ(box->GetInChildren<pf::Text>()->text(),
                "Speed \u200B\u200Bchange is not available during Challenging");
    }
  }
}

TEST(SkillBreak, SpeedChangedDuringAHoldTakesEffectAtTheNextPress) {
  SkillWorld s;
  s.Hold();
  s.w.engine().CallOperation("SkillBreak.SkillSpeedChange");  // normal to fast
  s.w.Frame(28);
  EXPECT_LT(s.gauge(), 10);  // still the normal rise: its top is the 29th frame
  s.w.Frame();
  EXPECT_EQ(s.gauge(), 10);
  s.Release();
  s.HoldFor(21);  // the fast rise's top
  EXPECT_EQ(s.gauge(), 10);
}

TEST(SkillBreak, SkillTextInBothLanguages) {
  struct Case {
    int language;
    int combo;
    const char* text;
  };
  const Case cases[] = {
      {1, 0, "<color=yellow>파워 4배</color>"},
      {1, 3, "<color=#00FF00FF>파워 4배</color>"},
      {2, 0, "<color=yellow>Power x4</color>"},
      {2, 3, "<color=#00FF00FF>Power x4</color>"},
      {3, 3, "before"},
      {1, -1, "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SkillWorld s;
    s.HoldFor(27);
    s.Release();  // a miss at normal speed: 2 x level 2
    s.skill().SkillDamageText->SetText("before");
    s.w.d().LanguageSetting.Set(c.language);
    s.w.d().comboCount.Set(c.combo);
    s.w.Frame();
    EXPECT_EQ(s.skill().SkillDamageText->text(), c.text);
  }
}

// After a release that charged: shown at 1.5 times its size, its size again 0.05 s later,
// hidden 1 s later; a new release starts that over.
TEST(SkillBreak, SkillTextPopsAndHides) {
  SkillWorld s;
  pf::Object& text = *s.skill().SkillDamageTextObj;
  s.HoldFor(29);
  s.Release();
  EXPECT_TRUE(s.textShown());
  EXPECT_EQ(text.localScale().x, 1.5f);
  s.w.Frame(3);
  EXPECT_EQ(text.localScale().x, 1.0f);
  s.HoldFor(10);
  s.Release();  // 0.55 s after the first
  EXPECT_EQ(text.localScale().x, 1.5f);
  s.w.Frame(58);
  EXPECT_TRUE(s.textShown());
  s.w.Frame(2);
  EXPECT_FALSE(s.textShown());
}
