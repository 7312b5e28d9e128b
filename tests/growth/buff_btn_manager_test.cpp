// The power buff, endless auto breaking and the buff panel on the play scene.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "growth/BuffBtnManager.h"
#include "growth/PanelOnOffManager.h"
#include "modes/ChallangeMananger.h"
#include "platform/Engine.h"
#include "platform/Ui.h"
#include "tests/play/PlayWorld.h"

namespace {

using tb::BuffBtnManager;
using tbtest::PlayWorld;

const pf::Color kGreen = BuffBtnManager::kGreen;
const pf::Color kGrey = BuffBtnManager::kGrey;
const pf::Color kWhite = BuffBtnManager::kWhite;
const pf::Color kBlack = BuffBtnManager::kBlack;
const pf::Color kInvisible{1, 1, 1, 0};

// The play scene with its stored values set first.
struct BuffWorld {
  PlayWorld w;

  // The device's language, which the scene start stores: 1 Korean, 2 English.
  explicit BuffWorld(int language = 2) {
    w.engine().app().SetDeviceLanguage(language == 1 ? pf::Language::Korean
                                                     : pf::Language::English);
  }
  void Start() {
    w.Start();
    w.Sounds();
  }
  // The menu panels' shop, opened by a refusal for lack of gems at its gem section.
  bool ShopOpenAtGems() {
    const tb::PanelOnOffManager& m = *tb::PanelOnOffManager::panelOnOffManager;
    const pf::Object* view = m.shopScrollRect.get();
    return m.ShopPanelNum == 1 && view &&
           view->Get<pf::ScrollView>()->verticalPosition() == tb::PanelOnOffManager::kShopGemSection;
  }
  BuffBtnManager& b() { return *BuffBtnManager::buffBtnManager; }
  tb::DataCtrl& d() { return w.d(); }
  void Call(const std::string& op) {
    ASSERT_TRUE(w.engine().CallOperation("BuffBtnManager." + op));
  }
  std::string Label(pf::Text* t) { return t->text(); }
  pf::Color ColorOf(pf::Object* o) { return o->Get<pf::Image>()->color(); }
  bool Running(const char* routine) { return b().IsRoutineRunning(routine); }
  // The button cues since the last call (the taps' own sounds left out).
  std::vector<std::string> Cues() {
    std::vector<std::string> cues;
    for (const std::string& s : w.Sounds())
      if (s.rfind("btn", 0) == 0) cues.push_back(s);
    return cues;
  }
  pf::Object* message() { return tb::ChallangeMananger::challangeManager->Message; }
  std::string MessageText() { return message()->GetInChildren<pf::Text>()->text(); }
  // A hand that cannot break the chopstick, so taps only pay their gold.
  void Unbreakable() {
    d().MaxHp(1).Set(1e30);
    d().maxHp.Set(1e30f);
    w.cs().HpSlider->SetMax(1e30f);
  }
};

// ---- the power buff ------------------------------------------------------------------------

TEST(PowerBuff, BoughtWithEnoughGemsElseTheGemMessageAndTheShop) {
  struct Case {
    const char* op;
    int gems;
    bool bought;
    int factor;
  };
  const Case cases[] = {
      {"BuffPower10", 2, true, 2},        {"BuffPower10", 1, false, 0},
      {"BuffPower100", 5, true, 5},       {"BuffPower100", 4, false, 0},
      {"BuffPower10", -3, false, 0},      {"BuffPower100", INT_MIN, false, 0},
      {"BuffPower100", INT_MAX, true, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + " with " + std::to_string(c.gems));
    BuffWorld t;
    t.w.keys().gem.Set(c.gems);
    t.Start();
    t.Call(c.op);
    const int price = c.factor;
    if (c.bought) {
      EXPECT_EQ(t.d().gem.Get(), c.gems - price);
      EXPECT_EQ(t.d().BuffPower.Get(), c.factor);
      EXPECT_EQ(t.d().buffPowerTime.Get(), 30);  // 31 stored, the first second taken at once
      EXPECT_TRUE(t.b().isBuffPower);
      EXPECT_TRUE(t.Running("BuffPowerTimeMinus"));
      EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnClick02Effect play"});
      EXPECT_FALSE(t.ShopOpenAtGems());
      EXPECT_FALSE(t.message()->ActiveInHierarchy());
    } else {
      EXPECT_EQ(t.d().gem.Get(), c.gems);
      EXPECT_EQ(t.d().BuffPower.Get(), 1);
      EXPECT_EQ(t.d().buffPowerTime.Get(), 0);
      EXPECT_FALSE(t.Running("BuffPowerTimeMinus"));
      EXPECT_TRUE(t.message()->ActiveInHierarchy());
      EXPECT_EQ(t.MessageText(), "Lack of gem");
      // The refusal cue, then the shop's click.
      EXPECT_EQ(t.w.Sounds(),
                (std::vector<std::string>{"btnNoEffect play", "btnClickEffect play"}));
      EXPECT_TRUE(t.ShopOpenAtGems());
    }
  }
}

// A refusal through the driver's call: its message and cue.
TEST(PowerBuff, RefusalShowsItsMessageAndCue) {
  PlayWorld w;
  w.keys().gem.Set(1);
  w.Start();
  w.Sounds();
  EXPECT_TRUE(w.engine().CallOperation("BuffBtnManager.BuffPower10"));
  EXPECT_EQ(w.d().gem.Get(), 1);
  EXPECT_TRUE(w.Played(w.Sounds(), "btnNoEffect play"));
  EXPECT_TRUE(tb::ChallangeMananger::challangeManager->Message->ActiveInHierarchy());
}

TEST(PowerBuff, RefusedWithTheCueAloneWhileOneRuns) {
  BuffWorld t;
  t.w.keys().gem.Set(100);
  t.Start();
  t.Call("BuffPower10");
  t.w.Frame(90);
  t.w.Sounds();
  for (const char* op : {"BuffPower100", "BuffPower10"}) {
    t.Call(op);
    EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnNoEffect play"}) << op;
  }
  EXPECT_EQ(t.d().gem.Get(), 98);
  EXPECT_EQ(t.d().BuffPower.Get(), 2);
  EXPECT_EQ(t.d().buffPowerTime.Get(), 29);
  EXPECT_FALSE(t.message()->ActiveInHierarchy());
  EXPECT_FALSE(t.ShopOpenAtGems());
}

// Thirty seconds of x5 taps; the frame that ends the buff still shows 0 seconds, the next one
// the prices and four white elements.
TEST(PowerBuff, CountsDownToItsEndThenThePanelShowsThePrices) {
  BuffWorld t;
  t.w.keys().gem.Set(5);
  t.Start();
  t.Unbreakable();
  t.w.Frame();
  t.Call("BuffPower100");
  t.w.Frame();
  BuffBtnManager& b = t.b();
  EXPECT_EQ(t.Label(b.BuffPower100Text), "30 sec");
  EXPECT_EQ(t.Label(b.BuffPower10Text), "Power x2\n    2");
  EXPECT_EQ(t.ColorOf(b.BuffPower100Btn), kGreen);
  EXPECT_EQ(t.ColorOf(b.BuffPower10Btn), kGrey);
  EXPECT_EQ(b.GemImage02->color(), kInvisible);
  EXPECT_EQ(b.GemImage01->color(), kGrey);
  EXPECT_EQ(t.ColorOf(b.FoldBtn), kGreen);
  const double gold = t.d().gold.Get();
  t.w.Tap();
  EXPECT_EQ(t.d().gold.Get(), gold + 5);  // power 1 x 5

  t.w.Frame(59);  // one second after the purchase
  EXPECT_EQ(t.d().buffPowerTime.Get(), 29);
  t.w.Frame();
  EXPECT_EQ(t.Label(b.BuffPower100Text), "29 sec");
  t.w.Frame(29 * 60 - 2);  // 1799 frames after the purchase
  EXPECT_EQ(t.d().buffPowerTime.Get(), 1);
  t.w.Frame();  // 30 s after the purchase: the last second counted
  EXPECT_EQ(t.d().buffPowerTime.Get(), 0);
  EXPECT_EQ(t.d().BuffPower.Get(), 5);
  t.w.Frame();  // the frame step ends it
  EXPECT_EQ(t.Label(b.BuffPower100Text), "0 sec");
  EXPECT_EQ(t.ColorOf(b.BuffPower100Btn), kGreen);
  EXPECT_EQ(t.d().BuffPower.Get(), 1);
  EXPECT_FALSE(b.isBuffPower);
  EXPECT_FALSE(t.Running("BuffPowerTimeMinus"));
  t.w.Frame();
  EXPECT_EQ(t.Label(b.BuffPower100Text), "Power x5\n     5");
  EXPECT_EQ(t.Label(b.BuffPower10Text), "Power x2\n    2");
  for (pf::Color c : {t.ColorOf(b.BuffPower10Btn), t.ColorOf(b.BuffPower100Btn),
                      b.GemImage01->color(), b.GemImage02->color()})
    EXPECT_EQ(c, kWhite);
  EXPECT_EQ(t.ColorOf(b.FoldBtn), kBlack);
  const double after = t.d().gold.Get();
  t.w.Tap();
  EXPECT_EQ(t.d().gold.Get(), after + 1);
}

// A stored buff resumes at scene start with its first second taken at once; a time of 0 or
// less ends it in the first frame (which still shows its seconds), the lowest int included.
TEST(PowerBuff, StoredBuffAtSceneStart) {
  struct Case {
    int factor, time;
    int factorAfter, timeAfter;
    const char* x2Label;
  };
  const Case cases[] = {
      {2, 12, 2, 11, "11 sec"},
      {5, 12, 5, 11, "Power x2\n    2"},
      {5, 1, 1, 0, "Power x2\n    2"},
      {2, 0, 1, 0, "-1 sec"},
      {2, INT_MIN, 1, 0, "-2147483648 sec"},
      {1, 7, 1, 0, "Power x2\n    2"},
      {3, 12, 3, 11, "Power x2\n    2"},  // another factor runs without a label of its own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.factor) + " for " + std::to_string(c.time));
    BuffWorld t;
    t.w.keys().BuffPower.Set(c.factor);
    t.w.keys().buffPowerTime.Set(c.time);
    t.Start();
    EXPECT_EQ(t.d().BuffPower.Get(), c.factorAfter);
    EXPECT_EQ(t.d().buffPowerTime.Get(), c.timeAfter);
    EXPECT_EQ(t.Label(t.b().BuffPower10Text), c.x2Label);
    EXPECT_EQ(t.Running("BuffPowerTimeMinus"), c.factorAfter > 1);
    t.w.Frame(60);
    EXPECT_EQ(t.d().BuffPower.Get(), c.factorAfter);
  }
}

// ---- auto breaking -------------------------------------------------------------------------

// Stored auto breaking resumes at scene start with a tap at once; kinds 1 to 3 run as well;
// its time never counts down; a time of 0 or less ends it in the first frame (after that
// first tap).
TEST(AutoBreaking, StoredAtSceneStart) {
  struct Case {
    int kind, time;
    bool runs;
  };
  for (const Case& c : {Case{4, 999, true}, Case{2, 999, true}, Case{4, 5, true},
                        Case{0, 999, false}, Case{4, 0, false}, Case{4, -1, false}}) {
    SCOPED_TRACE(std::to_string(c.kind) + " for " + std::to_string(c.time));
    BuffWorld t;
    t.w.keys().buffAutoKind.Set(c.kind);
    t.w.keys().buffAutoTime.Set(c.time);
    t.Start();
    EXPECT_EQ(t.d().gold.Get(), c.kind != 0 ? 1 : 0);
    t.w.Frame(120);
    EXPECT_EQ(t.d().buffAutoKind.Get(), c.runs ? c.kind : 0);
    EXPECT_EQ(t.d().buffAutoTime.Get(), c.runs ? c.time : 0);
    EXPECT_EQ(t.Running("AutoClick"), c.runs);
    EXPECT_EQ(t.b().isBuffAuto, c.runs);
  }
}

// On: four taps a second, which break things with no click; off again after the first pass.
TEST(AutoBreaking, ToggleFromOffAndFromOn) {
  BuffWorld t;
  t.Start();
  t.d().chopstickMaxHp.Set(2);  // two taps break it
  t.Call("BuffAutoInfinity");
  EXPECT_EQ(t.Cues(), std::vector<std::string>{"btnClick02Effect play"});
  EXPECT_EQ(t.d().buffAutoKind.Get(), 4);
  EXPECT_EQ(t.d().buffAutoTime.Get(), 999);
  EXPECT_TRUE(t.b().isBuffAuto);
  t.w.Frame(60);
  EXPECT_EQ(t.b().buffAutoNum, 1);
  EXPECT_GE(t.d().ThingCount.Get(), 1);
  EXPECT_EQ(t.ColorOf(t.b().BuffAutoInfinityBtn), kGreen);
  EXPECT_EQ(t.ColorOf(t.b().FoldBtn), kGreen);

  t.Call("BuffAutoInfinity");
  EXPECT_EQ(t.Cues(), std::vector<std::string>{"btnClick02Effect play"});
  EXPECT_EQ(t.d().buffAutoKind.Get(), 0);
  EXPECT_EQ(t.d().buffAutoTime.Get(), 0);
  EXPECT_FALSE(t.Running("AutoClick"));
  EXPECT_EQ(t.b().buffAutoNum, 0);
  const double gold = t.d().gold.Get();
  t.w.Frame(120);
  EXPECT_EQ(t.d().gold.Get(), gold);
  EXPECT_EQ(t.ColorOf(t.b().BuffAutoInfinityBtn), kWhite);
  EXPECT_EQ(t.ColorOf(t.b().FoldBtn), kBlack);
}

// The toggle decides on whether auto breaking runs: a second press within the first pass
// switches it off (it is not restarted).
TEST(AutoBreaking, PressWithinTheFirstPassSwitchesItOff) {
  BuffWorld t;
  t.Start();
  t.Call("BuffAutoInfinity");
  t.w.Frame(20);
  ASSERT_EQ(t.b().buffAutoNum, 0);
  t.Call("BuffAutoInfinity");
  EXPECT_EQ(t.d().buffAutoKind.Get(), 0);
  EXPECT_FALSE(t.Running("AutoClick"));
  EXPECT_EQ(t.Cues(),
            (std::vector<std::string>{"btnClick02Effect play", "btnClick02Effect play"}));
}

// Ended from outside (a loaded value without auto breaking) after a complete pass: the next
// press switches it on and it stays on.
TEST(AutoBreaking, PressAfterAnOutsideStopSwitchesItOn) {
  BuffWorld t;
  t.Start();
  t.Call("BuffAutoInfinity");
  t.w.Frame(60);
  ASSERT_EQ(t.b().buffAutoNum, 1);
  t.d().buffAutoKind.Set(0);
  t.Call("IsBuffAutoCheck");
  ASSERT_FALSE(t.Running("AutoClick"));
  t.Call("BuffAutoInfinity");
  t.w.Frame(90);
  EXPECT_EQ(t.d().buffAutoKind.Get(), 4);
  EXPECT_TRUE(t.Running("AutoClick"));
  EXPECT_TRUE(t.b().isBuffAuto);
}

// While a skill-break hold pauses the taps, a press switches auto breaking off, and the
// release's restart finds it off and taps nothing.
TEST(AutoBreaking, PressDuringASkillBreakPauseSwitchesItOff) {
  BuffWorld t;
  t.w.keys().isSkillPurchased.Set(1);
  t.Start();
  t.Unbreakable();
  t.Call("BuffAutoInfinity");
  t.w.Frame(60);
  pf::Vec3 area = t.w.scene().Find("TapArea")->WorldPosition();
  t.w.engine().PostPointerDown({area.x, area.y});
  t.w.Frame(25);
  ASSERT_FALSE(t.Running("AutoClick"));
  ASSERT_EQ(t.b().buffAutoNum, 0);
  t.Call("BuffAutoInfinity");
  EXPECT_EQ(t.d().buffAutoKind.Get(), 0);
  t.w.engine().PostPointerUp({area.x, area.y});
  t.w.Frame();
  const double gold = t.d().gold.Get();
  t.w.Frame(120);
  EXPECT_EQ(t.d().gold.Get(), gold);
  EXPECT_FALSE(t.Running("AutoClick"));
  EXPECT_EQ(t.d().buffAutoKind.Get(), 0);
}

// ---- the panel -----------------------------------------------------------------------------

// A fresh game shows the panel unfolded; folding hides the buff buttons; other values change
// nothing; the timed auto buttons stay hidden.
TEST(BuffPanel, LayoutByFoldNum) {
  struct Case {
    int language;
    int fold;
    bool shown;
    float scale;
    const char* label;
  };
  const Case cases[] = {
      {1, 1, true, -1, "닫기"}, {2, 1, true, -1, "CLOSE"},
      {1, 0, false, 1, "열기"}, {2, 0, false, 1, "OPEN"},
      {2, 2, true, -1, "CLOSE"},  // as the frame before left it
      {3, 0, false, 1, "CLOSE"},  // another language keeps the label
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " / " + std::to_string(c.fold));
    BuffWorld t(c.language == 3 ? 2 : c.language);
    t.Start();
    BuffBtnManager& b = t.b();
    EXPECT_EQ(t.ColorOf(b.FoldBtn), kBlack);  // nothing runs
    t.d().LanguageSetting.Set(c.language);
    t.d().foldNum.Set(c.fold);
    t.w.Frame();
    for (pf::Object* o : {b.BuffPower10Btn, b.BuffPower100Btn, b.BuffAutoInfinityBtn,
                          b.BuffAutoBoxPickingBtn})
      EXPECT_EQ(o->ActiveInHierarchy(), c.shown) << o->name();
    for (pf::Object* o : b.BuffAutoTimeBtns) EXPECT_FALSE(o->ActiveInHierarchy()) << o->name();
    EXPECT_TRUE(b.FoldBtn->ActiveInHierarchy());
    EXPECT_EQ(b.FoldBtn->localScale().x, c.scale);
    EXPECT_EQ(b.FoldText->text(), c.label);
  }
}

