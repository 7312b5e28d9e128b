// The tap: its gates, the hit damage with every multiplier, gold and hand per tap, and the
// floating damage text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "growth/BuffBtnManager.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

using tbtest::PlayWorld;

namespace {

// A play screen ready for taps on a thing too big to break.
void Ready(PlayWorld& w) { w.StartUnbreakable(); }

}  // namespace

TEST(Tap, GatesLeaveNoTrace) {
  struct Case {
    const char* what;
    int isHurt;
    bool fever;
    int playerCondition;
    int barrier;
    bool taken;
    int isHurtAfter;
  };
  const Case cases[] = {
      {"ready", 0, false, 1, 0, true, 0},
      {"badly hurt still taps (and is worked out again)", 2, false, 1, 0, true, 0},
      {"knocked out", 3, false, 1, 0, false, 3},
      {"knocked out in fever wakes", 3, true, 1, 0, true, 2},
      {"outside the hurt states", 4, true, 1, 0, false, 4},
      {"negative hurt state", -1, false, 1, 0, false, -1},
      {"hit pending", 0, false, 2, 0, false, 0},
      {"break pending", 0, false, 3, 0, false, 0},
      {"gold-bar start barrier", 0, false, 1, 1, false, 0},
      {"fever wake stays though not ready", 3, true, 2, 0, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Ready(w);
    w.d().damage.Set(5);
    w.cs().isHurt = c.isHurt;
    w.SetFever(c.fever);
    w.cs().playerCondition = c.playerCondition;
    w.cs().GoldBarModeStartBarrierNum = c.barrier;
    float hand = w.cs().HandHpSlider->value();
    w.Tap();
    EXPECT_EQ(w.cs().isHurt, c.isHurtAfter);
    EXPECT_EQ(w.d().gold.Get(), c.taken ? 1.0 : 0.0);
    EXPECT_EQ(w.cs().HpSlider->value() > 0, c.taken);
    EXPECT_EQ(w.CountShown("DamageText"), c.taken ? 1 : 0);
    EXPECT_EQ(w.Played(w.Sounds(), "effectHit play"), c.taken);
    if (!c.taken) {
      EXPECT_EQ(w.cs().HandHpSlider->value(), hand);
    }
  }
}

TEST(Tap, ReadyAgainAfterATenthOfASecond) {
  PlayWorld w;
  Ready(w);
  w.Tap();
  EXPECT_EQ(w.cs().playerCondition, 2);
  EXPECT_EQ(w.d().thingCondition.Get(), 1);
  EXPECT_EQ(w.PlayerAniTrigger(), "Hit_t");
  w.Tap();  // ignored
  EXPECT_EQ(w.d().gold.Get(), 1);
  w.Frame(5);
  w.Tap();  // 5 frames: still ignored
  EXPECT_EQ(w.d().gold.Get(), 1);
  w.Frame();  // 6 frames = 0.1 s
  EXPECT_EQ(w.cs().playerCondition, 1);
  w.Tap();
  EXPECT_EQ(w.d().gold.Get(), 2);
}

TEST(Tap, HitDamageWithEveryMultiplier) {
  struct Case {
    const char* what;
    double power;
    int buff, gloves, skill;
    float criticalPower;
    int criticalPercentage;
    bool fever;
    double feverPower;
    float damage;  // the HP bar's value after one tap
    bool critical;
  };
  const Case cases[] = {
      {"all 1", 1, 1, 1, 1, 1.1f, -1, false, 0, 1, false},
      {"buff, gloves, skill", 7, 2, 3, 4, 1.1f, -1, false, 0, 168, false},
      {"critical 1.1", 10, 1, 1, 1, 1.1f, 999, false, 0, 10.0f * 1.1f, true},
      {"critical 1.3 in single precision", 10, 1, 1, 1, 1.3f, 999, false, 0, 10.0f * 1.3f,
       true},
      {"critical from 999 on", 2, 1, 1, 1, 2.0f, 5000, false, 0, 4, true},
      {"fever base ignores power and gloves", 999, 2, 7, 3, 1.5f, 999, true, 20, 180, true},
      {"fever without critical", 999, 5, 7, 1, 1.5f, -1, true, 8, 40, false},
      {"skill power 0", 5, 1, 1, 0, 1.1f, -1, false, 0, 0, false},
      {"power beyond int range", 3e9, 1, 1, 1, 1.1f, -1, false, 0, 3e9f, false},
      {"power narrowed to single precision", 16777217, 1, 1, 1, 1.1f, -1, false, 0,
       16777216.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Ready(w);
    w.d().power.Set(c.power);
    w.d().BuffPower.Set(c.buff);
    w.d().glovesBuff.Set(c.gloves);
    w.d().skillPower.Set(c.skill);
    w.d().criticalPower.Set(c.criticalPower);
    w.d().criticalPercentage.Set(c.criticalPercentage);
    w.SetFever(c.fever);
    w.cs().feverPower = c.feverPower;
    w.Tap();
    EXPECT_EQ(w.cs().HpSlider->value(), c.damage);
    EXPECT_EQ(w.d().thingHp.Get(), static_cast<double>(c.damage));
    EXPECT_EQ(w.cs().isCritical, c.critical);
    // Gold per tap: power x power buff, never multiplied by gloves, skill or a critical.
    EXPECT_EQ(w.d().gold.Get(), c.power * c.buff);
  }
}

// With `criticalPercentage` 0 only the draw 0 is critical; the draw runs from 0 to 999.
TEST(Tap, CriticalDrawFromZeroTo999) {
  PlayWorld w;
  Ready(w);
  w.d().criticalPercentage.Set(0);
  int critical = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    w.cs().DamageHp();
    critical += w.cs().isCritical ? 1 : 0;
  }
  EXPECT_GT(critical, 2);   // about 20: one in 1000
  EXPECT_LT(critical, 60);  // far from 10 in 1000
}

TEST(Tap, GoldAndHandByMode) {
  struct Case {
    const char* what;
    int goldBarMode, isChallange;
    bool fever;
    double goldGain;
    float handAfter;
  };
  const Case cases[] = {
      {"plain", 0, 0, false, 6, 93},
      {"challenge pays gold", 0, 1, false, 6, 93},
      {"gold-bar mode pays none per tap", 1, 0, false, 0, 93},
      {"another mode value pays none", 2, 0, false, 0, 93},
      {"fever costs the hand nothing", 0, 0, true, 6, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayWorld w;
    Ready(w);
    w.d().power.Set(3);
    w.d().BuffPower.Set(2);
    w.d().damage.Set(7);
    w.d().goldBarMode.Set(c.goldBarMode);
    w.d().isChallange.Set(c.isChallange);
    w.d().gold.Set(10);
    w.SetFever(c.fever);
    w.Tap();
    EXPECT_EQ(w.d().gold.Get(), 10 + c.goldGain);
    EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), c.handAfter);
  }
}

