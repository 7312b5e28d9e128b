/*
 * Drives the challenge component's message box through named engine operations, as the game's
 * buttons would, and reads back its text, colours and visibility. A small world loads a scene with
 * the state objects and the box, and each test sets the language and any numbers a message needs
 * before calling the operation. A message writes its text, shows the box at full colour and sets
 * `isMessageFadeOut`; engine frames then lower the alpha until the box is hidden and the flag is
 * cleared. The number behind the thing-add message is static and outlives a world, so tests that
 * use it must set it themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "modes/ChallangeMananger.h"
#include "modes/ModesSceneBuilder.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "state/DataCtrl.h"
#include "state/StateSceneBuilder.h"
#include "things/ThingUpgrade.h"

namespace {

using tb::ChallangeMananger;
using tb::DataCtrl;

// A play scene holding only the game state's objects and the challenge component with its box.
struct MessageWorld {
  // Declared before the engine, which is constructed from it; members are initialised in
  // declaration order and destroyed in reverse.
  pf::Store store;
  pf::Engine engine{store};

  MessageWorld() {
    // Both builders are registered under the same scene name before it is loaded: `data()` relies
    // on the state objects and `box()` on the challenge component.
    engine.AddSceneBuilder("Main", tb::BuildStateScene);
    engine.AddSceneBuilder("Main", tb::BuildModesScene);
    engine.LoadScene("Main");
    engine.AfterCallback();
    // The first frame is spent here, so the frames counted in the tests begin after it.
    engine.Frame();
  }
  // This and `box()` follow static instance pointers rather than members of this world, which is
  // why the tests keep one world alive at a time.
  DataCtrl& data() { return *DataCtrl::dataCtrl; }
  ChallangeMananger& box() { return *ChallangeMananger::challangeManager; }
  pf::Object& message() { return *box().Message; }
  pf::Image& image() { return *message().Get<pf::Image>(); }
  pf::Text& text() { return *message().GetInChildren<pf::Text>(); }
  // Gives back whether the engine accepted the operation, so a misspelt name can be caught by
  // asserting on the result.
  bool Call(const std::string& op) { return engine.CallOperation("ChallangeMananger." + op); }
  bool Shown() { return message().ActiveInHierarchy(); }
};

struct MessageCase {
  std::string op;
  std::string korean;
  std::string english;
  // Runs after the language is set and before the operation. Empty by default, and calling an
  // empty function throws, so the loop tests it first.
  std::function<void(DataCtrl&)> setup = {};
};

// Every message operation in both languages, the texts as the player reads them.
TEST(MessageBox, EveryMessageInBothLanguages) {
  // Builds a setup that selects thing number `n` and, unless `count` is 0, sets the break count it
  // requires. With 0 the stored count stays, so the row for thing 2 checks the starting value of
  // 100. The returned lambda outlives this call and therefore captures both numbers by value.
  auto addNum = [](int n, int count = 0) {
    return [n, count](DataCtrl& d) {
      tb::ThingUpgrade::thingAddCountNum = n;
      if (count != 0) d.AddCount(n).Set(count);
    };
  };
  // The combo rows expect 100 times the skill level: 3 gives 300, and 2147483647 gives
  // 214748364700, which fits only if the product is taken in more than 32 bits. The thing-add rows
  // change wording with the number: 1 to 13 can be added, 14 to 25 become available, and 27 to 36
  // ask for a title instead of a count. The speed text holds two zero-width spaces, and its
  // literal is split because the "c" of "change" would otherwise be read as part of the hex
  // escape.
  const std::vector<MessageCase> cases = {
      {"MessageGoldLackOn", "돈이 부족함", "Lack of money"},
      {"MessageGemLackOn", "보석이 부족함", "Lack of gem"},
      {"MessageNotGoldBarMode", "골드바 모드중에는 이용할 수 없습니다",
       "Not available during gold bar mode"},
      {"MessageNotMeditation", "도전중에는 이용할 수 없습니다",
       "Not available during chanllenge mode"},
      {"MessageNotReadyGoldBarMode", "골드바가 아직 준비되지 않았습니다",
       "The gold bar is not ready yet"},
      {"MessageOn", "10초 추가!", "Add 10 seconds!"},
      {"MessageNotPurchaseUniBg", "먼저 우주배경을 구입하세요", "Buy space backgound first"},
      {"MessageImpossibleUniThingOnEarth", "우주물체는 지구에서 이용할 수 없습니다",
       "Space objects are not available on Earth"},
      {"MessageImpossibleGodThingOnEarth", "신의 물체는 지구에서 이용할 수 없습니다",
       "God's objects are not available on Earth"},
      {"MessageImpossibleEarthThingInUniverse", "지구물체는 우주에서 이용할 수 없습니다",
       "Earth objects are not available in space"},
      {"MessageImpossibleGodThingInUniverse", "신의 물체는 우주에서 이용할 수 없습니다",
       "God's objects are not available in Space"},
      {"MessageNotReadyUniverseMode", "아직 우주로 갈 수 없습니다", "Not yet available"},
      {"MessageImpossibleEarthThingOnGodLand", "지구물체는 신의땅에서 이용할 수 없습니다",
       "Earth objects are not available on Land of God"},
      {"MessageImpossibleUniThingOnGodLand", "우주물체는 신의땅에서 이용할 수 없습니다",
       "Space objects are not available on Land of God"},
      {"MessageNotReadyGodMode", "벌써부터 감히 신의 땅을 넘보다니..", "Not yet available"},
      {"MessagegSaving", "구글 클라우드에 저장중...", "Saving to Google Cloud Server..."},
      {"MessagegSaveCompleate", "저장이 완료되었습니다!", "Saving is complete!"},
      {"MessagegSaveFail", "저장에 실패했습니다!", "Saving failed!"},
      {"MessagegLoading", "게임 데이터 불러오는중...", "Loading game data..."},
      {"MessagegLoadCompleate", "성공적으로 불러왔습니다!", "Loading is complete!"},
      {"MessagegLoadFail", "불러오기에 실패했습니다!", "Loading failed!"},
      {"MessagegCodeApply", "적용되었습니다!", "Applied!"},
      {"MessagegSkillSpeed", "Varnhelm 도전중에는 속도변경이 불가능합니다.",
       "Speed \xE2\x80\x8B\xE2\x80\x8B"
       "change is not available during Challenging"},
      {"MessageLoginFail", "구글플레이서비스 로그인에 실패했습니다",
       "Google Play Service login failed"},
      {"MessagegLeaderboardFail", "구글플레이서비스 로그인 후 이용가능",
       "Available after login to Google Play Service"},
      {"MessagegLogin", "구글플레이서비스에 로그인 중입니다", "Signing in to Google Play services"},
      {"MessagegComboLackOn", "누적 콤보 0회 이상 업그레이드 가능",
       "Available after 0 times of totla combo"},
      {"MessagegComboLackOn", "누적 콤보 300회 이상 업그레이드 가능",
       "Available after 300 times of totla combo", [](DataCtrl& d) { d.skillLv.Set(3); }},
      {"MessagegComboLackOn", "누적 콤보 214748364700회 이상 업그레이드 가능",
       "Available after 214748364700 times of totla combo",
       [](DataCtrl& d) { d.skillLv.Set(2147483647); }},
      {"MessageForThingAdd", "200개 격파시 추가가능", "Add after 200 breaks", addNum(1, 200)},
      {"MessageForThingAdd", "100개 격파시 추가가능", "Add after 100 breaks", addNum(2)},
      {"MessageForThingAdd", "1300개 격파시 추가가능", "Add after 1300 breaks", addNum(13, 1300)},
      {"MessageForThingAdd", "400개 격파시 이용가능", "Available after 400 breaks",
       addNum(14, 400)},
      {"MessageForThingAdd", "-100개 격파시 이용가능", "Available after -100 breaks",
       addNum(25, -100)},
      {"MessageForThingAdd", "Dorvik의 축구화 Varnhelm 칭호 획득시 이용가능",
       "Available when Football God's Shose Varnhelm", addNum(27)},
      {"MessageForThingAdd", "춤신의 모자 Varnhelm 칭호 획득시 이용가능",
       "Available when Dance God's Hat Varnhelm", addNum(28)},
      {"MessageForThingAdd", "투신의 이빨 Varnhelm 칭호 획득시 이용가능",
       "Available when Boxing God's Teeth Varnhelm", addNum(29)},
      {"MessageForThingAdd", "점프신의 혀 Varnhelm 칭호 획득시 이용가능",
       "Available when Jump God's Tongue Varnhelm", addNum(30)},
      {"MessageForThingAdd", "Kalden의 글러브 Varnhelm 칭호 획득시 이용가능",
       "Available when Pitcher God's Glove Varnhelm", addNum(31)},
      {"MessageForThingAdd", "바둑신 2세의 돌 Varnhelm 칭호 획득시 이용가능",
       "Available when Go God's Stone Varnhelm", addNum(32)},
      {"MessageForThingAdd", "Gavrel의 면도기 Varnhelm 칭호 획득시 이용가능",
       "Available when Two Lungs God's Shaver Varnhelm", addNum(33)},
      {"MessageForThingAdd", "Brenta의 안경 Varnhelm 칭호 획득시 이용가능",
       "Available when MC God's Glasses Varnhelm", addNum(34)},
      {"MessageForThingAdd", "Holvan의 피겨화 Varnhelm 칭호 획득시 이용가능",
       "Available when Figure God's Shose Varnhelm", addNum(35)},
      {"MessageForThingAdd", "치느님의 날개 Varnhelm 칭호 획득시 이용가능",
       "Available when Chicken God's Wing Varnhelm", addNum(36)},
  };
  const std::string before = "(before)";
  for (const MessageCase& c : cases) {
    // Language 3 has no texts, so the marker must still be there after the call, while the box has
    // to appear all the same.
    for (int language : {1, 2, 3}) {
      SCOPED_TRACE(c.op + " in language " + std::to_string(language));
      // A new world for each run keeps a level or count set by one row from reaching the next.
      MessageWorld w;
      w.data().LanguageSetting.Set(language);
      if (c.setup) c.setup(w.data());
      w.text().SetText(before);
      ASSERT_TRUE(w.Call(c.op));
      EXPECT_EQ(w.text().text(), language == 1 ? c.korean : language == 2 ? c.english : before);
      // Shown at full colour and fading, whatever the language.
      EXPECT_TRUE(w.Shown());
      EXPECT_EQ(w.box().isMessageFadeOut, 1);
      EXPECT_EQ(w.image().color(), (pf::Color{0, 0, 0, 0.7f}));
      EXPECT_EQ(w.text().color(), (pf::Color{1, 1, 1, 1}));
    }
  }
}

// Numbers with no thing-add text of their own leave the text, and still show the box.
TEST(MessageBox, ThingAddWithoutTextKeepsTheText) {
  // 0 and -1 lie below the numbers with a text, 26 falls in the gap between 25 and 27, and 37 and
  // 56 lie above the last.
  for (int n : {0, 26, 37, 56, -1}) {
    SCOPED_TRACE(n);
    MessageWorld w;
    w.data().LanguageSetting.Set(2);
    tb::ThingUpgrade::thingAddCountNum = n;
    // Puts a known text in the box first, so that an unchanged text can be recognised after the
    // second call.
    w.Call("MessageLoginFail");
    w.Call("MessageForThingAdd");
    EXPECT_EQ(w.text().text(), "Google Play Service login failed");
    EXPECT_TRUE(w.Shown());
    EXPECT_EQ(w.box().isMessageFadeOut, 1);
  }
  // The number is static and would otherwise stay at -1 for the tests that follow.
  tb::ThingUpgrade::thingAddCountNum = 0;
}

// 0.7 alpha lost at 0.5 per second of 1/60 s frames: in single precision 84 steps leave a hair
// above 0, so the 85th step takes the box to 0 or below and the 86th frame hides it (about
// 1.43 s). Frames after the message in which the box is still shown:
constexpr int kShownFrames = 85;

TEST(MessageBox, FadesOutToTheFrame) {
  MessageWorld w;
  w.data().LanguageSetting.Set(1);
  w.Call("MessageOn");
  float last = 0.7f;
  for (int frame = 1; frame <= kShownFrames; ++frame) {
    w.engine.Frame();
    SCOPED_TRACE(frame);
    ASSERT_TRUE(w.Shown());
    ASSERT_EQ(w.box().isMessageFadeOut, 1);
    // One frame takes 0.5 / 60, about 0.0083, from the box's alpha.
    EXPECT_NEAR(last - w.image().color().a, 0.5f / 60, 1e-6f);
    // The text starts at 1 and the box at 0.7, so their total losses are compared, not their
    // alphas.
    EXPECT_NEAR(1.0f - w.text().color().a, 0.7f - w.image().color().a, 1e-6f);  // same step
    last = w.image().color().a;
  }
  // The box is at or below 0 here and yet was still shown in this frame: reaching 0 and hiding
  // happen in separate frames.
  EXPECT_LE(w.image().color().a, 0.0f);
  // 1 - 85 x 0.0083 leaves about 0.29, so the box's alpha decides when to hide, not the text's.
  EXPECT_NEAR(w.text().color().a, 1.0f - kShownFrames * 0.5f / 60, 1e-5f);  // about 0.3
  EXPECT_EQ(w.image().color().r, 0.0f);                                     // still black and white
  EXPECT_EQ(w.text().color().g, 1.0f);
  w.engine.Frame();
  EXPECT_FALSE(w.Shown());
  EXPECT_EQ(w.box().isMessageFadeOut, 0);
  // Hiding leaves the last text in place; the next message overwrites it.
  EXPECT_EQ(w.text().text(), "10초 추가!");
  // Hidden and idle: further frames change nothing.
  pf::Color alpha = w.image().color();
  w.engine.Frame();
  EXPECT_EQ(w.image().color(), alpha);
  EXPECT_FALSE(w.Shown());
}

// A message during another's fade replaces its text and starts the fade over.
TEST(MessageBox, NewMessageReplacesTheOneOnShow) {
  MessageWorld w;
  w.data().LanguageSetting.Set(2);
  w.Call("MessageGoldLackOn");
  for (int i = 0; i < 60; ++i) w.engine.Frame();
  // 60 frames take 0.5 away, so about 0.2 is left and the first fade is well under way.
  ASSERT_LT(w.image().color().a, 0.3f);
  w.Call("MessageGemLackOn");
  EXPECT_EQ(w.text().text(), "Lack of gem");
  EXPECT_EQ(w.image().color().a, 0.7f);
  EXPECT_EQ(w.text().color().a, 1.0f);
  // The second message gets its full 85 frames. Had the first fade simply gone on, the box would
  // have been hidden after about 26.
  for (int i = 0; i < kShownFrames; ++i) w.engine.Frame();
  EXPECT_TRUE(w.Shown());
  w.engine.Frame();
  EXPECT_FALSE(w.Shown());
  // After the fade a message shows the box again from full colour.
  w.Call("MessageGoldLackOn");
  EXPECT_TRUE(w.Shown());
  EXPECT_EQ(w.text().text(), "Lack of money");
  EXPECT_EQ(w.image().color().a, 0.7f);
}

// Callers that find the box by its tag reach the registered instance, and the box starts
// hidden.
TEST(MessageBox, ReachedByTagAndHiddenUntilTheFirstMessage) {
  MessageWorld w;
  pf::Object* tagged = w.engine.scene()->FindWithTag("challangeManager");
  ASSERT_NE(tagged, nullptr);
  // The tag lookup and the static pointer must lead to the same component, or a message sent one
  // way would not show in the box read the other way.
  EXPECT_EQ(tagged->Get<ChallangeMananger>(), ChallangeMananger::challangeManager);
  EXPECT_FALSE(w.Shown());
  EXPECT_EQ(w.box().isMessageFadeOut, 0);
  // A frame without a message must not show the box.
  w.engine.Frame();
  EXPECT_FALSE(w.Shown());
}

}  // namespace
