// The gems and the gem exchange: the amount and the three labels by stage in both languages
// (every unit boundary, the amounts no double holds exactly), the labels and the amount kept
// outside their sets, the exchanges with their refusals in order, and the gem counter.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "growth/GemManager.h"
#include "growth/PanelOnOffManager.h"
#include "modes/ChallangeMananger.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

namespace {

using tb::GemManager;
using tbtest::PlayWorld;

// The play scene started.
struct GemWorld {
  PlayWorld w;

  // Started: the first frame has set the amount; else only loaded (every component awake).
  explicit GemWorld(bool start = true) {
    if (start)
      w.Start();
    else
      w.Load();
    w.Sounds();
  }
  GemManager& gems() { return *GemManager::gemManager; }
  tb::PanelOnOffManager& panels() { return *tb::PanelOnOffManager::panelOnOffManager; }
  float Scroll() {
    return w.scene().Find("shopScrollRect")->Get<pf::ScrollView>()->verticalPosition();
  }
  tb::DataCtrl& d() { return w.d(); }
  void Call(const std::string& op) { ASSERT_TRUE(w.engine().CallOperation("GemManager." + op)); }
  std::vector<std::string> Labels() {
    return {gems().GemToGold10text->text(), gems().GemToGold100text->text(),
            gems().GemToGold1000text->text()};
  }
  void SetLabels(const std::string& text) {
    for (pf::Text* t : {gems().GemToGold10text, gems().GemToGold100text, gems().GemToGold1000text})
      t->SetText(text);
  }
  pf::Object* message() { return tb::ChallangeMananger::challangeManager->Message; }
  std::string MessageText() { return message()->GetInChildren<pf::Text>()->text(); }
};

struct StageRow {
  int stage;
  double amount;
  std::vector<std::string> korean, english;  // 10, 100 and 1,000 gems
};

// The rows that tell the units apart, then a stage at each side of every unit boundary of both languages
// and the stages whose amounts no double holds exactly (from 1e23, and 13 x 5e21).
const StageRow kStageRows[] = {
    {1, 1e5, {"10만원", "130만원", "1,500만원"}, {"100,000", "1M 300,000", "15M"}},
    {3, 1e6, {"100만원", "1,300만원", "1억 5,000만원"}, {"1M", "13M", "150M"}},
    {6, 1e7, {"1,000만원", "1억 3,000만원", "15억원"}, {"10M", "130M", "1B 500M"}},
    {16, 1e11, {"1,000억원", "1조 3,000억원", "15조원"}, {"100B", "1T 300B", "15T"}},
    {24, 3e14, {"300조원", "3,900조원", "4경 5,000조원"}, {"300T", "3,900T", "45,000T"}},
    {33, 1.4e19, {"1,400경원", "1해 8,200경원", "21해원"},
     {"14,000,000T", "182,000,000T", "2,100,000,000T"}},
    {57, 5e29, {"50양원", "650양원", "7,500양원"},
     {"500,000,000,000,000,000T", "6,500,000,000,000,000,000T",
      "75,000,000,000,000,000,000T"}},
    {2, 5e5, {"50만원", "650만원", "7,500만원"}, {"500,000", "6M 500,000", "75M"}},
    {9, 1e8, {"1억원", "13억원", "150억원"}, {"100M", "1B 300M", "15B"}},
    {12, 1e9, {"10억원", "130억원", "1,500억원"}, {"1B", "13B", "150B"}},
    {14, 2e10, {"200억원", "2,600억원", "3조원"}, {"20B", "260B", "3T"}},
    {19, 1e12, {"1조원", "13조원", "150조원"}, {"1T", "13T", "150T"}},
    {26, 1e16, {"1경원", "13경원", "150경원"}, {"10,000T", "130,000T", "1,500,000T"}},
    {29, 1e18, {"100경원", "1,300경원", "1해 5,000경원"},
     {"1,000,000T", "13,000,000T", "150,000,000T"}},
    {36, 1e20, {"1해원", "13해원", "150해원"},
     {"100,000,000T", "1,300,000,000T", "15,000,000,000T"}},
    {37, 5e21, {"50해원", "650해원", "7,500해원"},
     {"5,000,000,000T", "65,000,000,000T", "750,000,000,000T"}},
    {38, 1e22, {"100해원", "1,300해원", "1자 5,000해원"},
     {"10,000,000,000T", "130,000,000,000T", "1,500,000,000,000T"}},
    {41, 1e23, {"1,000해원", "1자 3,000해원", "15자원"},
     {"100,000,000,000T", "1,300,000,000,000T", "15,000,000,000,000T"}},
    {44, 1e24, {"1자원", "13자원", "150자원"},
     {"1,000,000,000,000T", "13,000,000,000,000T", "150,000,000,000,000T"}},
    {48, 1e26, {"100자원", "1,300자원", "1양 5,000자원"},
     {"100,000,000,000,000T", "1,300,000,000,000,000T", "15,000,000,000,000,000T"}},
    {54, 1e28, {"1양원", "13양원", "150양원"},
     {"10,000,000,000,000,000T", "130,000,000,000,000,000T", "1,500,000,000,000,000,000T"}},
};

TEST(GemExchange, AmountAndLabelsByStageInBothLanguages) {
  GemWorld t;
  for (const StageRow& row : kStageRows) {
    SCOPED_TRACE(row.stage);
    t.d().thingStage.Set(row.stage);
    t.Call("GemToGoldRewardCalculrate");
    EXPECT_EQ(t.gems().gemToGoldReward, row.amount);
    for (int language : {1, 2}) {
      t.d().LanguageSetting.Set(language);
      t.Call("GemToGoldInfoTextUpdate");
      EXPECT_EQ(t.Labels(), language == 1 ? row.korean : row.english);
    }
  }
}

TEST(GemExchange, StageOrLanguageOutsideTheirSetsKeepTheAmountAndTheLabels) {
  GemWorld t;
  t.d().thingStage.Set(16);
  t.d().LanguageSetting.Set(1);
  t.w.Frame();
  const std::vector<std::string> stage16{"1,000억원", "1조 3,000억원", "15조원"};
  EXPECT_EQ(t.Labels(), stage16);
  for (int stage : {0, 58, -1}) {  // the challenge's frame step lowers 58 first: called alone
    t.d().thingStage.Set(stage);
    t.Call("GemToGoldRewardCalculrate");
    t.Call("GemToGoldInfoTextUpdate");
    EXPECT_EQ(t.gems().gemToGoldReward, 1e11) << stage;
    EXPECT_EQ(t.Labels(), stage16) << stage;
  }
  t.d().thingStage.Set(1);
  t.d().LanguageSetting.Set(3);
  t.SetLabels("kept");
  t.w.Frame();
  EXPECT_EQ(t.gems().gemToGoldReward, 1e5);  // the amount follows the stage in any language
  EXPECT_EQ(t.Labels(), std::vector<std::string>(3, "kept"));
  t.d().LanguageSetting.Set(2);
  t.w.Frame();  // a change shows in the next frame
  EXPECT_EQ(t.Labels(), (std::vector<std::string>{"100,000", "1M 300,000", "15M"}));
}

TEST(GemExchange, PaysItsGemsForItsMultipleOfTheAmount) {
  struct Case {
    const char* op;
    int stage;
    std::int32_t gems, left;
    double goldBefore, goldAfter;
  };
  const Case cases[] = {
      {"GemToGold100", 1, 10, 0, 0, 1e5},
      {"GemToGold1000", 3, 250, 150, 5, 5 + 1.3e7},
      {"GemToGold10000", 57, 1000, 0, 0, 7.5e31},
      {"GemToGold100", 1, 2147483647, 2147483637, -99999, 1},  // gold + amount just above 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.op);
    GemWorld t;
    t.d().thingStage.Set(c.stage);
    t.w.Frame();
    t.d().gem.Set(c.gems);
    t.d().gold.Set(c.goldBefore);
    t.w.Sounds();
    t.Call(c.op);
    EXPECT_EQ(t.d().gem.Get(), c.left);
    EXPECT_DOUBLE_EQ(t.d().gold.Get(), c.goldAfter);
    EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnGemEffect play"});
    EXPECT_EQ(t.panels().ShopPanelNum, 0);
  }
}

// In the exchange's order: gold plus the amount not above 0 refuses with the cue alone (even with
// too few gems); then too few gems (a negative balance too) with the message and the shop's
// toggle at its gem section, which closes the shop the exchange sits in.
TEST(GemExchange, RefusalsInOrderPayNothing) {
  struct Case {
    const char* what;
    const char* op;
    bool firstFrame;  // the amount set by a frame first (else still 0)
    double gold;
    std::int32_t gems;
    bool message;
    bool shopOpen;  // before the exchange
  };
  const Case cases[] = {
      {"a negative balance of gold", "GemToGold10000", true, -1.5e7 - 1, 5, false, true},
      {"gold plus the amount at exactly 0", "GemToGold1000", true, -1.3e6, 5000, false, true},
      {"no amount before the first frame, no gold", "GemToGold100", false, 0, 10, false, false},
      {"too few gems, in the open shop", "GemToGold100", true, 0, 9, true, true},
      {"too few gems for 1,000", "GemToGold10000", true, 0, 999, true, true},
      {"a negative balance of gems", "GemToGold1000", true, 1e9, -10, true, true},
      {"too few gems, the shop closed", "GemToGold100", true, 0, 9, true, false},
      {"no amount yet but some gold, too few gems", "GemToGold100", false, 1, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GemWorld t(c.firstFrame);
    t.d().gold.Set(c.gold);
    t.d().gem.Set(c.gems);
    t.message()->SetActive(false);
    t.panels().ShopPanelNum = c.shopOpen;
    t.w.Sounds();
    t.Call(c.op);
    EXPECT_EQ(t.d().gem.Get(), c.gems);
    EXPECT_EQ(t.d().gold.Get(), c.gold);
    EXPECT_EQ(t.message()->activeSelf(), c.message);
    if (c.message) {
      EXPECT_EQ(t.MessageText(), "보석이 부족함");
      EXPECT_EQ(t.w.Sounds(), (std::vector<std::string>{"btnNoEffect play", "btnClickEffect play"}));
      EXPECT_EQ(t.panels().ShopPanelNum, c.shopOpen ? 0 : 1);
      EXPECT_FLOAT_EQ(t.Scroll(), tb::PanelOnOffManager::kShopGemSection);
    } else {
      EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnNoEffect play"});
      EXPECT_EQ(t.panels().ShopPanelNum, c.shopOpen ? 1 : 0);
    }
  }
}

// The three buttons at the bottom of the shop, under the exchange's heading, with their
// labels in the language of the moment; a tap on the first pays.
TEST(GemExchange, PlayedThroughTheShopsButtons) {
  GemWorld t;
  t.d().gem.Set(25);
  t.d().thingStage.Set(6);
  t.d().LanguageSetting.Set(2);
  ASSERT_TRUE(t.w.engine().CallOperation("PanelOnOffManager.GemShopForGoldBtn"));
  t.w.Frame();
  pf::Object* place = t.w.scene().Find("GemToGoldPlace");
  for (const char* name : {"GemToGold100Btn", "GemToGold1000Btn", "GemToGold10000Btn"}) {
    pf::Object* button = t.w.scene().Find(name);
    ASSERT_NE(button, nullptr) << name;
    EXPECT_TRUE(button->ActiveInHierarchy()) << name;
    pf::Object* up = button->parent();
    while (up && up != place) up = up->parent();
    EXPECT_EQ(up, place) << name;
  }
  EXPECT_EQ(t.w.scene().Find("GemToGold1000text")->Get<pf::Text>(), t.gems().GemToGold1000text);
  EXPECT_EQ(t.Labels(), (std::vector<std::string>{"10M", "130M", "1B 500M"}));
  t.d().LanguageSetting.Set(1);
  t.w.Frame();
  EXPECT_EQ(t.Labels(), (std::vector<std::string>{"1,000만원", "1억 3,000만원", "15억원"}));
  t.w.Sounds();
  pf::Vec3 at = t.w.scene().Find("GemToGold100Btn")->WorldPosition();
  t.w.engine().PostPointerDown({at.x, at.y});
  t.w.engine().PostPointerUp({at.x, at.y});
  t.w.Frame();
  EXPECT_EQ(t.d().gem.Get(), 15);
  EXPECT_EQ(t.d().gold.Get(), 1e7);
  EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnGemEffect play"});
}

TEST(GemCounter, ShowsTheGemsGroupedAndIsTheFlyingGemsDestination) {
  GemWorld t;
  for (const auto& [gems, text] : std::vector<std::pair<std::int32_t, std::string>>{
           {0, "0"}, {1234567, "1,234,567"}, {-5, "-5"}, {2147483647, "2,147,483,647"}}) {
    t.d().gem.Set(gems);
    t.w.Frame();
    EXPECT_EQ(t.gems().GemText->text(), text);
  }
  pf::Object* counter = t.w.scene().Find("TopBar/GemText");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(t.w.scene().FindWithTag("GemDestiPos"), counter);
  EXPECT_EQ(counter->Get<pf::Text>(), t.gems().GemText);
}

}  // namespace