TEST(Tap, HandGaugeStopsAtZero) {
  PlayWorld w;
  Ready(w);
  w.d().damage.Set(250);
  w.Tap();
  EXPECT_FLOAT_EQ(w.cs().HandHpSlider->value(), 0);
}

TEST(Tap, HitTriggerByFeverAndPlanet) {
  struct Case {
    bool fever, planet;
    const char* trigger;
  };
  const Case cases[] = {{false, false, "Hit_t"},
                        {false, true, "HitMoon_t"},
                        {true, false, "FeverHit_t"},
                        {true, true, "FeverHitMoon_t"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    PlayWorld w;
    Ready(w);
    if (c.planet) {
      w.d().isChopstick.Set(0);
      w.d().isUniThing12.Set(1);
    }
    w.SetFever(c.fever);
    w.Tap();
    EXPECT_EQ(w.PlayerAniTrigger(), c.trigger);
  }
}

namespace {

// Records, when a damage text starts, the stored flags it reads.
struct FlagProbe : pf::Component {
  static std::vector<std::pair<int, int>>* seen;
  void Start() override {
    seen->push_back({tb::DataCtrl::dataCtrl->isCritical.Get(),
                     tb::DataCtrl::dataCtrl->isFever.Get()});
  }
  std::unique_ptr<pf::Component> Clone() const override {
    return std::make_unique<FlagProbe>(*this);
  }
};
std::vector<std::pair<int, int>>* FlagProbe::seen = nullptr;

}  // namespace

// A damage text starts in the frame after its tap, after the frame step has stored that
// tap's critical and fever flags: it shows its own tap's state, not the previous tap's.
TEST(Tap, DamageTextReadsItsOwnTapsFlags) {
  std::vector<std::pair<int, int>> seen;
  FlagProbe::seen = &seen;
  PlayWorld w;
  Ready(w);
  w.cs().DamageText->Add<FlagProbe>();

  w.d().criticalPercentage.Set(999);
  w.TapTapArea();
  w.Frame(2);
  w.d().criticalPercentage.Set(-1);
  w.Frame(6);
  w.TapTapArea();
  w.Frame(2);
  w.Frame(6);
  w.SetFever(true);
  w.TapTapArea();
  w.Frame(2);

  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], std::make_pair(1, 0));
  EXPECT_EQ(seen[1], std::make_pair(0, 0));
  EXPECT_EQ(seen[2].second, 1);
  FlagProbe::seen = nullptr;
}

