// The backgrounds: every background button from each group, purchase state and stage
// boundary; the confirmation (confirm, cancel, cancel then OK, the balance tested again at
// OK); the markers, the shading and the confirmation texts while the panel is open; the follow
// rule from each panel that runs it; the effects' timing; the panel played through its buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "growth/AddPower.h"
#include "growth/BgSkinPanelManager.h"
#include "growth/PanelOnOffManager.h"
#include "modes/ChallangeMananger.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

namespace {

using tb::BgSkinPanelManager;
using tbtest::PlayWorld;

constexpr int kEarth = 1, kUniverse = 14, kGod = 27;  // a thing of each group

// The play scene started.
struct BgWorld {
  PlayWorld w;

  BgWorld() {
    w.Start();
    Reset();
  }
  // Between the cases of a table: no message, confirmation, panel or cue yet, nothing bought.
  void Reset() {
    message()->SetActive(false);
    bgs().PurchaseCheckPanel->SetActive(false);
    bgs().PurchaseCheckPanelNum = 0;
    for (auto* purchased : {&d().Bg02Purchased, &d().Bg03Purchased, &d().Bg04Purchased})
      purchased->Set(0);
    panels().CloseMenuPanels();
    w.Sounds();
  }
  // Where the shop stands: "" closed, else "top", "gems" (its gem section) or "exchange" (its
  // bottom, the gem exchange).
  std::string Shop() {
    if (panels().ShopPanelNum != 1) return "";
    const float at = w.scene().Find("shopScrollRect")->Get<pf::ScrollView>()->verticalPosition();
    if (at == tb::PanelOnOffManager::kShopGemSection) return "gems";
    return at == 1 ? "top" : at == 0 ? "exchange" : "?";
  }
  BgSkinPanelManager& bgs() { return *w.scene().FindComponent<BgSkinPanelManager>(); }
  tb::PanelOnOffManager& panels() { return *tb::PanelOnOffManager::panelOnOffManager; }
  tb::DataCtrl& d() { return w.d(); }
  void Call(const std::string& op) {
    ASSERT_TRUE(w.engine().CallOperation("BgSkinPanelManager." + op));
  }
  pf::Object* message() { return tb::ChallangeMananger::challangeManager->Message; }
  // The message shown since the constructor, or "" for none.
  std::string Message() {
    return message()->activeSelf() ? message()->GetInChildren<pf::Text>()->text() : "";
  }
  void Select(int thing) {
    for (int n = 0; n <= tb::kThingCount; ++n) d().Is(n).Set(n == thing ? 1 : 0);
  }
  bool Confirmation() { return bgs().PurchaseCheckPanel->activeSelf(); }
};

const std::vector<std::string> kNone{};
const std::vector<std::string> kClick02{"btnClick02Effect play"};
const std::vector<std::string> kNo{"btnNoEffect play"};
// The refusals that bring up the shop, in their order: for gems the shop's cue first, for gold
// the refusal's.
const std::vector<std::string> kGemShopNo{"btnClickEffect play", "btnNoEffect play"};
const std::vector<std::string> kNoGoldShop{"btnNoEffect play", "btnClickEffect play"};
const std::vector<std::string> kOk{"btnOKEffect play"};

const char* kUniOnEarth = "우주물체는 지구에서 이용할 수 없습니다";
const char* kGodOnEarth = "신의 물체는 지구에서 이용할 수 없습니다";
const char* kEarthInUniverse = "지구물체는 우주에서 이용할 수 없습니다";
const char* kGodInUniverse = "신의 물체는 우주에서 이용할 수 없습니다";
const char* kEarthOnGodLand = "지구물체는 신의땅에서 이용할 수 없습니다";
const char* kUniOnGodLand = "우주물체는 신의땅에서 이용할 수 없습니다";
const char* kNotUniverse = "아직 우주로 갈 수 없습니다";
const char* kNotGodLand = "벌써부터 감히 신의 땅을 넘보다니..";
const char* kGemLack = "보석이 부족함";
const char* kGoldLack = "돈이 부족함";

TEST(BgSkinButtons, EveryButtonByGroupPurchaseAndStage) {
  struct Case {
    int button;
    std::int32_t bgLv, purchased, gems;
    double gold;
    std::int32_t stage;
    // What follows: `BG` (7: unchanged), the confirmation's number (0: not opened), the
    // message, where the shop stands and the cues.
    std::int32_t bg, confirm;
    const char* message;
    std::string shop;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      // Background 1 is owned.
      {1, 1, 0, 0, 0, 1, 1, 0, "", "", kClick02},
      {1, 2, 0, 0, 0, 1, 7, 0, kUniOnEarth, "", kNo},
      {1, 3, 0, 0, 0, 1, 7, 0, kGodOnEarth, "", kNo},
      {1, 0, 0, 0, 0, 1, 7, 0, "", "", kNone},
      // Backgrounds 2 and 3: gems from the stored price, then owned.
      {2, 1, 0, 100, 0, 1, 7, 2, "", "", kClick02},
      {2, 2, 0, 100, 0, 1, 7, 2, "", "", kClick02},  // bought whatever the group
      {2, 1, 0, 99, 0, 1, 7, 0, kGemLack, "gems", kGemShopNo},
      {2, 1, 0, -100, 0, 1, 7, 0, kGemLack, "gems", kGemShopNo},
      {2, 1, 1, 0, 0, 1, 2, 0, "", "", kClick02},
      {2, 2, 1, 0, 0, 1, 7, 0, kUniOnEarth, "", kNo},
      {2, 3, 1, 0, 0, 1, 7, 0, kGodOnEarth, "", kNo},
      {2, 1, 2, 500, 0, 1, 7, 0, "", "", kNone},
      {3, 1, 0, 300, 0, 1, 7, 3, "", "", kClick02},
      {3, 1, 0, 299, 0, 1, 7, 0, kGemLack, "gems", kGemShopNo},
      {3, 1, 1, 0, 0, 1, 3, 0, "", "", kClick02},
      {3, 3, 1, 0, 0, 1, 7, 0, kGodOnEarth, "", kNo},
      // Background 4: from stage 14, for 1e11 gold, then owned in space.
      {4, 2, 1, 0, 1e12, 13, 7, 0, kNotUniverse, "", kNo},
      {4, 2, 1, 0, 1e12, 0, 7, 0, kNotUniverse, "", kNo},
      {4, 1, 0, 0, 1e11, 14, 7, 4, "", "", kClick02},
      {4, 1, 0, 0, 99999999999, 14, 7, 0, kGoldLack, "exchange", kNoGoldShop},
      {4, 1, 0, 0, -1e12, 57, 7, 0, kGoldLack, "exchange", kNoGoldShop},
      {4, 1, 1, 0, 0, 14, 7, 0, kEarthInUniverse, "", kNo},
      {4, 3, 1, 0, 0, 14, 7, 0, kGodInUniverse, "", kNo},
      {4, 2, 1, 0, 0, 14, 4, 0, "", "", kClick02},
      {4, 9, 1, 0, 0, 14, 4, 0, "", "", kClick02},
      {4, 2, 3, 0, 1e12, 14, 7, 0, "", "", kNone},
      // Background 5: free from stage 27, on the land of god.
      {5, 3, 0, 0, 0, 26, 7, 0, kNotGodLand, "", kNo},
      {5, 1, 0, 0, 0, 27, 7, 0, kEarthOnGodLand, "", kNo},
      {5, 2, 0, 0, 0, 27, 7, 0, kUniOnGodLand, "", kNo},
      {5, 3, 0, 0, 0, 27, 5, 0, "", "", kClick02},
      {5, 0, 0, 0, 0, 57, 5, 0, "", "", kClick02},
  };
  BgWorld t;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "button " << c.button << " BgLv " << c.bgLv
                                      << " purchased " << c.purchased << " stage " << c.stage);
    t.Reset();
    tb::DataCtrl& d = t.d();
    d.BG.Set(7);
    d.BgLv.Set(c.bgLv);
    d.gem.Set(c.gems);
    d.gold.Set(c.gold);
    d.thingStage.Set(c.stage);
    if (c.button == 2) d.Bg02Purchased.Set(c.purchased);
    if (c.button == 3) d.Bg03Purchased.Set(c.purchased);
    if (c.button == 4) d.Bg04Purchased.Set(c.purchased);
    t.Call("BG0" + std::to_string(c.button) + "BtnClick");
    EXPECT_EQ(d.BG.Get(), c.bg);
    EXPECT_EQ(t.Confirmation(), c.confirm != 0);
    EXPECT_EQ(t.bgs().PurchaseCheckPanelNum, c.confirm);
    if (c.confirm != 0) {
      EXPECT_EQ(t.bgs().PurchaseCheckPanelGemImage->activeSelf(), c.confirm != 4);
      EXPECT_EQ(t.bgs().PurchaseCheckPanelGoldImage->activeSelf(), c.confirm == 4);
    }
    EXPECT_EQ(t.Message(), c.message);
    EXPECT_EQ(t.Shop(), c.shop);
    EXPECT_EQ(t.w.Sounds(), c.sounds);
    // Nothing is paid or bought by a button.
    EXPECT_EQ(d.gem.Get(), c.gems);
    EXPECT_EQ(d.gold.Get(), c.gold);
    EXPECT_EQ(d.BgLv.Get(), c.bgLv);
  }
}

