// The refund panels and the 100 % critical-chance button: the refund of the levels above 991
// with its panel and texts, its payment, the closed forms against the cost series summed step
// by step (up to a level near 2^31), the cap purchase with its refusal, the button's label, and
// the skill refund.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "cloud/BugFixManager.h"
#include "platform/Ui.h"
#include "tests/cloud/RepairWorld.h"
#include "tests/play/PlayWorld.h"

namespace {

using tb::BugFixManager;
using tbtest::PlayWorld;
using tbtest::RepairWorld;

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr double kCapPrice = 16172623500.0;
constexpr const char* kRefundPanel = "CriticalPercentageOverUpgradeBugRewardPanel";

// The critical-chance cost series of the single purchase, one level at a time: price 1,000 at
// level 1, a step of 100 growing by 100 per level.
std::vector<std::int64_t> PricesByLevel(int levels) {
  std::vector<std::int64_t> prices{0};  // prices[L] is paid at level L
  std::int64_t price = 1000, step = 100;
  for (int level = 1; level <= levels; ++level) {
    prices.push_back(price);
    price += step;
    step += 100;
  }
  return prices;
}

TEST(CriticalChanceRefund, ClosedFormsAgreeWithTheSeriesStepByStep) {
  const std::vector<std::int64_t> prices = PricesByLevel(3000);
  std::int64_t sum = 0;
  for (int level = 1; level < 3000; ++level) {
    sum += prices[level];
    ASSERT_EQ(BugFixManager::CriticalPercentageCostSum(level), sum) << level;
  }
  EXPECT_EQ(BugFixManager::CriticalPercentageCostSum(990), 16172623500);
  EXPECT_EQ(BugFixManager::CriticalPercentageCostSum(0), 0);
  // The refund of a stored level pays the prices of levels 991 up to the level below it.
  std::int64_t refund = 0;
  EXPECT_EQ(BugFixManager::CriticalPercentageOverRefund(991), 0);
  EXPECT_EQ(BugFixManager::CriticalPercentageOverRefund(-5), 0);
  for (int level = 992; level < 3000; ++level) {
    refund += prices[level - 1];
    ASSERT_EQ(BugFixManager::CriticalPercentageOverRefund(level), refund) << level;
  }
  EXPECT_EQ(BugFixManager::CriticalPercentageOverRefund(992), 49055500);
  EXPECT_EQ(BugFixManager::CriticalPercentageOverRefund(993), 98210100);
}

// Far levels: one level more adds that level's price, exactly, until the sum passes the 64-bit
// maximum, where it stays.
TEST(CriticalChanceRefund, FarLevelsSaturate) {
  auto price = [](std::int64_t level) { return 1000 + 50 * level * (level - 1); };
  const std::int32_t level = 800000;
  EXPECT_EQ(BugFixManager::CriticalPercentageOverRefund(level + 1) -
                BugFixManager::CriticalPercentageOverRefund(level),
            price(level));
  EXPECT_EQ(BugFixManager::CriticalPercentageOverRefund(900000), kInt64Max);
  EXPECT_EQ(BugFixManager::CriticalPercentageOverRefund(kIntMax), kInt64Max);
  EXPECT_EQ(BugFixManager::CriticalPercentageCostSum(kIntMax), kInt64Max);
}

TEST(CriticalChanceRefund, PanelAtStartByLevelAndLanguage) {
  struct Case {
    std::int32_t level;
    int language;
    bool shown;
    std::int64_t sumCost;
    const char* text;
  };
  const Case cases[] = {
      {991, 1, false, 0, ""},
      {992, 1, true, 49055500, "49,055,500원"},
      {993, 1, true, 98210100, "98,210,100원"},
      {993, 2, true, 98210100, "98,210,100"},
      {993, 3, true, 98210100, ""},  // another language leaves the text; the panel shows
      {kIntMax, 2, true, kInt64Max, "9,223,372,036,854,775,807"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.language);
    RepairWorld w;
    w.keys().criticalPercentageLv.Set(c.level);
    w.keys().LanguageSetting.Set(c.language);
    w.Start();
    EXPECT_EQ(w.Shown(kRefundPanel), c.shown);
    EXPECT_EQ(w.fix().sumCost, c.sumCost);
    EXPECT_EQ(w.Text("sumCostText"), c.text);
  }
}

// The sum is added to what the field holds, saturating.
TEST(CriticalChanceRefund, SumCostAddsUp) {
  RepairWorld w;
  w.keys().criticalPercentageLv.Set(992);
  w.Start();
  w.Call("CriticalPercentageOverUpgradeReward");
  EXPECT_EQ(w.fix().sumCost, 2 * 49055500);
  w.d().criticalPercentageLv.Set(kIntMax);
  w.Call("CriticalPercentageOverUpgradeReward");
  w.Call("CriticalPercentageOverUpgradeReward");
  EXPECT_EQ(w.fix().sumCost, kInt64Max);
}

// The whole game: the modal panel over the play screen, paid by its button; the level goes
// back to 991 and nothing else of the critical chance changes; the next start shows no panel.
// Left unpaid, the next start shows it again with the refund computed afresh.
TEST(CriticalChanceRefund, PaidByItsButton) {
  PlayWorld w;
  w.keys().criticalPercentageLv.Set(993);
  w.keys().criticalPercentage.Set(1002);
  w.keys().criticalPercentageCost.Set(123456);
  w.keys().criticalPercentageCostPowLong.Set(98700);
  w.keys().gold.Set(1000);
  w.Start();
  w.Start();  // left unpaid: shown again, with the same amount
  auto* fix = w.scene().FindComponent<BugFixManager>();
  pf::Object* panel = w.scene().Find(kRefundPanel);
  EXPECT_TRUE(panel->ActiveInHierarchy());
  EXPECT_EQ(fix->sumCost, 98210100);
  // The panel takes a tap on the play screen behind it.
  w.TapTapArea();
  w.Frame();
  EXPECT_EQ(w.d().thingHp.Get(), 0);
  pf::Vec3 p = w.scene().Find(std::string(kRefundPanel) + "Btn")->WorldPosition();
  w.engine().PostPointerDown({p.x, p.y});
  w.engine().PostPointerUp({p.x, p.y});
  w.Frame();
  EXPECT_FALSE(panel->ActiveInHierarchy());
  EXPECT_EQ(w.d().gold.Get(), 1000 + 98210100.0);
  EXPECT_EQ(w.d().criticalPercentageLv.Get(), 991);
  EXPECT_EQ(w.d().criticalPercentage.Get(), 1002);
  EXPECT_EQ(w.d().criticalPercentageCost.Get(), 123456);
  EXPECT_EQ(w.d().criticalPercentageCostPowLong.Get(), 98700);
  EXPECT_EQ(fix->sumCost, 98210100);  // not cleared
  w.Start();
  EXPECT_FALSE(w.scene().Find(kRefundPanel)->ActiveInHierarchy());
}

TEST(CriticalMaxLvPurchase, ByGoldAndChance) {
  struct Case {
    const char* what;
    double gold;
    std::int32_t chance, teacher;
    double goldAfter;
    std::int32_t chanceAfter, levelAfter;
    std::vector<std::string> cues;
    bool refused;  // the message and the panel manager's two operations
  };
  const Case cases[] = {
      {"exactly the price", kCapPrice, 990, 0, 0, 1000, 991, {"btnOKEffect play"}, false},
      {"at 99.9 %", kCapPrice + 5, 999, 0, 5, 1000, 991, {"btnOKEffect play"}, false},
      {"a teacher worn", kCapPrice, 600, 500, 0, 1500, 991, {"btnOKEffect play"}, false},
      {"a unit short", kCapPrice - 1, 990, 0, kCapPrice - 1, 990, 40, {"btnNoEffect play"}, true},
      {"a negative balance", -1, 10, 0, -1, 10, 40, {"btnNoEffect play"}, true},
      {"at 100 %", 1e30, 1000, 0, 1e30, 1000, 40, {"btnNoEffect play"}, false},
      {"above 100 %", 1e30, 1001, 0, 1e30, 1001, 40, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RepairWorld w;
    w.keys().criticalPercentageLv.Set(40);
    w.keys().criticalPercentageCost.Set(777);
    w.Start();
    w.d().gold.Set(c.gold);
    w.d().criticalPercentage.Set(c.chance);
    w.d().teacherBuff.Set(c.teacher);
    w.Sounds();
    w.Call("PurchaseCriticalPerMaxLv");
    EXPECT_EQ(w.d().gold.Get(), c.goldAfter);
    EXPECT_EQ(w.d().criticalPercentage.Get(), c.chanceAfter);
    EXPECT_EQ(w.d().criticalPercentageLv.Get(), c.levelAfter);
    EXPECT_EQ(w.d().criticalPercentageCost.Get(), 777);
    EXPECT_EQ(w.Sounds(), c.cues);
    EXPECT_EQ(w.Shown("Message"), c.refused);
    if (c.refused) {
      EXPECT_EQ(w.Text("MessageText"), "돈이 부족함");
    }
    const std::vector<std::string> refusalCalls{"PanelOnOffManager.AutoUpgradeBugFix",
                                                "PanelOnOffManager.GemShopForGoldBtn"};
    EXPECT_EQ(w.standInCalls, c.refused ? refusalCalls : std::vector<std::string>{});
  }
}

// The bought chance keeps the cap when the teacher comes off again.
TEST(CriticalMaxLvPurchase, TeacherTakenOffLeavesTheCap) {
  PlayWorld w;
  w.keys().gold.Set(kCapPrice + 1e9);
  w.Start();
  ASSERT_TRUE(w.engine().CallOperation("ItemManager.PurchaseLegendTeacher"));
  ASSERT_EQ(w.d().criticalPercentage.Get(), 510);
  ASSERT_TRUE(w.engine().CallOperation("BugFixManager.PurchaseCriticalPerMaxLv"));
  EXPECT_EQ(w.d().criticalPercentage.Get(), 1500);
  ASSERT_TRUE(w.engine().CallOperation("ItemManager.TakeOffTeacher"));
  EXPECT_EQ(w.d().criticalPercentage.Get(), 1000);
}

TEST(CriticalMaxLvPurchase, LabelEveryFrame) {
  struct Case {
    int language;
    std::int32_t chance;
    const char* label;
  };
  const Case cases[] = {
      {1, 999, "임시버튼(100% 확률 구매)\n161억 72,623,500원"},
      {1, 1000, "최대확률 도달!!"},
      {2, 999, "Temporary button (purchase 100% chance)\n16B 172M 623,500"},
      {2, 1005, "Maximun Probabiliry"},
      {3, 999, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " " << c.chance);
    RepairWorld w;
    w.Start();
    pf::Text* label = w.scene().Find("CriticalMaxLvText")->Get<pf::Text>();
    label->SetText("kept");
    w.d().LanguageSetting.Set(c.language);
    w.d().criticalPercentage.Set(c.chance);
    w.Frame();
    EXPECT_EQ(label->text(), c.label);
    EXPECT_FALSE(w.Shown("CriticalPerTempBtn"));  // the label is written while hidden
  }
}

TEST(SkillRefund, GemsByLevel) {
  EXPECT_EQ(BugFixManager::SkillRefundGems(1), 0);
  EXPECT_EQ(BugFixManager::SkillRefundGems(2), 200);
  EXPECT_EQ(BugFixManager::SkillRefundGems(4), 900);
  std::int64_t sum = 0;
  for (int level = 2; level <= 3000; ++level) sum += 200 + 100 * (level - 2);
  EXPECT_EQ(BugFixManager::SkillRefundGems(3000), sum);
  EXPECT_EQ(BugFixManager::SkillRefundGems(kIntMax), kIntMax);
}

TEST(SkillRefund, ResetAndPay) {
  RepairWorld w;
  w.keys().skillLv.Set(4);
  w.keys().gem.Set(10);
  w.keys().comboCountSum.Set(345);
  w.keys().skillUpgradeCost.Set(999);
  w.Start();
  EXPECT_FALSE(w.Shown("SkillResetRewardPanel"));  // nothing in the game calls SkillReset
  w.Call("SkillReset");
  EXPECT_TRUE(w.Shown("SkillResetRewardPanel"));
  EXPECT_EQ(w.fix().skillRewardGem, 900);
  EXPECT_EQ(w.Text("skillRewardText"), "900");
  EXPECT_EQ(w.d().isSkillReset.Get(), 0);
  w.Sounds();
  w.Call("SkillResetOK");
  EXPECT_FALSE(w.Shown("SkillResetRewardPanel"));
  EXPECT_EQ(w.d().gem.Get(), 910);
  EXPECT_EQ(w.d().skillLv.Get(), 1);
  EXPECT_EQ(w.d().isSkillPurchased.Get(), 1);
  EXPECT_EQ(w.d().skillUpgradeCost.Get(), 200);
  EXPECT_EQ(w.d().comboCountSum.Get(), 0);
  EXPECT_EQ(w.d().isSkillReset.Get(), 1);
  EXPECT_EQ(w.Sounds(), std::vector<std::string>{"btnGemEffect play"});
  // Once reset, never again.
  w.d().skillLv.Set(4);
  w.Call("SkillReset");
  EXPECT_FALSE(w.Shown("SkillResetRewardPanel"));
  EXPECT_EQ(w.fix().skillRewardGem, 900);
}

TEST(SkillRefund, BelowLevelTwoOnlyMarksTheReset) {
  for (std::int32_t level : {1, 0, -7}) {
    RepairWorld w;
    w.keys().skillLv.Set(level);
    w.Start();
    w.Call("SkillReset");
    EXPECT_FALSE(w.Shown("SkillResetRewardPanel"));
    EXPECT_EQ(w.d().isSkillReset.Get(), 1);
    EXPECT_EQ(w.fix().skillRewardGem, 0);
  }
}

// The largest level: the gems saturate at the 32-bit maximum and the gem balance wraps as a
// 32-bit addition does.
TEST(SkillRefund, LargestLevel) {
  RepairWorld w;
  w.keys().skillLv.Set(kIntMax);
  w.keys().gem.Set(10);
  w.Start();
  w.Call("SkillReset");
  EXPECT_EQ(w.fix().skillRewardGem, kIntMax);
  w.Call("SkillResetOK");
  EXPECT_EQ(w.d().gem.Get(), std::numeric_limits<std::int32_t>::min() + 9);
}

}  // namespace