TEST(BuffPanel, FoldButton) {
  BuffWorld t;
  t.Start();
  pf::Object* fold = t.w.scene().Find("FoldBtn");
  pf::Vec3 p = fold->WorldPosition();
  t.w.engine().PostPointerDown({p.x, p.y});
  t.w.engine().PostPointerUp({p.x, p.y});
  t.w.Frame();
  EXPECT_EQ(t.d().foldNum.Get(), 0);
  EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnClickEffect play"});
  for (auto [before, after] : {std::pair{0, 1}, {1, 0}, {2, 2}, {-1, -1}}) {
    t.d().foldNum.Set(before);
    t.Call("FoldBuffBtns");
    EXPECT_EQ(t.d().foldNum.Get(), after);
    EXPECT_EQ(t.w.Sounds(), std::vector<std::string>{"btnClickEffect play"});
  }
  // Folded, the fold button stays green while anything runs, box picking included.
  t.d().foldNum.Set(0);
  t.Call("BuffAutoBoxPicking");
  t.w.Frame();
  EXPECT_FALSE(t.b().BuffAutoBoxPickingBtn->ActiveInHierarchy());
  EXPECT_EQ(t.ColorOf(t.b().FoldBtn), kGreen);
}

// The power buttons' labels and colours by `BuffPower`, in both languages; another factor
// leaves the colours, another language the labels.
TEST(BuffPanel, PowerButtonsByFactorAndLanguage) {
  struct Case {
    int language, factor;
    const char *x2, *x5;
    pf::Color x2Color, x5Color, gem1, gem2;
  };
  const Case cases[] = {
      {1, 1, "파워 x2\n    2", "파워 x5\n     5", kWhite, kWhite, kWhite, kWhite},
      {2, 1, "Power x2\n    2", "Power x5\n     5", kWhite, kWhite, kWhite, kWhite},
      {1, 2, "12초", "파워 x5\n     5", kGreen, kGrey, kInvisible, kGrey},
      {2, 2, "12 sec", "Power x5\n     5", kGreen, kGrey, kInvisible, kGrey},
      {1, 5, "파워 x2\n    2", "12초", kGrey, kGreen, kGrey, kInvisible},
      {2, 5, "Power x2\n    2", "12 sec", kGrey, kGreen, kGrey, kInvisible},
      {2, 3, "Power x2\n    2", "Power x5\n     5", kGreen, kGrey, kInvisible, kGrey},
      {3, 5, "12 sec", "Power x5\n     5", kGrey, kGreen, kGrey, kInvisible},  // as x2 left them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.language) + " / x" + std::to_string(c.factor));
    BuffWorld t(c.language == 3 ? 2 : c.language);
    t.Start();
    t.d().BuffPower.Set(2);  // the frame before: an x2 buff (its countdown not running)
    t.d().buffPowerTime.Set(12);
    t.w.Frame();
    t.w.Frame();  // the labels follow the flag of the frame before
    t.d().BuffPower.Set(c.factor);
    t.d().LanguageSetting.Set(c.language);
    t.w.Frame(2);
    BuffBtnManager& b = t.b();
    EXPECT_EQ(b.BuffPower10Text->text(), c.x2);
    EXPECT_EQ(b.BuffPower100Text->text(), c.x5);
    EXPECT_EQ(t.ColorOf(b.BuffPower10Btn), c.x2Color);
    EXPECT_EQ(t.ColorOf(b.BuffPower100Btn), c.x5Color);
    EXPECT_EQ(b.GemImage01->color(), c.gem1);
    EXPECT_EQ(b.GemImage02->color(), c.gem2);
  }
}

