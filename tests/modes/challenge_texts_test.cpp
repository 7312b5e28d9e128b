// The challenge panel's texts: the stage line and the start text over stages and languages,
// and the clear text with its amounts.
#include <gtest/gtest.h>

#include <string>

#include "modes/ChallangeMananger.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

namespace {

using tb::ChallangeMananger;
using tbtest::PlayWorld;

// A started play screen with short ways to the challenge component and its three texts. The
// accessors follow the static instance pointer without a null check, so `Start()` has to run
// first, which the constructor sees to.
struct TextWorld : PlayWorld {
  TextWorld() { Start(); }
  ChallangeMananger& m() { return *ChallangeMananger::challangeManager; }
  pf::Text& stageText() { return *m().StageText->Get<pf::Text>(); }
  pf::Text& startText() { return *m().StartText; }
  pf::Text& resultText() { return *m().ResultText; }
  void Call(const std::string& op) {
    // A fatal assertion leaves just this helper, not the calling test: after an unknown operation
    // name the test goes on and compares texts that were not rewritten.
    ASSERT_TRUE(engine().CallOperation("ChallangeMananger." + op)) << op;
  }
};

// The stage step, then the stage texts, as the challenge's frame step runs them.
TEST(ChallengeTexts, StageLineAndStartTextByStageAndLanguage) {
  struct Case {
    int bgLv, stage, level, language;  // `level`: the stage thing's and `ThingLv`
    std::string line, start;
  };
  // The rows sit at the edges of each group, where the wording changes: group 1 swaps the number
  // for a word from stage 14, group 2 from 27, group 3 from 56. The level is shown unclamped, so
  // level 3 of a single-level stage reads "3 / 1". Group 3 rows use level 2 and still expect "1 /
  // 1", which shows that the level does not enter that line.
  const Case cases[] = {
      {1, 1, 3, 1, "STAGE 1.나무젓가락\n<color=yellow>3개 / 10개</color>",
       "30초 안에 나무젓가락 격파하기!"},
      {1, 1, 3, 2, "STAGE 1.Wooden Chopstick\n<color=yellow>3 / 10</color>",
       "Break Wooden Chopstick\nwith in 30 sec!"},
      {1, 13, 1, 1, "STAGE 13.에네미타늄\n<color=yellow>1개 / 2개</color>",
       "30초 안에 에네미타늄 격파하기!"},
      {1, 14, 2, 1, "STAGE 지구끝.에네미타늄\n<color=yellow>2개 / 2개</color>",
       "30초 안에 에네미타늄 격파하기!"},
      {1, 57, 1, 2, "STAGE Earth.Enemitanium\n<color=yellow>1 / 2</color>",
       "Break Enemitanium\nwith in 30 sec!"},
      {2, 14, 1, 1, "STAGE 14. 베가의 운석조각\n<color=yellow>1개 / 4개</color>",
       "30초 안에 베가의 운석 격파하기!"},
      {2, 14, 4, 2, "STAGE 14. Sweet Potato Meteor from Vega\n<color=yellow>4 / 4</color>",
       "Break Meteor from Vega\nwith in 30 sec!"},
      {2, 18, 4, 2, "STAGE 18. Crowbar\n<color=yellow>4 / 4</color>",
       "Break The Strongest Weapon\nwith in 30 sec!"},
      {2, 22, 3, 1, "STAGE 22. Nomvard의 지갑\n<color=yellow>3개 / 4개</color>",
       "30초 안에 Nomvard의 물건 격파하기!"},
      {2, 24, 2, 2, "STAGE 24. Mercury\n(4,879km)\n<color=yellow>2 / 4</color>",
       "Break Planet\nwith in 30 sec!"},
      {2, 25, 4, 1, "STAGE 25. 리겔(8,633만km)\n<color=yellow>4개 / 4개</color>",
       "30초 안에 별 격파하기!"},
      {2, 26, 3, 1, "STAGE 26. 블랙홀\n<color=yellow>3개 / 1개</color>", "30초 안에 블랙홀 격파하기!"},
      {2, 26, 1, 2, "STAGE 26. Black Hole\n<color=yellow>1 / 1</color>",
       "Break Black Hole\nwith in 30 sec!"},
      {2, 27, 1, 1, "STAGE 우주끝판왕. 블랙홀\n<color=yellow>1개 / 1개</color>",
       "30초 안에 블랙홀 격파하기!"},
      {2, 40, 2, 2, "STAGE Universe. Black Hole\n<color=yellow>2 / 1</color>",
       "Break Black Hole\nwith in 30 sec!"},
      {3, 27, 2, 1, "STAGE 27.Dorvik의 축구화\n<color=yellow>1개 / 1개</color>",
       "30초 안에 Dorvik의 축구화 격파하기!"},
      {3, 33, 2, 2, "STAGE 33.Two Lungs God's Shaver\n<color=yellow>1 / 1</color>",
       "Break Two Lungs God's Shaver\nwith in 30 sec!"},
      {3, 41, 2, 1, "STAGE 41.헤라클레스의 활\n<color=yellow>1개 / 1개</color>",
       "30초 안에 헤라클레스의 활 격파하기!"},
      {3, 55, 2, 2, "STAGE 55.The Essence of Gem\n<color=yellow>1 / 1</color>",
       "Break The Essence of Gem\nwith in 30 sec!"},
      {3, 56, 2, 1, "STAGE 신 끝판왕. Zelkovind\n<color=yellow>1개 / 1개</color>",
       "30초 안에 Zelkovind 격파하기!"},
      {3, 57, 2, 2, "STAGE. End of Zelkovind\n<color=yellow>1 / 1</color>",
       "Break Zelkovind\nwith in 30 sec!"},
  };
  // One world serves all rows, so each row sets all four inputs again; a value left out would
  // carry over from the row before.
  TextWorld w;
  auto& d = w.d();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "BgLv " << c.bgLv << " stage " << c.stage << " level "
                                      << c.level << " language " << c.language);
    d.BgLv.Set(c.bgLv);
    d.thingStage.Set(c.stage);
    d.LanguageSetting.Set(c.language);
    d.ThingLv.Set(c.level);
    // The thing whose level the row sets stops at the last one of its group. Group 1 stage 57 goes
    // to 56 and then to 13; group 2 stage 40 goes to 26.
    int thing = c.stage > 56 ? 56 : c.stage;
    if (c.bgLv == 1 && c.stage > 13) thing = 13;
    if (c.bgLv == 2 && c.stage > 26) thing = 26;
    // Both levels are needed: `ThingLv` picks the sub-name of a universe stage, while the count in
    // the line comes from the stage thing's own level.
    d.Lv(thing).Set(c.level);
    // The order matters: the text step reads the name and counts that the stage step leaves in the
    // component.
    w.Call("Stage");
    w.Call("UpdateStageText");
    EXPECT_EQ(w.stageText().text(), c.line);
    EXPECT_EQ(w.startText().text(), c.start);
  }
}

