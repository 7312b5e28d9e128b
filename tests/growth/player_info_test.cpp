// The player info panel: the stat text in both languages with and without the skill break, in
// another language, and with values no play reaches; the worn items' names; the earth things'
// break counts; the texts written by the panel's menu button.
#include "growth/PlayerInfoManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "tests/growth/MenuWorld.h"

namespace {

using tbtest::MenuWorld;

tb::PlayerInfoManager& Info(MenuWorld& w) {
  return *w.scene().FindComponent<tb::PlayerInfoManager>();
}
std::string TextOf(MenuWorld& w, const std::string& name) {
  return w.Object(name).Get<pf::Text>()->text();
}

// Power 10 with S gloves (x500), critical power 1.1 at a 100 % chance, an HP restore of 2 with a
// background bonus of 0.1 (2.2, written whole), a destroy delay of 1.
void SetStats(tb::DataCtrl& d, std::int32_t skillLv) {
  d.power.Set(10);
  d.myGloves.Set(8);
  d.maxHandHp.Set(100);
  d.handHpRestore.Set(2);
  d.RestoreHpBgBuff.Set(0.1f);
  d.criticalPower.Set(1.1f);
  d.criticalPercentage.Set(1000);
  d.speed.Set(1);
  d.skillLv.Set(skillLv);
  d.comboCountSum.Set(1234);
}

const std::string kKoreanStats =
    "\n\n파워: <color=#FF3C3CFF>5,000</color>\n체력: <color=#1ADF00FF>100</color>\n"
    "회복력: <color=#1ADF00FF>+2/초</color>\n치명타 파워: <color=yellow>11 (파워 x1.1)</color>\n"
    "치명타 확률: <color=yellow>100.0%</color>\n격파 딜레이: <color=#6DCAFFFF>1.0초</color>";
const std::string kEnglishStats =
    "\n\nPower: <color=#FF3C3CFF>5,000</color>\nHP: <color=#1ADF00FF>100</color>\n"
    "Restore HP: <color=#1ADF00FF>+2/sec</color>\nCritical Power: <color=yellow>11 (Power "
    "x1.1)</color>\nCritical Chance: <color=yellow>100.0%</color>\nDestroy Delay: "
    "<color=#6DCAFFFF>1.0sec</color>";

TEST(PlayerInfo, StatTextByLanguageAndSkillBreak) {
  struct Case {
    std::int32_t language, skillLv;
    std::string text;
  };
  const Case cases[] = {
      {1, 0, kKoreanStats},
      {2, 0, kEnglishStats},
      // 10 x (5 x 3) = 150; the combo total, with "회" in Korean only.
      {1, 3, kKoreanStats + "\n필살격파 파워: <color=#FF3C3CFF>150</color>\n누적콤보횟수: 1,234회"},
      {2, 3, kEnglishStats + "\nSkill Power: <color=#FF3C3CFF>150</color>\nTotal Combo: 1,234"},
      // A level no purchase reaches: 5 x skillLv computed wide, 10 x 10,737,418,235.
      {1, std::numeric_limits<std::int32_t>::max(),
       kKoreanStats + "\n필살격파 파워: <color=#FF3C3CFF>107,374,182,350</color>\n누적콤보횟수: "
                      "1,234회"},
      {1, -1, kKoreanStats + "\n필살격파 파워: <color=#FF3C3CFF>-50</color>\n누적콤보횟수: 1,234회"},
  };
  MenuWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " " << c.skillLv);
    SetStats(w.d(), c.skillLv);
    w.d().LanguageSetting.Set(c.language);
    w.Frame();  // the gloves' factor follows the slot in the same frame, before the text
    EXPECT_EQ(TextOf(w, "BasicInfoText"), c.text);
  }
}

TEST(PlayerInfo, AnotherLanguageLeavesTheStatText) {
  MenuWorld w;
  SetStats(w.d(), 0);
  w.Frame();
  for (std::int32_t language : {3, 0, -1}) {
    w.d().LanguageSetting.Set(language);
    w.d().power.Set(20);
    w.Frame();
    EXPECT_EQ(TextOf(w, "BasicInfoText"), kKoreanStats) << language;
  }
}

