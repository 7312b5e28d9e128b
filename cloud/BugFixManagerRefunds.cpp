/*
 * Works out what stored levels cost, pays it back through two panels, and sells the jump to 100 %
 * critical chance. A refund has two halves: one method adds the amount to a member and shows the
 * panel, and the panel's button pays that member into the stored gold or gems and writes the new
 * level. `sumCost` and `skillRewardGem` carry the amount between the halves, so the showing half
 * has to run first. Update keeps the button's label in step with the stored chance.
 */
#include <limits>
#include <string>

#include "cloud/BugFixManager.h"
#include "growth/UpgradeCalls.h"
#include "platform/Engine.h"
#include "play/UnitGroupText.h"
#include "state/AudioManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

// The critical-chance refund, the 100 % button and the skill refund of BugFixManager.
namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// Sums of the series are exact in 128 bits for any 32-bit level (about 2^97 at most).
__extension__ using Wide = __int128;

// The comparison is made in 128 bits, before narrowing, so the cast is reached with a value that
// fits.
constexpr std::int64_t SaturateToInt64(Wide value) {
  constexpr std::int64_t hi = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t lo = std::numeric_limits<std::int64_t>::min();
  return value > hi ? hi : value < lo ? lo : static_cast<std::int64_t>(value);
}

// The prices at levels 1 to m: 1,000 m + 50 x the sum of L (L - 1), which is (m - 1) m (m + 1) / 3.
constexpr Wide CostSum(Wide m) { return m <= 0 ? 0 : 1000 * m + 50 * ((m - 1) * m * (m + 1) / 3); }
// Checks the closed form against a literal of its own; `kCriticalMaxLvPrice` in the header is a
// separate number and has to be kept equal by hand.
static_assert(CostSum(990) == 16172623500);  // the price of the 100 % button

constexpr std::int32_t kCriticalMaxChance = 1000;  // tenths of a percent

constexpr const char* kOperationsOnRefusal[] = {
    "PanelOnOffManager.AutoUpgradeBugFix",
    "PanelOnOffManager.GemShopForGoldBtn",
};

// The 100 % button's label by language (1 Korean, 2 English): below 100 %, and at it or above.
struct MaxLvLabel {
  const char* belowCap;
  const char* atCap;
};
// Indexed by language - 1. The price is written out in the text, so it must change together with
// `kCriticalMaxLvPrice`.
constexpr MaxLvLabel kMaxLvLabels[] = {
    {"임시버튼(100% 확률 구매)\n161억 72,623,500원", "최대확률 도달!!"},
    {"Temporary button (purchase 100% chance)\n16B 172M 623,500", "Maximun Probabiliry"},
};

}  // namespace

// For 3 levels the prices are 1,000, 1,100 and 1,300; the closed form gives 3,000 + 50 x 8 =
// 3,400.
std::int64_t BugFixManager::CriticalPercentageCostSum(std::int32_t levels) {
  return SaturateToInt64(CostSum(levels));
}

std::int64_t BugFixManager::CriticalPercentageOverRefund(std::int32_t level) {
  if (level <= kCriticalMaxLv) return 0;
  // The two sums are subtracted before saturating. Level 993 gives the prices at 991 and 992:
  // 49,055,500 + 49,154,600 = 98,210,100.
  return SaturateToInt64(CostSum(Wide{level} - 1) - CostSum(kCriticalMaxLv - 1));
}

std::int32_t BugFixManager::SkillRefundGems(std::int32_t skillLv) {
  if (skillLv < 2) return 0;
  // Level 4 paid for three levels: 200 x 3 + 50 x 3 x 2 = 900, which is 200 + 300 + 400. The
  // highest levels pass 64 bits here, hence the wide type.
  const Wide levels = Wide{skillLv} - 1;  // levels 2 to skillLv
  return SaturateToInt32(SaturateToInt64(200 * levels + 50 * levels * (levels - 1)));
}

void BugFixManager::Awake() {
  struct Op {
    const char* name;
    void (BugFixManager::*fn)();
  };
  static constexpr Op kOps[] = {
      {"CriticalPercentageOverUpgradeReward", &BugFixManager::CriticalPercentageOverUpgradeReward},
      {"CriticalPercentageOverUpgradeBugRewardPanelOff",
       &BugFixManager::CriticalPercentageOverUpgradeBugRewardPanelOff},
      {"PurchaseCriticalPerMaxLv", &BugFixManager::PurchaseCriticalPerMaxLv},
      {"UpdateMaxLvText", &BugFixManager::UpdateMaxLvText},
      {"SkillReset", &BugFixManager::SkillReset},
      {"SkillResetOK", &BugFixManager::SkillResetOK},
  };
  for (const Op& op : kOps) {
    auto fn = op.fn;
    // Callers reach a method through this string, so renaming the method means changing its table
    // entry and the callers' strings too.
    Expose(std::string("BugFixManager.") + op.name, [this, fn] { (this->*fn)(); });
  }
}