// The toggles' labels and colours by kind and box value; the fold button is green while
// anything runs.
TEST(BuffPanel, TogglesByKindAndBoxPicking) {
  struct Case {
    int kind, picking;
    pf::Color autoColor, boxColor, fold;
  };
  const Case cases[] = {
      {0, 0, kWhite, kWhite, kBlack}, {4, 0, kGreen, kWhite, kGreen},
      {0, 1, kWhite, kGreen, kGreen}, {2, 5, kGreen, kGreen, kGreen},  // the colours stay
      {0, 5, kWhite, kGreen, kBlack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " / " + std::to_string(c.picking));
    BuffWorld t;
    t.Start();
    t.d().buffAutoKind.Set(4);  // the frame before: both on
    t.d().buffAutoTime.Set(999);
    t.d().buffAutoBoxPicking.Set(1);
    t.w.Frame();
    t.d().buffAutoKind.Set(c.kind);
    t.d().buffAutoBoxPicking.Set(c.picking);
    t.w.Frame();
    EXPECT_EQ(t.ColorOf(t.b().BuffAutoInfinityBtn), c.autoColor);
    EXPECT_EQ(t.ColorOf(t.b().BuffAutoBoxPickingBtn), c.boxColor);
    EXPECT_EQ(t.ColorOf(t.b().FoldBtn), c.fold);
  }
  for (auto [language, strike, picking] :
       {std::tuple{1, "자동격파", "자동\n상자줍기"}, {2, "Auto\nStrike", "Auto\nPicking"}}) {
    BuffWorld t(language);
    t.Start();
    EXPECT_EQ(t.b().BuffAutoInfinityText->text(), strike);
    EXPECT_EQ(t.b().BuffAutoBoxPickingText->text(), picking);
  }
}