TEST(PlayerInfo, StatsNoPlayReachesPrintAsTheNumberTexts) {
  MenuWorld w;
  const float inf = std::numeric_limits<float>::infinity();
  SetStats(w.d(), 1);
  w.d().power.Set(1e308);  // x500 gloves and x5 skill: infinite; x1.1 critical: finite
  w.d().maxHandHp.Set(inf);
  w.d().handHpRestore.Set(std::numeric_limits<float>::quiet_NaN());
  w.d().speed.Set(-inf);
  w.Frame();
  const std::string text = TextOf(w, "BasicInfoText");
  EXPECT_NE(text.find("파워: <color=#FF3C3CFF>Infinity</color>"), std::string::npos) << text;
  EXPECT_NE(text.find("체력: <color=#1ADF00FF>Infinity</color>"), std::string::npos) << text;
  EXPECT_NE(text.find("회복력: <color=#1ADF00FF>+NaN/초"), std::string::npos) << text;
  EXPECT_NE(text.find("격파 딜레이: <color=#6DCAFFFF>-Infinity초"), std::string::npos) << text;
  EXPECT_NE(text.find("치명타 파워: <color=yellow>110,000,002,384,186,"), std::string::npos) << text;
  EXPECT_NE(text.find("필살격파 파워: <color=#FF3C3CFF>Infinity"), std::string::npos) << text;
}

// Each slot's class 0 to 9 by its table; a class outside 0 to 9 keeps the name.
TEST(PlayerInfo, NameChecks) {
  MenuWorld w;
  tb::PlayerInfoManager& m = Info(w);
  EXPECT_EQ(m.glovesName, "");
  struct Slot {
    const char* check;
    tb::IntProperty tb::StateKeys::*key;
    std::string tb::PlayerInfoManager::*name;
    const char* none;
    const char* noun;
  };
  const Slot slots[] = {
      {"glovesNameCheck", &tb::StateKeys::myGloves, &tb::PlayerInfoManager::glovesName, "없음", "장갑"},
      {"clothesNameCheck", &tb::StateKeys::myClothes, &tb::PlayerInfoManager::clothesName,
       "기본 의상", "의상"},
      {"healerNameCheck", &tb::StateKeys::myHealer, &tb::PlayerInfoManager::healerName, "없음",
       "트레이너"},
      {"teacherNameCheck", &tb::StateKeys::myTeacher, &tb::PlayerInfoManager::teacherName, "없음",
       "스승"},
  };
  const char* grades[] = {"", "G", "F", "E", "D", "C", "B", "A", "S"};
  for (const Slot& s : slots) {
    for (std::int32_t worn = 0; worn <= 9; ++worn) {
      (w.d().*s.key).Set(worn);
      ASSERT_TRUE(w.Call(std::string("PlayerInfoManager.") + s.check));
      const std::string want = worn == 0   ? s.none
                               : worn == 9 ? std::string("전설의 ") + s.noun
                                           : std::string(grades[worn]) + " 등급 " + s.noun;
      EXPECT_EQ(m.*s.name, want) << s.check << " " << worn;
    }
    for (std::int32_t worn : {10, -1, std::numeric_limits<std::int32_t>::min()}) {
      (w.d().*s.key).Set(worn);
      w.Call(std::string("PlayerInfoManager.") + s.check);
      EXPECT_EQ(m.*s.name, std::string("전설의 ") + s.noun) << s.check << " " << worn;
    }
  }
}

// The worn-items text as the names stand: unset names add nothing; in any language.
TEST(PlayerInfo, WornItemsText) {
  MenuWorld w;
  w.d().LanguageSetting.Set(2);
  w.Call("PlayerInfoManager.UpdateItemText");
  EXPECT_EQ(TextOf(w, "ItemText"), "<장착중인 아이템>\n장갑: \n옷: \n트레이너: \n스승: ");
  w.d().myGloves.Set(9);
  w.d().myHealer.Set(3);
  for (const char* check : {"glovesNameCheck", "clothesNameCheck", "healerNameCheck",
                            "teacherNameCheck", "UpdateItemText"})
    w.Call(std::string("PlayerInfoManager.") + check);
  EXPECT_EQ(TextOf(w, "ItemText"),
            "<장착중인 아이템>\n장갑: 전설의 장갑\n옷: 기본 의상\n트레이너: E 등급 트레이너\n스승: 없음");
}