// Where the stage step writes nothing, the texts use what it left; the universe sub-name keeps
// its last value outside its table and is empty at first.
TEST(ChallengeTexts, NamesLeftFromBefore) {
  TextWorld w;
  auto& d = w.d();
  d.LanguageSetting.Set(1);
  d.BgLv.Set(2);
  d.thingStage.Set(10);  // below the universe group: no stage thing
  // Planted counts: reading 3 and 4 back in the line shows that the stage step left them alone.
  w.m().currentStage = 3;
  w.m().maxStage = 4;
  w.Call("Stage");
  w.Call("UpdateStageText");
  // The sub-name is still empty, so nothing stands between the space after the stage number and
  // the line break.
  EXPECT_EQ(w.stageText().text(), "STAGE 10. \n<color=yellow>3개 / 4개</color>");

  d.thingStage.Set(16);
  d.ThingLv.Set(2);
  w.Call("Stage");
  w.Call("UpdateStageText");
  EXPECT_EQ(w.m().thingKindDetail, "신비의 레드수정");
  // Level 5 has no sub-name, so the one found for level 2 has to survive the call.
  d.ThingLv.Set(5);
  w.Call("UpdateStageText");
  EXPECT_EQ(w.m().thingKindDetail, "신비의 레드수정");
  d.ThingLv.Set(0);
  d.thingStage.Set(17);
  // The stage step is left out on purpose. The number 17 comes straight from `thingStage`, while
  // the counts 1 and 4 are those left by the run at stage 16.
  w.Call("UpdateStageText");
  EXPECT_EQ(w.stageText().text(), "STAGE 17. 신비의 레드수정\n<color=yellow>1개 / 4개</color>");

  d.BgLv.Set(3);
  d.thingStage.Set(20);  // below the god group: the name the stage step left
  // Set before the stage step, so finding it in both texts below shows that the step kept it.
  w.m().thingKind = "각목";
  w.Call("Stage");
  w.Call("UpdateStageText");
  EXPECT_EQ(w.stageText().text(), "STAGE 20.각목\n<color=yellow>1개 / 1개</color>");
  EXPECT_EQ(w.startText().text(), "30초 안에 각목 격파하기!");
}