TEST(Tap, FlyingTextsNeverCatchATap) {
  PlayWorld w;
  Ready(w);
  w.d().foldNum.Set(0);  // the buff panel's column lies under the reward text's anchor
  w.d().chopstickMaxHp.Set(2);  // the frame step copies it into maxHp
  w.d().maxHp.Set(2);
  w.cs().HpSlider->SetMax(2);
  w.Tap();
  w.Frame(6);
  w.Tap();  // breaks: a reward text follows at the next frame step
  w.Frame();
  ASSERT_EQ(w.CountShown("DamageText"), 2);
  ASSERT_EQ(w.CountShown("RewardText"), 1);
  pf::Object* area = w.scene().Find("TapArea");
  for (const char* name : {"DamageText", "RewardText"})
    for (pf::Object* o : w.scene().objects())
      if (o && o->name() == name && o->ActiveInHierarchy()) {
        pf::Vec3 p = o->WorldPosition();
        EXPECT_FALSE(o->acceptsTaps()) << name;
        EXPECT_EQ(w.scene().HitTest({p.x, p.y}), area) << name;
      }
  // They are gone 2 s after they start.
  w.Frame(121);
  EXPECT_EQ(w.CountShown("DamageText"), 0);
  EXPECT_EQ(w.CountShown("RewardText"), 0);
}

TEST(Tap, DamageTextUnderItsAnchor) {
  PlayWorld w;
  Ready(w);
  w.Tap();
  ASSERT_EQ(w.CountShown("DamageText"), 1);
  for (pf::Object* o : w.scene().objects())
    if (o && o->name() == "DamageText" && o->activeSelf()) {
      EXPECT_EQ(o->parent(), w.cs().DamageTextSpawnPos);
      EXPECT_TRUE(pf::SamePosition(o->WorldPosition(), w.cs().DamageTextSpawnPos->WorldPosition()));
    }
}

// Auto breaking taps through the same handler, found by the tag "clickScreen".
TEST(Tap, AutoBreakingTapsFourTimesASecond) {
  PlayWorld w;
  Ready(w);
  auto* buffs = tb::BuffBtnManager::buffBtnManager;
  ASSERT_NE(buffs, nullptr);
  w.d().buffAutoKind.Set(4);  // stored as the toggle stores it: the frame step keeps it on
  w.d().buffAutoTime.Set(999);
  buffs->isBuffAuto = true;
  buffs->StartRoutine("AutoClick", buffs->AutoClick());
  EXPECT_EQ(w.d().gold.Get(), 1);
  w.Frame(59);
  EXPECT_EQ(w.d().gold.Get(), 4);
  EXPECT_EQ(buffs->buffAutoNum, 1);
  w.Frame();
  EXPECT_EQ(w.d().gold.Get(), 5);
  buffs->StopRoutine("AutoClick");
  w.Frame(60);
  EXPECT_EQ(w.d().gold.Get(), 5);
}
