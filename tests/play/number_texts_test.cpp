// The play screen's gold, power and thing-HP texts, written at every frame step.
#include <gtest/gtest.h>

#include "tests/play/PlayWorld.h"

namespace {

using tbtest::PlayWorld;

struct NumberTexts : ::testing::Test {
  PlayWorld w;
  void SetUp() override { w.Start(); }
  std::string Gold() { return w.cs().goldText->text(); }
  std::string Power() { return w.cs().powerText->text(); }
  std::string Hp() { return w.cs().HpText->text(); }
};

TEST_F(NumberTexts, GoldTextByLanguage) {
  struct Case {
    int language;
    double gold;
    const char* text;
  } cases[] = {
      {1, 0, "0원"},
      {2, 0, "0"},
      {1, 123456789012, "1,234억 56,789,012원"},
      {2, 1234567890, "1B 234M 567,890"},
      {1, 3e37, "3,000,000,000양 0자 26해 5,806경원"},
  };
  for (const Case& c : cases) {
    w.d().LanguageSetting.Set(c.language);
    w.d().gold.Set(c.gold);
    w.Frame();
    EXPECT_EQ(Gold(), c.text) << c.gold;
  }
}

TEST_F(NumberTexts, PowerTextIsPowerTimesBuffTimesGlovesInAnyLanguage) {
  w.d().power.Set(123);
  w.d().BuffPower.Set(2);
  w.d().buffPowerTime.Set(100);  // a running buff has its seconds
  w.d().myGloves.Set(3);  // E gloves
  w.d().glovesBuff.Set(5);
  w.d().criticalPower.Set(3.5f);
  w.d().skillPower.Set(4);
  w.d().isCritical.Set(1);
  for (int language : {1, 2, 3}) {
    w.d().LanguageSetting.Set(language);
    w.Frame();
    EXPECT_EQ(Power(), "1,230") << language;
  }
  w.d().power.Set(1e20);
  w.d().BuffPower.Set(1);
  w.d().myGloves.Set(0);
  w.d().glovesBuff.Set(1);
  w.Frame();
  EXPECT_EQ(Power(), "100,000,000,000,000,000,000");  // no unit groups
}

TEST_F(NumberTexts, HpTextIsTheBarValueInFullAndTheMaximumInGroups) {
  struct Case {
    int language;
    float bar, maxHp;
    const char* text;
  } cases[] = {
      {1, 0, 10, "0/10"},
      {2, 0, 10, "0/10"},
      {1, 0, 150000000, "0/2억"},
      {1, 0, 1e12f, "0/1조"},  // the single-precision rest below 10^12 is 0
      {1, 0, 5e12f, "0/5조 10,000억"},
      {2, 0, 5e12f, "0/5T 1,000B"},
      {1, 0, 1.5e17f, "0/14경 10,000조"},
      {1, 123456789.0f, 1e9f, "123,456,800/10억"},  // the bar keeps 7 significant digits
      {2, 7.5f, 10, "8/10"},
  };
  for (const Case& c : cases) {
    w.d().LanguageSetting.Set(c.language);
    w.cs().HpSlider->SetMax(c.maxHp);
    w.cs().HpSlider->SetValue(c.bar);
    w.d().maxHp.Set(c.maxHp);
    w.cs().UpdateHpText();
    EXPECT_EQ(Hp(), c.text) << c.maxHp;
  }
}

TEST_F(NumberTexts, OtherLanguageSettingKeepsGoldAndHpButRewritesPower) {
  w.d().gold.Set(5);
  w.Frame();
  const std::string gold = Gold(), hp = Hp();
  EXPECT_EQ(gold, "5원");
  EXPECT_EQ(hp, "0/10");
  w.d().LanguageSetting.Set(3);
  w.d().gold.Set(999);
  w.d().power.Set(77);
  w.Frame();
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(Hp(), hp);
  EXPECT_EQ(Power(), "77");
}

// A break is settled before the texts of the same frame step are written.
TEST_F(NumberTexts, GoldTextShowsTheSettledRewardInTheSameFrame) {
  w.d().gold.Set(0);
  w.d().power.Set(10);  // one tap fills the chopstick's HP bar of 10
  w.Tap();
  w.Frame();
  EXPECT_EQ(w.d().gold.Get(), 110);  // 10 for the tap and the reward of 100
  EXPECT_EQ(Gold(), "110원");
}

}  // namespace