void BugFixManager::Update() { UpdateMaxLvText(); }

void BugFixManager::CriticalPercentageOverUpgradeReward() {
  DataCtrl& d = D();
  // Added in 128 bits, so a large earlier `sumCost` saturates instead of overflowing.
  sumCost = SaturateToInt64(Wide{sumCost} + CriticalPercentageOverRefund(d.criticalPercentageLv.Get()));
  pf::SetShown(CriticalPercentageOverUpgradeBugRewardPanel, true);
  if (!sumCostText) return;
  const std::int32_t language = d.LanguageSetting.Get();
  if (language == 1) sumCostText->SetText(WholeNumberText(sumCost) + "원");
  if (language == 2) sumCostText->SetText(WholeNumberText(sumCost));
}

void BugFixManager::CriticalPercentageOverUpgradeBugRewardPanelOff() {
  DataCtrl& d = D();
  pf::SetShown(CriticalPercentageOverUpgradeBugRewardPanel, false);
  d.gold.Set(d.gold.Get() + static_cast<double>(sumCost));
  // Start calls the refund for levels above 991, so this value keeps the next start from offering
  // it again.
  d.criticalPercentageLv.Set(kCriticalMaxLv);
}

void BugFixManager::PurchaseCriticalPerMaxLv() {
  DataCtrl& d = D();
  const double gold = d.gold.Get();
  const std::int32_t chance = d.criticalPercentage.Get();
  if (chance < kCriticalMaxChance && gold >= kCriticalMaxLvPrice) {
    d.gold.Set(gold - kCriticalMaxLvPrice);
    // With a teacher's bonus the chance ends above 1,000, which is why the last branch below tests
    // for equality and a higher chance gets no cue.
    d.criticalPercentage.Set(AddWrap(kCriticalMaxChance, d.teacherBuff.Get()));
    d.criticalPercentageLv.Set(kCriticalMaxLv);
    PlayOkCue();
  } else if (chance < kCriticalMaxChance && gold < kCriticalMaxLvPrice) {
    MessageGoldLack(*this);
    PlayNoCue();
    // The panel manager's operations, where the scene has them.
    for (const char* operation : kOperationsOnRefusal) engine().operations().Call(operation);
  } else if (chance == kCriticalMaxChance) {
    PlayNoCue();
  }
}

void BugFixManager::UpdateMaxLvText() {
  const std::int32_t language = D().LanguageSetting.Get();
  // This check also guards the table index below.
  if (!CriticalMaxLvText || (language != 1 && language != 2)) return;
  const MaxLvLabel& label = kMaxLvLabels[language - 1];
  const char* text = D().criticalPercentage.Get() < kCriticalMaxChance ? label.belowCap : label.atCap;
  if (CriticalMaxLvText->text() != text) CriticalMaxLvText->SetText(text);
}

void BugFixManager::SkillReset() {
  DataCtrl& d = D();
  const std::int32_t skillLv = d.skillLv.Get();
  if (d.isSkillReset.Get() != 0 || skillLv < 2) {
    d.isSkillReset.Set(1);
    return;
  }
  // `isSkillReset` is left at 0 on this path; SkillResetOK sets it when the gems are paid.
  skillRewardGem = SaturateToInt32(std::int64_t{skillRewardGem} + SkillRefundGems(skillLv));
  if (skillRewardText) skillRewardText->SetText(std::to_string(skillRewardGem));
  pf::SetShown(SkillResetRewardPanel, true);
}

void BugFixManager::SkillResetOK() {
  DataCtrl& d = D();
  d.skillLv.Set(1);
  d.isSkillPurchased.Set(1);
  d.skillUpgradeCost.Set(200);
  d.comboCountSum.Set(0);
  d.isSkillReset.Set(1);
  d.gem.Set(AddWrap(d.gem.Get(), skillRewardGem));
  pf::SetShown(SkillResetRewardPanel, false);
  if (AudioManager* audio = AudioManager::audioManager) audio->btnGemEffectPlay();
}

}  // namespace tb
