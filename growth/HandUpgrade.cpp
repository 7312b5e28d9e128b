#include "growth/HandUpgrade.h"

#include <cstdint>

#include "growth/CostSeries.h"
#include "growth/UpgradeCalls.h"
#include "platform/Object.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

constexpr float kHandHpPop = 0.05f;
constexpr std::int32_t kSkillMaxLv = 100;

DataCtrl& D() { return *DataCtrl::dataCtrl; }

}  // namespace

void HandUpgrade::Awake() {
  Expose("HandUpgrade.PurchaseHandHp", [this] { PurchaseHandHp(); });
  Expose("HandUpgrade.PurchaseHandHpRestore", [this] { PurchaseHandHpRestore(); });
  Expose("HandUpgrade.PurchaseSkillBreak", [this] { PurchaseSkillBreak(); });
  Expose("HandUpgrade.HandHpTextSizeUp", [this] { HandHpTextSizeUp(); });
  Expose("HandUpgrade.ResetSize", [this] { ResetSize(); });
}

void HandUpgrade::Start() {
  if (HandHpText) originalSize = HandHpText->localScale();
}

void HandUpgrade::PurchaseHandHp() {
  DataCtrl& d = D();
  if (!PayOneLevel(d, kHandHpSeries)) return RefuseForGold();
  // The gain is the whole number 10 x `clothesBuff`, added in single precision.
  const std::int32_t gain = MulWrap(10, d.clothesBuff.Get());
  d.maxHandHp.Set(d.maxHandHp.Get() + static_cast<float>(gain));
  d.handHpLvLong.Set(AddWrap64(d.handHpLvLong.Get(), 1));
  HandHpTextSizeUp();
  PlayOkCue();
}

void HandUpgrade::PurchaseHandHpRestore() {
  DataCtrl& d = D();
  if (!PayOneLevel(d, kHandHpRestoreSeries)) return RefuseForGold();
  d.handHpRestore.Set(d.handHpRestore.Get() + d.healerBuff.Get());
  d.handHpRestorLvLong.Set(AddWrap64(d.handHpRestorLvLong.Get(), 1));
  HandHpTextSizeUp();
  PlayOkCue();
}

void HandUpgrade::RefuseForGold() {
  MessageGoldLack(*this);
  PlayNoCue();
  AutoUpgradeBugFix();
  GemShopForGoldBtn();
}

void HandUpgrade::PurchaseSkillBreak() {
  DataCtrl& d = D();
  const std::int32_t lv = d.skillLv.Get();
  if (lv >= kSkillMaxLv) return PlayNoCue();
  const std::int32_t gem = d.gem.Get();
  const std::int32_t cost = d.skillUpgradeCost.Get();
  // The combos needed, 100 x `skillLv`, computed wide (a damaged level cannot overflow).
  const std::int32_t combosNeeded = SaturateToInt32(std::int64_t{100} * lv);
  const bool enoughCombos = d.comboCountSum.Get() >= combosNeeded;
  if (GemsCover(gem, cost) && enoughCombos) {
    d.gem.Set(SaturateToInt32(std::int64_t{gem} - cost));
    d.isSkillPurchased.Set(1);
    d.skillLv.Set(lv + 1);
    d.skillUpgradeCost.Set(AddWrap(cost, 100));
    PlayOkCue();
  } else if (!enoughCombos) {
    MessageComboLack(*this);
    PlayNoCue();
  } else {
    MessageGemLack(*this);
    AutoUpgradeBugFix();
    GemShopForGemBtn();
    PlayNoCue();
  }
}

void HandUpgrade::HandHpTextSizeUp() {
  LabelPop(*this, HandHpText, kHandHpPop, [this] { ResetSize(); });
}

void HandUpgrade::ResetSize() {
  if (HandHpText) HandHpText->SetLocalScale(originalSize);
}

}  // namespace tb
