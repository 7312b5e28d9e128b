// The catalogue's info texts over things, levels and languages: the whole template in both
// languages, the reward texts with their fixed units and fixed texts, the texts left unwritten,
// the hand damage and break count forms, and the recovery lines of the last twenty god things.
#include <gtest/gtest.h>

#include <string>

#include "state/Things.h"
#include "tests/things/CataloguePanelWorld.h"
#include "things/ThingUpgrade.h"

namespace {

using tbtest::CataloguePanelWorld;

constexpr const char* kBefore = "before";
constexpr int kKorean = 1, kEnglish = 2;

std::string NumText(int n) { return tb::ThingUpgrade::PanelStem(n) + "NumText"; }

// A world with no thing selected (the stat copy writes no break count back) and every info
// text set to kBefore.
struct InfoWorld : CataloguePanelWorld {
  InfoWorld() {
    for (int n = 1; n <= tb::kThingCount; ++n) {
      d().Is(n).Set(0);
      SetText(NumText(n), kBefore);
    }
  }
  void Write(int language) {
    d().LanguageSetting.Set(language);
    Call("ThingUpgrade.ThingNumText");
  }
  // The reward line's coloured part, or the whole text when it has none.
  std::string Reward(int n) {
    std::string text = Text(NumText(n));
    const std::string open = "<color=#ffd500ff>";
    std::size_t from = text.find(open);
    if (from == std::string::npos) return text;
    from += open.size();
    return text.substr(from, text.find("</color>", from) - from);
  }
};

TEST(CatalogueInfoText, WholeTemplateInBothLanguages) {
  InfoWorld w;
  w.d().chopstickReward.Set(100);
  w.d().ChopstickDamage.Set(1);
  w.d().chopstickCount.Set(5);
  w.d().GodThing15Reward.Set(1e22);
  w.d().GodThing15Damage.Set(700000);
  w.d().GodThing15Count.Set(1234);
  w.Write(kKorean);
  EXPECT_EQ(w.Text("ChopstickNumText"),
            "격파갯수: <color=#FF3C3CFF>5개</color>\n"
            "격파보상: <color=#ffd500ff>100원</color>\n"
            "손에 입는 데미지: <color=#1ADF00FF>-1</color>");
  EXPECT_EQ(w.Text("GodThing15NumText"),
            "격파갯수: <color=#FF3C3CFF>1,234개</color>\n"
            "격파보상: <color=#ffd500ff>100해원</color>\n"
            "손에 입는 데미지: <color=#1ADF00FF>-700,000</color>\n"
            "물체 회복력: <color=#00B5FFFF>+10조/초</color>");
  w.Write(kEnglish);
  EXPECT_EQ(w.Text("ChopstickNumText"),
            "Number of breaking: <color=#FF3C3CFF>5</color>\n"
            "Reward: <color=#ffd500ff>100</color>\n"
            "Damage to hand: <color=#1ADF00FF>-1</color>");
  EXPECT_EQ(w.Text("GodThing15NumText"),
            "Number of breaking: <color=#FF3C3CFF>1,234</color>\n"
            "Reward: <color=#ffd500ff>10,000,000,000T</color>\n"
            "Damage to hand: <color=#1ADF00FF>-700,000</color>\n"
            "Objent HP Recovery: <color=#00B5FFFF>+10T/sec</color>");
  // God things 01-10 have three lines.
  EXPECT_EQ(w.Text("GodThing10NumText").find("Recovery"), std::string::npos);
  // Thing 12's info text is spelled with a lower-case s.
  EXPECT_NE(w.scene().Find("ChromsteelNumText"), nullptr);
}

TEST(CatalogueInfoText, RewardByThingLevelAndLanguage) {
  struct Case {
    int thing, level;
    double reward;
    const char* korean;  // kBefore: not written
    const char* english;
  };
  const Case cases[] = {
      {1, 1, 100, "100원", "100"},
      {8, 4, 800000, "800,000원", "800,000"},
      {9, 1, 700000, "700,000원", "700,000"},
      {9, 2, 1400000, "1,400,000원", "1M 400,000"},
      {9, 3, 2100000, "2,100,000원", "2M 100,000"},
      {9, 4, 2800000, "2,800,000원", "2M 800,000"},
      {9, 5, 3500000, "3,500,000원", kBefore},
      {9, 0, 700000, "700,000원", kBefore},
      {10, 1, 2500000, "2,500,000원", "2M 500,000"},
      {10, 2, 5000000, "5,000,000원", "5M"},
      {10, 3, 7500000, "7,500,000원", kBefore},
      {11, 1, 4999999, "4,999,999원", "4M"},  // the English whole millions drop the rest
      {12, 4, 80000000, "80,000,000원", "80M"},
      {12, 5, 100000000, "1억원", "100M"},
      {12, 5, 123, "1억원", "0M"},  // the fixed text whatever is stored
      {13, 1, 150000000, "1억 50,000,000원", "150M"},
      {13, 2, 300000000, "3억원", "300M"},
      {13, 7, 1, "3억원", "300M"},
      {14, 1, 1e9, "10억원", "1B"},
      {14, 1, 1.5e8, "2억원", "0B"},  // the nearest whole number, a half away from zero
      {22, 1, 5e11, "5,000억원", "500B"},
      {22, 2, 1e12, "1조원", "1T"},
      {22, 3, 1.5e12, "1조 5,000억원", "1T 500B"},
      {22, 4, 2e12, "2조원", "2T"},
      {23, 1, 3e12, "3조원", "3T"},
      {26, 1, 5, "1경원", "10,000T"},
      {27, 1, 5e16, "5경원", "50,000T"},
      {36, 1, 5e19, "5,000경원", "50,000,000T"},
      {36, 2, 1e20, "1해원", "100,000,000T"},
      {36, 3, 1e20, kBefore, kBefore},
      {37, 1, 5e20, "5해원", "500,000,000T"},
      {37, 1, 4e11, "5해원", "0T"},  // the Korean text is fixed, the English follows the store
      {56, 1, 1e28, "1양원", "10,000,000,000,000,000T"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "thing " << c.thing << " level " << c.level);
    InfoWorld w;
    w.d().Lv(c.thing).Set(c.level);
    w.d().Reward(c.thing).Set(c.reward);
    w.Write(kKorean);
    EXPECT_EQ(w.Reward(c.thing), c.korean);
    w.SetText(NumText(c.thing), kBefore);
    w.Write(kEnglish);
    EXPECT_EQ(w.Reward(c.thing), c.english);
  }
}

TEST(CatalogueInfoText, DamageCountAndRecoveryLines) {
  InfoWorld w;
  w.d().UniThing12Damage.Set(1200);
  w.d().UniThing13Damage.Set(1500);
  w.d().ChopstickDamage.Set(12345);
  w.d().LumberCount.Set(0);
  w.d().BambooCount.Set(1234);
  w.Write(kKorean);
  EXPECT_NE(w.Text("UniThing12NumText").find("-1200</color>"), std::string::npos);
  EXPECT_NE(w.Text("UniThing13NumText").find("-1,500</color>"), std::string::npos);
  EXPECT_NE(w.Text("ChopstickNumText").find("-12345</color>"), std::string::npos);
  EXPECT_NE(w.Text("LumberNumText").find(">0개</color>"), std::string::npos);
  EXPECT_NE(w.Text("BambooNumText").find(">1,234개</color>"), std::string::npos);
  struct Recovery {
    int thing;
    const char *korean, *english;
  };
  const Recovery recoveries[] = {{37, "+1,000억/초", "+100B/sec"},
                                 {39, "+1조/초", "+1000B/sec"},
                                 {40, "+5조/초", "+5,000B/sec"},
                                 {49, "+1경/초", "+10,000T/sec"},
                                 {56, "+1,000경/초", "+10,000,000T/sec"}};
  for (const Recovery& r : recoveries)
    EXPECT_NE(w.Text(NumText(r.thing)).find(r.korean), std::string::npos) << r.thing;
  w.Write(kEnglish);
  for (const Recovery& r : recoveries)
    EXPECT_NE(w.Text(NumText(r.thing)).find(r.english), std::string::npos) << r.thing;
}

TEST(CatalogueInfoText, AnotherLanguageWritesNothing) {
  for (int language : {0, 3}) {
    InfoWorld w;
    w.Write(language);
    for (int n = 1; n <= tb::kThingCount; ++n) EXPECT_EQ(w.Text(NumText(n)), kBefore) << n;
  }
}

}  // namespace