TEST(BgSkinButtons, MessagesInEnglish) {
  BgWorld t;
  t.d().LanguageSetting.Set(2);
  t.d().thingStage.Set(13);
  t.Call("BG04BtnClick");
  EXPECT_EQ(t.Message(), "Not yet available");
  t.d().BgLv.Set(2);
  t.Call("BG01BtnClick");
  EXPECT_EQ(t.Message(), "Space objects are not available on Earth");
  t.Call("BG02BtnClick");
  EXPECT_EQ(t.Message(), "Lack of gem");
}

TEST(BgSkinConfirmation, ConfirmPaysBuysAndChooses) {
  struct Case {
    int button;
    std::int32_t gems;
    double gold;
    std::int32_t gemsAfter;
    double goldAfter;
  };
  const Case cases[] = {
      {2, 100, 5, 0, 5},
      {3, 1000, 0, 700, 0},
      {4, 3, 1.5e11, 3, 5e10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    BgWorld t;
    tb::DataCtrl& d = t.d();
    d.thingStage.Set(14);
    d.gem.Set(c.gems);
    d.gold.Set(c.gold);
    t.Select(kUniverse);  // chosen whatever the group
    t.Call("BG0" + std::to_string(c.button) + "BtnClick");
    t.w.Sounds();
    t.Call("PurchaseOk");
    EXPECT_EQ(d.gem.Get(), c.gemsAfter);
    EXPECT_EQ(d.gold.Get(), c.goldAfter);
    EXPECT_EQ(d.BG.Get(), c.button);
    EXPECT_EQ((std::vector<std::int32_t>{d.Bg02Purchased.Get(), d.Bg03Purchased.Get(),
                                         d.Bg04Purchased.Get()}),
              (std::vector<std::int32_t>{c.button == 2, c.button == 3, c.button == 4}));
    EXPECT_FALSE(t.Confirmation());
    EXPECT_EQ(t.w.Sounds(), kOk);
  }
}

TEST(BgSkinConfirmation, ExactlyTheGemsLeavesNoneAndTheMarkerGoesInTheNextFrame) {
  BgWorld t;
  t.d().gem.Set(100);
  t.panels().BgSkinPanelNum = 1;
  t.w.Frame();
  EXPECT_TRUE(t.bgs().BG02GemImage->activeSelf());
  t.Call("BG02BtnClick");
  t.Call("PurchaseOk");
  EXPECT_EQ(t.d().gem.Get(), 0);
  EXPECT_EQ(t.d().Bg02Purchased.Get(), 1);
  EXPECT_EQ(t.d().BG.Get(), 2);
  EXPECT_TRUE(t.bgs().BG02GemImage->activeSelf());
  t.w.Frame();
  EXPECT_FALSE(t.bgs().BG02GemImage->activeSelf());
}

TEST(BgSkinConfirmation, CancelAndOkAfterCancel) {
  BgWorld t;
  t.d().gem.Set(500);
  t.Call("BG03BtnClick");
  t.w.Sounds();
  t.Call("PurchaseCancle");
  EXPECT_FALSE(t.Confirmation());
  EXPECT_EQ(t.bgs().PurchaseCheckPanelNum, 1);
  EXPECT_EQ(t.w.Sounds(), kNo);
  t.bgs().PurchaseCheckPanel->SetActive(true);  // shown by hand: OK with number 1
  t.Call("PurchaseOk");
  EXPECT_FALSE(t.Confirmation());
  EXPECT_EQ(t.d().gem.Get(), 500);
  EXPECT_EQ(t.d().Bg03Purchased.Get(), 0);
  EXPECT_EQ(t.d().BG.Get(), 1);
  EXPECT_EQ(t.w.Sounds(), kNone);
  t.bgs().PurchaseCheckPanelNum = 0;  // never opened
  t.Call("PurchaseOk");
  EXPECT_EQ(t.w.Sounds(), kNone);
  EXPECT_EQ(t.d().BG.Get(), 1);
}

// The confirmation stays open while gems and gold can be spent elsewhere: short at OK, it
// closes as a cancel does and refuses with the lack message; nothing is paid or bought.
TEST(BgSkinConfirmation, BalanceTestedAgainAtOk) {
  struct Case {
    int button;
    std::int32_t gemsAtOk;
    double goldAtOk;
    const char* message;
  };
  const Case cases[] = {
      {2, 99, 0, kGemLack},
      {2, -1, 1e12, kGemLack},
      {3, 299, 0, kGemLack},
      {4, 1000, 1e11 - 1, kGoldLack},
      {4, 0, -1e11, kGoldLack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    BgWorld t;
    tb::DataCtrl& d = t.d();
    d.thingStage.Set(14);
    d.gem.Set(300);
    d.gold.Set(1e11);
    t.Call("BG0" + std::to_string(c.button) + "BtnClick");
    ASSERT_TRUE(t.Confirmation());
    d.gem.Set(c.gemsAtOk);
    d.gold.Set(c.goldAtOk);
    t.w.Sounds();
    t.Call("PurchaseOk");
    EXPECT_FALSE(t.Confirmation());
    EXPECT_EQ(t.bgs().PurchaseCheckPanelNum, 1);
    EXPECT_EQ(t.Message(), c.message);
    EXPECT_EQ(t.w.Sounds(), kNo);
    EXPECT_EQ(t.Shop(), "");
    EXPECT_EQ(d.gem.Get(), c.gemsAtOk);
    EXPECT_EQ(d.gold.Get(), c.goldAtOk);
    EXPECT_EQ(d.BG.Get(), 1);
    EXPECT_EQ(d.Bg02Purchased.Get() + d.Bg03Purchased.Get() + d.Bg04Purchased.Get(), 0);
  }
}

// A price from a loaded cloud text is paid as it stands, and the gems never wrap around.
TEST(BgSkinConfirmation, PaysTheStoredPriceWithoutWrapping) {
  BgWorld t;
  t.d().Bg02Cost.Set(std::numeric_limits<std::int32_t>::min());
  t.d().gem.Set(5);
  t.Call("BG02BtnClick");
  t.Call("PurchaseOk");
  EXPECT_EQ(t.d().gem.Get(), std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(t.d().Bg02Purchased.Get(), 1);
}

TEST(BgSkinPanelSteps, ConfirmationTextsByNumberAndLanguageWhileThePanelIsOpen) {
  struct Case {
    std::int32_t number, language;
    const char *text, *price;
  };
  const Case cases[] = {
      {2, 1, "횡단보도로 이동합니다", "     100"},
      {2, 2, "Go to the crosswalk", "     100"},
      {3, 1, "타워크레인으로 이동합니다", "     300"},
      {3, 2, "Go to tower crane", "     300"},
      {4, 1, "우주로 이동합니다", "     1천억"},
      {4, 2, "Go to space", "     100B"},
      {4, 3, "kept", "kept"},
      {1, 1, "kept", "kept"},
      {0, 2, "kept", "kept"},
  };
  BgWorld t;
  t.d().Bg02Cost.Set(5);  // the price texts are fixed
  t.panels().BgSkinPanelNum = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.number << " " << c.language);
    t.bgs().PuchasePanelText->SetText("kept");
    t.bgs().GemText->SetText("kept");
    t.bgs().PurchaseCheckPanelNum = c.number;
    t.d().LanguageSetting.Set(c.language);
    t.w.Frame();
    EXPECT_EQ(t.bgs().PuchasePanelText->text(), c.text);
    EXPECT_EQ(t.bgs().GemText->text(), c.price);
  }
  EXPECT_EQ(t.bgs().GemText, t.w.scene().Find("PurchaseCheckPanel/GemText")->Get<pf::Text>());
  t.panels().BgSkinPanelNum = 0;  // closed: not refreshed
  t.bgs().PurchaseCheckPanelNum = 2;
  t.d().LanguageSetting.Set(1);
  t.w.Frame();
  EXPECT_EQ(t.bgs().PuchasePanelText->text(), "kept");
}

TEST(BgSkinPanelSteps, MarkersAndShading) {
  BgWorld t;
  BgSkinPanelManager& b = t.bgs();
  tb::DataCtrl& d = t.d();
  t.panels().BgSkinPanelNum = 1;
  d.Bg02Purchased.Set(1);
  d.Bg03Purchased.Set(0);
  d.Bg04Purchased.Set(0);
  d.thingStage.Set(26);
  d.BG.Set(3);
  t.w.Frame();
  EXPECT_FALSE(b.BG02GemImage->activeSelf());
  EXPECT_TRUE(b.BG03GemImage->activeSelf());
  EXPECT_TRUE(b.BG04GemImage->activeSelf());
  EXPECT_TRUE(b.BG05GemImage->activeSelf());
  const std::vector<pf::Image*> buttons{b.BG01Btn, b.BG02Btn, b.BG03Btn, b.BG04Btn, b.BG05Btn};
  for (std::size_t i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(buttons[i]->color(), i == 2 ? BgSkinPanelManager::kChosen
                                          : BgSkinPanelManager::kShaded) << i;
  // Another purchase value leaves its marker; from stage 27 the lock goes.
  d.Bg03Purchased.Set(2);
  d.Bg04Purchased.Set(1);
  d.thingStage.Set(27);
  d.BG.Set(9);  // another background leaves the shading (and `BgLv`)
  t.w.Frame();
  EXPECT_TRUE(b.BG03GemImage->activeSelf());
  EXPECT_FALSE(b.BG04GemImage->activeSelf());
  EXPECT_FALSE(b.BG05GemImage->activeSelf());
  EXPECT_EQ(b.BG03Btn->color(), BgSkinPanelManager::kChosen);
  EXPECT_EQ(b.BG01Btn->color(), BgSkinPanelManager::kShaded);
}

// The follow rule's rows, run by the frame step while the backgrounds or the catalogue panel
// is open, and not while neither is.
TEST(BgSkinFollowRule, TheBackgroundFollowsTheSelectedThingsGroup) {
  struct Case {
    const char* what;
    std::int32_t bg, bgLv;  // before; `BgLv` is set from `BG` first
    std::vector<int> selected;
    std::int32_t bg02, bg03, bg04, stage;
    std::int32_t bgAfter, bgLvAfter;
  };
  const Case cases[] = {
      {"earth, universe thing, space bought", 3, 1, {kUniverse}, 0, 1, 1, 14, 4, 1},
      {"earth, universe thing, space not bought", 3, 2, {kUniverse}, 0, 1, 0, 14, 3, 1},
      {"earth, god thing", 1, 1, {kGod}, 0, 0, 0, 27, 5, 1},
      {"earth, god thing before stage 27", 1, 1, {kGod}, 0, 0, 1, 26, 1, 1},
      {"earth, universe and god things, space not bought", 2, 1, {kUniverse, kGod}, 1, 0, 0, 57,
       2, 1},
      {"earth, earth thing", 2, 1, {kEarth}, 1, 1, 1, 57, 2, 1},
      {"space, earth thing, only 2 bought", 4, 2, {kEarth}, 1, 0, 1, 14, 2, 2},
      {"space, earth thing, none bought", 4, 2, {kEarth}, 0, 0, 1, 14, 1, 2},
      {"space, earth thing, 3 bought", 4, 2, {kEarth}, 1, 1, 1, 14, 3, 2},
      {"space, god thing", 4, 1, {kGod}, 0, 0, 1, 27, 5, 2},
      {"space, god thing before stage 27", 4, 2, {kGod}, 0, 0, 1, 26, 4, 2},
      {"space, earth and god things", 4, 2, {kEarth, kGod}, 0, 1, 1, 57, 3, 2},
      {"god land, earth thing", 5, 3, {kEarth}, 1, 0, 1, 57, 2, 3},
      {"god land, universe thing, space bought", 5, 3, {kUniverse}, 0, 0, 1, 57, 4, 3},
      {"god land, universe thing, space not bought", 5, 3, {kUniverse}, 0, 0, 0, 57, 5, 3},
      {"another background keeps the group", 9, 2, {kEarth}, 0, 1, 1, 57, 3, 2},
      {"another background and group", 9, 7, {kEarth}, 1, 1, 1, 57, 9, 7},
      {"the gold bar alone", 4, 2, {0}, 1, 1, 1, 57, 4, 2},
      {"no thing selected", 5, 3, {}, 1, 1, 1, 57, 5, 3},
  };
  BgWorld t;
  for (const Case& c : cases) {
    for (int panel : {1, 2, 0}) {  // backgrounds, catalogue, none
      SCOPED_TRACE(::testing::Message() << c.what << " panel " << panel);
      tb::DataCtrl& d = t.d();
      d.BG.Set(c.bg);
      d.BgLv.Set(c.bgLv);
      t.Select(-1);
      for (int n : c.selected) d.Is(n).Set(1);
      d.Bg02Purchased.Set(c.bg02);
      d.Bg03Purchased.Set(c.bg03);
      d.Bg04Purchased.Set(c.bg04);
      d.thingStage.Set(c.stage);
      t.panels().BgSkinPanelNum = panel == 1;
      t.panels().ThingUpgradePanelNum = panel == 2;
      t.bgs().Update();
      EXPECT_EQ(d.BG.Get(), panel ? c.bgAfter : c.bg);
      EXPECT_EQ(d.BgLv.Get(), panel ? c.bgLvAfter : c.bgLv);
    }
  }
}

// `BgLv` catches up with a changed `BG` at the next run, and the effects are written only
// while the backgrounds panel is open: a background reached from the catalogue takes its
// effects when the backgrounds panel next opens.
TEST(BgSkinFollowRule, GroupCatchesUpAndEffectsWaitForTheBackgroundsPanel) {
  BgWorld t;
  tb::DataCtrl& d = t.d();
  d.Bg03Purchased.Set(1);
  d.Bg04Purchased.Set(1);
  d.BG.Set(3);
  t.panels().BgSkinPanelNum = 1;
  t.w.Frame();
  EXPECT_EQ(d.randomBoxProbability.Get(), 3);
  EXPECT_FLOAT_EQ(d.RestoreHpBgBuff.Get(), 0.2f);
  t.panels().BgSkinPanelNum = 0;
  t.panels().ThingUpgradePanelNum = 1;
  t.Select(kUniverse);
  t.w.Frame();
  EXPECT_EQ(d.BG.Get(), 4);
  EXPECT_EQ(d.BgLv.Get(), 1);
  t.w.Frame();
  EXPECT_EQ(d.BgLv.Get(), 2);
  EXPECT_EQ(d.randomBoxProbability.Get(), 3);  // the earlier background's effects stay
  EXPECT_FLOAT_EQ(d.RestoreHpBgBuff.Get(), 0.2f);
  t.panels().ThingUpgradePanelNum = 0;
  t.panels().BgSkinPanelNum = 1;
  t.w.Frame();
  EXPECT_EQ(d.randomBoxProbability.Get(), 1);
  EXPECT_FLOAT_EQ(d.RestoreHpBgBuff.Get(), 0);
}

// Buying background 2 with a universe thing selected chooses it; in the next frame the panel's
// steps write its effects, and the follow rule returns to background 4.
TEST(BgSkinFollowRule, BuyingAnEarthBackgroundInSpaceLastsOneFrame) {
  BgWorld t;
  tb::DataCtrl& d = t.d();
  d.Bg04Purchased.Set(1);
  d.BG.Set(4);
  d.BgLv.Set(2);
  d.gem.Set(100);
  t.Select(kUniverse);
  t.panels().BgSkinPanelNum = 1;
  t.w.Frame();
  t.Call("BG02BtnClick");
  t.Call("PurchaseOk");
  EXPECT_EQ(d.BG.Get(), 2);
  t.w.Frame();
  EXPECT_EQ(d.randomBoxProbability.Get(), 2);
  EXPECT_FLOAT_EQ(d.RestoreHpBgBuff.Get(), 0.1f);
  EXPECT_EQ(d.BgLv.Get(), 1);
  EXPECT_EQ(d.BG.Get(), 4);
  t.w.Frame();
  EXPECT_EQ(d.randomBoxProbability.Get(), 1);
  EXPECT_EQ(d.BgLv.Get(), 2);
}

// The panel played through its buttons: opened from the bottom menu, a tap on a background's
// picture, the confirmation's OK, the background on the play screen at once, a tap on the lock
// marker reaching background 5's button, and a refusal for gems closing the panel for the shop.
TEST(BgSkinPanel, PlayedThroughItsButtons) {
  BgWorld t;
  t.d().gem.Set(150);
  auto tap = [&t](const char* name) {
    pf::Vec3 at = t.w.scene().Find(name)->WorldPosition();
    t.w.engine().PostPointerDown({at.x, at.y});
    t.w.engine().PostPointerUp({at.x, at.y});
    t.w.Frame();
  };
  auto shown = [&t](const char* name) { return t.w.scene().Find(name)->ActiveInHierarchy(); };
  EXPECT_FALSE(shown("BgSkinPanel"));
  tap("BgSkinBtn");
  EXPECT_EQ(t.panels().BgSkinPanelNum, 1);
  EXPECT_TRUE(shown("BgSkinPanel"));
  EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnClickEffect play"});
  tap("BG02Btn");
  EXPECT_TRUE(t.Confirmation());
  tap("PurchaseOkBtn");
  EXPECT_FALSE(t.Confirmation());
  EXPECT_EQ(t.d().gem.Get(), 50);
  EXPECT_EQ(t.d().BG.Get(), 2);
  EXPECT_EQ(t.w.scene().Find("BGImage")->Get<pf::Image>()->sprite(), "BgCrossway");
  t.w.Frame();
  EXPECT_EQ(t.bgs().BG02Btn->color(), BgSkinPanelManager::kChosen);
  EXPECT_EQ(t.bgs().BG01Btn->color(), BgSkinPanelManager::kShaded);
  EXPECT_FALSE(shown("BG02GemImage"));
  EXPECT_TRUE(shown("BG05GemImage"));
  tap("BG05GemImage");
  EXPECT_EQ(t.Message(), kNotGodLand);
  tap("BG03Btn");
  EXPECT_EQ(t.Message(), kGemLack);
  EXPECT_EQ(t.Shop(), "gems");
  EXPECT_FALSE(shown("BgSkinPanel"));
  EXPECT_TRUE(shown("ShopPanel"));
}

// The refusal for lack of gold stops a held upgrade purchase before it brings up the shop.
TEST(BgSkinButtons, MoonShortOfGoldStopsAHeldPurchase) {
  BgWorld t;
  t.d().gold.Set(1e10);
  t.d().thingStage.Set(14);
  t.w.engine().CallOperation("PanelOnOffManager.HandUpgradeBtn");
  t.w.Frame();
  pf::Vec3 at = t.w.scene().Find("AddPowerBtn")->WorldPosition();
  t.w.engine().PostPointerDown({at.x, at.y});
  t.w.Frame(20);  // held past its first delay: repeating
  const std::int64_t level = t.d().addPowerLvLong.Get();
  ASSERT_GT(level, 2);
  tb::AddPower& held = *tb::AddPower::addPower;
  ASSERT_TRUE(held.IsInvoking(held.timerName()));
  t.Call("BG04BtnClick");
  EXPECT_FALSE(held.IsInvoking(held.timerName()));  // at once, before the panel closes
  t.w.Frame(10);
  EXPECT_EQ(t.d().addPowerLvLong.Get(), level);
  EXPECT_EQ(t.Shop(), "exchange");
  EXPECT_EQ(t.Message(), kGoldLack);
  t.w.engine().PostPointerUp({at.x, at.y});
  t.w.Frame();
}

}  // namespace