// Another language value writes none of the three texts and leaves the god stage's name;
// another background group leaves the stage line but writes the start text.
TEST(ChallengeTexts, OtherLanguageOrGroupLeavesTexts) {
  TextWorld w;
  auto& d = w.d();
  d.BgLv.Set(3);
  d.thingStage.Set(30);
  // Languages 1 and 2 have texts; 3 stands for any other value. The name and all three texts get
  // marker values first, so that a write of any kind would show.
  d.LanguageSetting.Set(3);
  w.m().thingKind = "old";
  w.stageText().SetText("line");
  w.startText().SetText("start");
  w.resultText().SetText("result");
  w.Frame();
  EXPECT_EQ(w.m().thingKind, "old");
  EXPECT_EQ(w.stageText().text(), "line");
  EXPECT_EQ(w.startText().text(), "start");
  EXPECT_EQ(w.resultText().text(), "result");

  d.LanguageSetting.Set(2);
  // Group 4 has no stage line, but the start text depends on language and name alone and so picks
  // up the planted "old".
  d.BgLv.Set(4);
  w.Frame();
  EXPECT_EQ(w.stageText().text(), "line");
  EXPECT_EQ(w.startText().text(), "Break old\nwith in 30 sec!");
}

// The frame step writes the texts itself, in every frame.
TEST(ChallengeTexts, WrittenEveryFrame) {
  TextWorld w;
  w.d().LanguageSetting.Set(1);
  w.d().BgLv.Set(1);
  w.d().thingStage.Set(5);
  // Stage 5's thing is the brick, so this level becomes the 2 in the stage line.
  w.d().BrickLv.Set(2);
  w.Frame();
  EXPECT_EQ(w.stageText().text(), "STAGE 5.벽돌\n<color=yellow>2개 / 4개</color>");
  // The clear text is written as well, though no challenge was started or cleared here; the reward
  // is still 0.
  EXPECT_EQ(w.resultText().text(),
            "<벽돌 Varnhelm>\n칭호 획득!!\n\n<color=yellow>보상: 0원</color>");
}

// The clear text: the rank title and the clear reward in the units of its size.
TEST(ChallengeTexts, ClearTextAmounts) {
  struct Case {
    int language;
    double reward;
    std::string amount;
  };
  // Korean amounts are whole numbers below 1e8, then one rounded unit per factor of 10,000 up to
  // 1e24. The unit is chosen before rounding: 99999999.5 stays below 1e8 and prints as
  // 100,000,000, and 999999999999 / 1e8 rounds to 10,000 of the smaller unit. English keeps the
  // remainder only for millions, as in 2M 500,000; from 1e9 on it rounds, 2.5 going up to 3, and T
  // is the largest unit however long the number gets.
  const Case cases[] = {
      {1, 0, "0원</color>"},
      {1, 5000000, "5,000,000원</color>"},
      {1, 99999999.5, "100,000,000원</color>"},
      {1, 1e8, "1억원</color>"},
      {1, 123456789, "1억원</color>"},
      {1, 1.5e8, "2억원</color>"},
      {1, 999999999999, "10,000억원</color>"},
      {1, 1e12, "1조원</color>"},
      {1, 3e15, "3,000조원</color>"},
      {1, 1e16, "1경원</color>"},
      {1, 1.1e17, "11경원</color>"},
      {1, 1e20, "1해원</color>"},
      {1, 1e24, "1자원</color>"},
      {1, 1e29, "100,000자원</color>"},
      {2, 0, "0</color>"},
      {2, 999999, "999,999</color>"},
      {2, 1e6, "1M</color>"},
      {2, 2500000, "2M 500,000</color>"},
      {2, 3000000, "3M</color>"},
      {2, 999999999, "999M 999,999</color>"},
      {2, 1e9, "1B</color>"},
      {2, 2.5e9, "3B</color>"},
      {2, 1e12, "1T</color>"},
      {2, 1.1e17, "110,000T</color>"},
      {2, 1e29, "100,000,000,000,000,000T</color>"},
  };
  TextWorld w;
  // Set once for all rows: no frame or stage step runs in the loop that could replace the name.
  w.m().thingKind = "Zelkovind";
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.language << " " << c.reward);
    w.d().LanguageSetting.Set(c.language);
    w.m().clearReward = c.reward;
    w.Call("UpdatClearText");
    // The title and line breaks differ by language but not by amount, so the rows hold just the
    // tail of the text.
    const std::string head = c.language == 1
                                 ? "<Zelkovind Varnhelm>\n칭호 획득!!\n\n<color=yellow>보상: "
                                 : "You became\n<Zelkovind>\nVarnhelm\n\n<color=yellow>Reward: ";
    EXPECT_EQ(w.resultText().text(), head + c.amount);
  }
}

}  // namespace