// The buttons reach their operations; the panel's gem icons are its own, by path.
TEST(BuffPanel, ButtonsAndGemIcons) {
  BuffWorld t;
  t.w.keys().gem.Set(10);
  t.Start();
  auto tap = [&t](const char* name) {
    pf::Vec3 p = t.w.scene().Find(name)->WorldPosition();
    t.w.engine().PostPointerDown({p.x, p.y});
    t.w.engine().PostPointerUp({p.x, p.y});
    t.w.Frame();
  };
  tap("BuffPower10Btn");
  EXPECT_EQ(t.d().gem.Get(), 8);
  tap("BuffAutoInfinityBtn");
  EXPECT_EQ(t.d().buffAutoKind.Get(), 4);
  tap("BuffAutoBoxPickingBtn");
  EXPECT_EQ(t.d().buffAutoBoxPicking.Get(), 1);
  EXPECT_EQ(t.w.scene().Find("BuffPower10Btn/GemImage01")->Get<pf::Image>(), t.b().GemImage01);
  EXPECT_EQ(t.w.scene().Find("BuffPower100Btn/GemImage02")->Get<pf::Image>(), t.b().GemImage02);
}

// The toggle layout at once: unfolded, auto breaking ended, the toggles shown before any frame.
TEST(BuffPanel, ToggleLayoutAtOnce) {
  BuffWorld t;
  t.w.keys().foldNum.Set(0);
  t.w.keys().buffAutoKind.Set(4);
  t.w.keys().buffAutoTime.Set(999);
  t.Start();
  t.w.Frame(60);
  ASSERT_FALSE(t.b().BuffAutoInfinityBtn->ActiveInHierarchy());
  t.Call("ShowToggleLayout");
  EXPECT_EQ(t.d().foldNum.Get(), 1);
  EXPECT_EQ(t.d().buffAutoKind.Get(), 0);
  EXPECT_EQ(t.d().buffAutoTime.Get(), 0);
  EXPECT_FALSE(t.Running("AutoClick"));
  EXPECT_EQ(t.b().buffAutoNum, 0);
  EXPECT_TRUE(t.b().BuffAutoInfinityBtn->ActiveInHierarchy());
  EXPECT_TRUE(t.b().BuffAutoBoxPickingBtn->ActiveInHierarchy());
  for (pf::Object* o : t.b().BuffAutoTimeBtns) EXPECT_FALSE(o->ActiveInHierarchy());
}

}  // namespace