// The 13 earth things in catalogue order, plain digits; universe and god things have no line.
TEST(PlayerInfo, BreakCountText) {
  MenuWorld w;
  w.d().LanguageSetting.Set(2);
  w.d().Count(1).Set(1234567);
  w.d().Count(7).Set(-5);
  w.d().Count(13).Set(std::numeric_limits<std::int32_t>::max());
  w.d().Count(14).Set(99);
  w.Call("PlayerInfoManager.UpdateDestroyCount");
  EXPECT_EQ(TextOf(w, "DestroyCountText"),
            "나무젓가락: 1234567개\n각목: 0개\n대나무: 0개\n기왓장: 0개\n벽돌: 0개\n대리석: 0개\n"
            "화강암: -5개\n강철: 0개\n합금: 0개\n다이아몬드: 0개\n티타늄: 0개\n크롬강: 0개\n"
            "에네미타늄: 2147483647개");
}

// The menu button writes both lists and opens the panel; they keep what they showed until the
// next press, while the stat text follows every frame.
TEST(PlayerInfo, TheMenuButtonWritesTheListsWhenPressed) {
  MenuWorld w;
  EXPECT_EQ(TextOf(w, "ItemText"), "");
  EXPECT_EQ(TextOf(w, "DestroyCountText"), "");
  w.d().myClothes.Set(8);
  w.d().Count(2).Set(30);
  w.Down("PlayerInfoBtn");
  w.Up("PlayerInfoBtn");
  w.Frame(2);
  EXPECT_TRUE(w.Shown("PlayerInfoPanel"));
  EXPECT_EQ(w.Flags(), (std::vector<std::int32_t>{0, 1, 0, 0, 0}));
  EXPECT_EQ(TextOf(w, "ItemText"),
            "<장착중인 아이템>\n장갑: 없음\n옷: S 등급 의상\n트레이너: 없음\n스승: 없음");
  EXPECT_NE(TextOf(w, "DestroyCountText").find("\n각목: 30개\n"), std::string::npos);
  w.d().myClothes.Set(0);
  w.d().Count(2).Set(31);
  w.d().power.Set(77);
  w.Frame();
  EXPECT_NE(TextOf(w, "ItemText").find("S 등급 의상"), std::string::npos);
  EXPECT_NE(TextOf(w, "DestroyCountText").find("각목: 30개"), std::string::npos);
  EXPECT_NE(TextOf(w, "BasicInfoText").find(">77<"), std::string::npos);
  // The labels of the leaderboard button and its note, by the language texts.
  EXPECT_EQ(TextOf(w, "RankingInfoName"), "내 파워랭킹 확인하기");
  EXPECT_EQ(TextOf(w, "RankingInfo"), "*치명타확률이 100%가 되면 치명타파워가 격파파워로 인정됩니다.");
}

}  // namespace

namespace {

// The panel's leaderboard button reports the score and opens the leaderboard, as the play
// screen's own button does.
TEST(PlayerInfo, TheLeaderboardButtonOpensTheLeaderboard) {
  MenuWorld w;
  pf::ServiceScript& script = *w.engine().services().script();
  script.signedIn = true;
  w.Call("PanelOnOffManager.PlayerInfoBtn");
  w.Frame();
  w.engine().services().TakeServiceLog();
  w.Down("RankingInfoBtn");
  w.Up("RankingInfoBtn");
  w.Frame(2);
  const std::vector<std::string> calls = w.engine().services().TakeServiceLog();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].rfind("GameServices.reportScore 1 ", 0), 0u) << calls[0];
  EXPECT_EQ(calls[1], "GameServices.showLeaderboard");
}

}  // namespace
