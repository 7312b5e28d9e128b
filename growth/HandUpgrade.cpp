/*
 * Sells hand-HP and HP-restore levels for gold and skill-break levels for gems, and shows their
 * prices, effects and locks. Purchases write the stored values in `DataCtrl` and leave the labels
 * alone; Update redraws those from the same values. Purchase, preview and lock share the helpers
 * for gains and combo needs, so a changed rule has to go through these helpers or be changed in
 * each place.
 */
#include "growth/HandUpgrade.h"

#include <cstdint>
#include <string>

#include "growth/CostSeries.h"
#include "growth/UpgradeCalls.h"
#include "growth/UpgradeTexts.h"
#include "platform/Object.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

constexpr float kHandHpPop = 0.05f;
constexpr std::int32_t kSkillMaxLv = 100;

// `DataCtrl::dataCtrl` must be set before the first purchase or frame step, since it is
// dereferenced at each call.
DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The combo total a skill-break level needs, 100 x `skillLv`, computed wide.
std::int32_t CombosNeeded(std::int32_t skillLv) {
  // Level 0 needs 0 combos, so a first purchase with a total of 0 depends on the gems alone; level
  // 99 needs 9900.
  return SaturateToInt32(std::int64_t{100} * skillLv);
}

// What one hand-HP level adds: the whole number 10 x `clothesBuff`.
std::int32_t HandHpGain(const DataCtrl& d) { return MulWrap(10, d.clothesBuff.Get()); }

}  // namespace

void HandUpgrade::Awake() {
  Expose("HandUpgrade.PurchaseHandHp", [this] { PurchaseHandHp(); });
  Expose("HandUpgrade.PurchaseHandHpRestore", [this] { PurchaseHandHpRestore(); });
  Expose("HandUpgrade.PurchaseSkillBreak", [this] { PurchaseSkillBreak(); });
  Expose("HandUpgrade.HandHpTextSizeUp", [this] { HandHpTextSizeUp(); });
  Expose("HandUpgrade.ResetSize", [this] { ResetSize(); });
  Expose("HandUpgrade.UpdateHandHpBtnUI", [this] { UpdateHandHpBtnUI(); });
  Expose("HandUpgrade.UpdateHandHpRestoreBtnUI", [this] { UpdateHandHpRestoreBtnUI(); });
  Expose("HandUpgrade.UpdateSkillUpgradeBtnUI", [this] { UpdateSkillUpgradeBtnUI(); });
  Expose("HandUpgrade.UpdateText", [this] { UpdateText(); });
  Expose("HandUpgrade.LockImageOnOff", [this] { LockImageOnOff(); });
}

void HandUpgrade::Start() {
  if (HandHpText) originalSize = HandHpText->localScale();
}

// Redrawing everything from the stored values means a change made elsewhere, to the gold or the
// language for example, shows without a notification.
void HandUpgrade::Update() {
  UpdateHandHpBtnUI();
  UpdateHandHpRestoreBtnUI();
  UpdateSkillUpgradeBtnUI();
  UpdateText();
  LockImageOnOff();
}

void HandUpgrade::PurchaseHandHp() {
  DataCtrl& d = D();
  // Payment comes first, so a refusal leaves before the stat or the level changes. With
  // `clothesBuff` 3, a paid level takes `maxHandHp` from 100 to 130.
  if (!PayOneLevel(d, kHandHpSeries)) return RefuseForGold();
  // The gain is the whole number 10 x `clothesBuff`, added in single precision.
  d.maxHandHp.Set(d.maxHandHp.Get() + static_cast<float>(HandHpGain(d)));
  d.handHpLvLong.Set(AddWrap64(d.handHpLvLong.Get(), 1));
  HandHpTextSizeUp();
  PlayOkCue();
}

void HandUpgrade::PurchaseHandHpRestore() {
  DataCtrl& d = D();
  if (!PayOneLevel(d, kHandHpRestoreSeries)) return RefuseForGold();
  // The buff is added as it stands, without hand HP's factor of 10: with `healerBuff` 2, a rate of
  // 6 becomes 8.
  d.handHpRestore.Set(d.handHpRestore.Get() + d.healerBuff.Get());
  d.handHpRestorLvLong.Set(AddWrap64(d.handHpRestorLvLong.Get(), 1));
  HandHpTextSizeUp();
  PlayOkCue();
}

void HandUpgrade::RefuseForGold() {
  MessageGoldLack(*this);
  PlayNoCue();
  // Held purchases stop before the shop call: that call toggles, so a button still repeating its
  // refusals would open and close the shop in turn.
  AutoUpgradeBugFix();
  GemShopForGoldBtn();
}

void HandUpgrade::PurchaseSkillBreak() {
  DataCtrl& d = D();
  const std::int32_t lv = d.skillLv.Get();
  if (lv >= kSkillMaxLv) return PlayNoCue();
  const std::int32_t gem = d.gem.Get();
  const std::int32_t cost = d.skillUpgradeCost.Get();
  // Tested against the level already owned: going from 1 to 2 needs 100 combos. The total is a
  // threshold and is not spent by the purchase.
  const bool enoughCombos = d.comboCountSum.Get() >= CombosNeeded(lv);
  if (GemsCover(gem, cost) && enoughCombos) {
    // The price read before the purchase is the one paid; the next is 100 higher. With 350 gems
    // and a price of 200, 150 gems remain and the price becomes 300.
    d.gem.Set(SaturateToInt32(std::int64_t{gem} - cost));
    d.isSkillPurchased.Set(1);
    d.skillLv.Set(lv + 1);
    d.skillUpgradeCost.Set(AddWrap(cost, 100));
    PlayOkCue();
  } else if (!enoughCombos) {
    // Also taken when the gems are short too, as more gems alone could not buy the level.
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
  // Sets the remembered scale outright instead of subtracting the pop, so it is exact however many
  // pops a held button has caused.
  if (HandHpText) HandHpText->SetLocalScale(originalSize);
}

void HandUpgrade::UpdateHandHpBtnUI() {
  WriteText(HandHPBtnText, WholeNumberText(D().handHpCostLong.Get()));
}

void HandUpgrade::UpdateHandHpRestoreBtnUI() {
  WriteText(HandHPRestoreBtnText, WholeNumberText(D().handHpRestoreCostLong.Get()));
}

void HandUpgrade::UpdateSkillUpgradeBtnUI() {
  const DataCtrl& d = D();
  const std::int32_t language = d.LanguageSetting.Get();
  // Any other language leaves the label as it was.
  if (!WritesLanguage(language)) return;
  if (d.skillLv.Get() == kSkillMaxLv)
    WriteText(SkillUpgradeBtnText, InLanguage(language, "최대레벨 도달!!", "Max Level"));
  else
    WriteText(SkillUpgradeBtnText, WholeNumberText(d.skillUpgradeCost.Get()));
}

void HandUpgrade::UpdateText() {
  const DataCtrl& d = D();
  const std::int32_t language = d.LanguageSetting.Get();
  if (!WritesLanguage(language)) return;
  // Past the check above the language is 1 or 2, so false means English.
  const bool ko = language == 1;

  const float maxHp = d.maxHandHp.Get();
  WriteText(HandHpLvText, (ko ? "체력 LV." : "HP LV.") + PlainNumberText(d.handHpLvLong.Get()));
  WriteText(HandHpInfoText,
            (ko ? "체력 최대치가 증가합니다.\n(" : "Increases maximum HP.\n(") +
                PlainNumberText(maxHp) + " -> " +
                PlainNumberText(maxHp + static_cast<float>(HandHpGain(d))) + ")");

  // Per second, with the background's bonus of the current rate in both numbers.
  const float restore = d.handHpRestore.Get();
  // With a rate of 10, a background buff of 0.5 and `healerBuff` 2, the bonus is 5 and the text
  // shows 15 now and 17 next.
  const float bonus = restore * d.RestoreHpBgBuff.Get();
  const std::string now = FixedPointText(restore + bonus, 0);
  const std::string next = FixedPointText(restore + d.healerBuff.Get() + bonus, 0);
  WriteText(HandHpRestoreLvText,
            (ko ? "회복력 LV." : "Restore HP LV.") + PlainNumberText(d.handHpRestorLvLong.Get()));
  WriteText(HandHpRestoreInfoText,
            ko ? "초당 회복되는 체력량이 증가합니다.\n(초당 +" + now + " -> 초당 +" + next + ")"
               : "Increases the restore HP per second.\n(+" + now + "/sec -> +" + next + "/sec)");

  const std::int32_t lv = d.skillLv.Get();
  if (lv == 0) {
    WriteText(SkillLvText, ko ? "필살격파 습득" : "Skill Mode Purchase");
    WriteText(SkillInfoText, ko ? "필살격파 습득시, 화면을 누르면 파워를\n배가시키는 필살격파모드가 "
                                  "작동합니다."
                                : "Hold down the screen,\nthen you can use the skill power mode.");
    // Leaves early so that the level and multiplier texts below don't overwrite the offer of the
    // first level.
    return;
  }
  WriteText(SkillLvText, (ko ? "필살격파 Lv." : "Skill Power Lv.") + PlainNumberText(lv));
  if (lv == kSkillMaxLv) {
    WriteText(SkillInfoText, ko ? "필살격파 만렙입니다!\n(100% 필살격파시 파워의 500배)"
                                : "Skill power max level!\n(Power x500 when perfect timing)");
    return;
  }
  // Level 20 reads x100 -> x105; at level 100 the same rule gives the x500 of the maximum text.
  const std::int32_t times = MulWrap(5, lv);
  const std::string nowTimes = PlainNumberText(times);
  const std::string nextTimes = PlainNumberText(AddWrap(times, 5));
  WriteText(SkillInfoText,
            ko ? "필살격파 파워가 증가합니다.\n(100% 필살격파시 파워의 " + nowTimes + "배 -> " +
                     nextTimes + "배)"
               : "Stronger skill breaking power.\n(Power x" + nowTimes + " -> x" + nextTimes +
                     " when perfect timing)");
}

void HandUpgrade::LockImageOnOff() {
  const DataCtrl& d = D();
  const double gold = d.gold.Get();
  ShowLock(LockImage02, !GoldCovers(gold, d.handHpCostLong.Get()));
  ShowLock(LockImage03, !GoldCovers(gold, d.handHpRestoreCostLong.Get()));
  const std::int32_t lv = d.skillLv.Get();
  // The same three conditions as PurchaseSkillBreak, so the cover lifts just when a press would
  // buy. At level 5 that takes 500 combos and the gem price; at level 100 the cover stays on.
  const bool skillForSale = lv < kSkillMaxLv && GemsCover(d.gem.Get(), d.skillUpgradeCost.Get()) &&
                            d.comboCountSum.Get() >= CombosNeeded(lv);
  ShowLock(LockImage04, !skillForSale);
}

}  // namespace tb
