/*
 * Sells levels of three damage stats for gold and redraws their labels and locks. A purchase asks
 * `PayOneLevel` first and raises the stat and its level counter only when that succeeds; a refusal
 * stops held repeats and turns to the shop. Everything goes through the shared `DataCtrl`, so a
 * purchase tells no label: the frame step reads the new values by itself. That store must exist
 * before any purchase or frame step, since `D()` dereferences it directly. Critical chance is
 * bought through a free function taking the calling component, so more than one button can share
 * its rules.
 */
#include "growth/AddPower.h"

#include <string>

#include "growth/CostSeries.h"
#include "growth/UpgradeCalls.h"
#include "growth/UpgradeTexts.h"
#include "platform/Object.h"
#include "platform/Scene.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

AddPower* AddPower::addPower = nullptr;

namespace {

constexpr float kPowerPop = 0.3f;
constexpr std::int32_t kCriticalPercentageMaxLv = 991;  // the level of the cap

DataCtrl& D() { return *DataCtrl::dataCtrl; }

// The critical chance below the cap that the gold pays for.
bool CriticalPercentageForSale(const DataCtrl& d) {
  // From 1000 up the answer is false however much gold there is, which keeps `LockImage05` on at
  // the cap.
  return GoldCovers(d.gold.Get(), d.criticalPercentageCost.Get()) &&
         d.criticalPercentage.Get() < kCriticalPercentageCap;
}

// The chance at the cap: the player's own chance (the stored one less the worn teacher's
// bonus) above the cap is brought down to it, and the teacher's bonus stays on top.
void HoldCriticalPercentageAtCap(const DataCtrl& d) {
  // With a bonus of 50, a stored 1080 is 1030 of the player's own, so 1050 is stored; a stored
  // 1040 is 990 and stays. A second run finds exactly 1000 and changes nothing.
  const std::int32_t teacher = d.teacherBuff.Get();
  if (SubWrap(d.criticalPercentage.Get(), teacher) > kCriticalPercentageCap)
    d.criticalPercentage.Set(AddWrap(kCriticalPercentageCap, teacher));
}

std::string Arrow(const std::string& now, const std::string& next) { return now + " -> " + next; }

}  // namespace

void PurchaseCriticalPercentage(pf::Component& caller) {
  DataCtrl& d = D();
  const std::int32_t chance = d.criticalPercentage.Get();
  // The cap is tested before `PayOneLevel`, so no gold leaves at or above it.
  if (chance < kCriticalPercentageCap && PayOneLevel(d, kCriticalPercentageSeries)) {
    d.criticalPercentage.Set(chance + 1);
    d.criticalPercentageLv.Set(AddWrap(d.criticalPercentageLv.Get(), 1));
    PlayOkCue();
  } else if (chance < kCriticalPercentageCap) {
    // Below the cap this is reached only after `PayOneLevel` has refused.
    MessageGoldLack(caller);
    PlayNoCue();
    AutoUpgradeBugFix();
    GemShopForGoldBtn();
  } else if (chance == kCriticalPercentageCap) {
    PlayNoCue();
  }
}

// The second name is the timer's, and `RefuseForGold` cancels it by the same string, so the two
// must stay equal.
AddPower::AddPower() : HoldToRepeat("AddPower", "PurchaseAddPower", 0.001) {}

void AddPower::Awake() {
  addPower = this;
  ExposeHold();
  Expose("AddPower.PurchaseAddPower", [this] { PurchaseAddPower(); });
  Expose("AddPower.PurchaseCriticalPowerUpgrade", [this] { PurchaseCriticalPowerUpgrade(); });
  Expose("AddPower.PurchaseCriticalPercentageUpgrade",
         [this] { PurchaseCriticalPercentageUpgrade(); });
  Expose("AddPower.PowerTextSizeUp", [this] { PowerTextSizeUp(); });
  Expose("AddPower.ResetSize", [this] { ResetSize(); });
  Expose("AddPower.UpdateText", [this] { UpdateText(); });
  Expose("AddPower.UpdateUI", [this] { UpdateUI(); });
  Expose("AddPower.LockImageOnOff", [this] { LockImageOnOff(); });
  Expose("AddPower.LockImageCriticalOnOff", [this] { LockImageCriticalOnOff(); });
  Expose("AddPower.TempBtnOnOff", [this] { TempBtnOnOff(); });
}

void AddPower::Start() {
  if (PowerText) originalSize = PowerText->localScale();
}

void AddPower::OnDestroy() {
  // Compared first, so destroying an older instance does not unregister one that woke after it.
  if (addPower == this) addPower = nullptr;
}

void AddPower::Update() {
  UpdateText();
  UpdateUI();
  LockImageOnOff();
  LockImageCriticalOnOff();
}

void AddPower::PurchaseAddPower() {
  DataCtrl& d = D();
  // Payment comes first: a refused purchase leaves power, level and label as they were.
  if (!PayOneLevel(d, kPowerSeries)) return RefuseForGold();
  d.power.Set(d.power.Get() + 1);
  d.addPowerLvLong.Set(AddWrap64(d.addPowerLvLong.Get(), 1));
  PowerTextSizeUp();
  PlayOkCue();
}

void AddPower::PurchaseCriticalPowerUpgrade() {
  DataCtrl& d = D();
  if (!PayOneLevel(d, kCriticalPowerSeries)) return RefuseForGold();
  d.criticalPower.Set(d.criticalPower.Get() + 0.1f);
  d.criticalPowerLvLong.Set(AddWrap64(d.criticalPowerLvLong.Get(), 1));
  PlayOkCue();
}

void AddPower::PurchaseCriticalPercentageUpgrade() { PurchaseCriticalPercentage(*this); }

// Shared by the power and critical power purchases. The held timers have to stop here because the
// shop call is a toggle: another repeat would refuse again and flip the shop back.
void AddPower::RefuseForGold() {
  MessageGoldLack(*this);
  PlayNoCue();
  CancelInvoke("PurchaseAddPower");
  AutoUpgradeBugFix();
  GemShopForGoldBtn();
}

void AddPower::PowerTextSizeUp() {
  LabelPop(*this, PowerText, kPowerPop, [this] { ResetSize(); });
}

void AddPower::ResetSize() {
  // Restores an absolute scale instead of undoing one pop, so overlapping pops from a held button
  // still end at `originalSize`.
  if (PowerText) PowerText->SetLocalScale(originalSize);
}

pf::Text* AddPower::TaggedText(const char* tag) const {
  pf::Object* o = scene().FindWithTag(tag);
  return o ? o->Get<pf::Text>() : nullptr;
}

void AddPower::UpdateText() {
  const DataCtrl& d = D();
  const std::int32_t language = d.LanguageSetting.Get();
  // Another language leaves here, before the texts and before the cap is held at the end.
  if (!WritesLanguage(language)) return;
  const bool ko = language == 1;
  // The gloves multiply the shown power, so one level shows as a step of the glove factor: power
  // 10 with gloves 2 reads 20 -> 22.
  const double power = d.power.Get(), gloves = d.glovesBuff.Get();
  WriteText(PowerLvText, (ko ? "파워 LV." : "Power LV.") + WholeNumberText(d.addPowerLvLong.Get()));
  WriteText(PowerInfoText, (ko ? "격파 파워가 강해집니다.\n(" : "Stronger breaking power.\n(") +
                               Arrow(WholeNumberText(power * gloves),
                                     WholeNumberText((power + 1) * gloves)) +
                               ")");

  const float critical = d.criticalPower.Get();
  WriteText(TaggedText("CriticalPowerLvText"),
            (ko ? "치명타 파워 LV." : "Critical Power LV.") +
                WholeNumberText(d.criticalPowerLvLong.Get()));
  const char* powerX = ko ? "파워x" : "Power x";
  WriteText(TaggedText("CriticalPowerInfoText"),
            (ko ? "치명타 파워가 증가합니다.\n(" : "Stronger critical power.\n(") +
                Arrow(powerX + FixedPointText(critical, 1),
                      powerX + FixedPointText(critical + 0.1f, 1)) +
                ")");
  const std::int32_t lv = d.criticalPercentageLv.Get();
  // Holding the chance at its cap does not lower the level, so the label limits it: a stored 995
  // reads 991.
  const std::string lvText = lv <= kCriticalPercentageMaxLv ? PlainNumberText(lv) : "991";
  WriteText(TaggedText("CriticalPercentageLvText"),
            (ko ? "치명타 확률 LV." : "Critical Chance LV.") + lvText);

  const char* chanceInfo = ko ? "치명타가 발생할 확률이 증가합니다.\n("
                              : "Increases the chance of a critical strike.\n(";
  pf::Text* info = TaggedText("CriticalPercentageInfoText");
  if (d.criticalPercentage.Get() < kCriticalPercentageCap) {
    // Tenths of a percent become percent: 455 reads 45.5% -> 45.6%.
    const float now = static_cast<float>(d.criticalPercentage.Get()) * 0.1f;
    WriteText(info, chanceInfo + Arrow(FixedPointText(now, 1) + "%",
                                       FixedPointText(now + 0.1f, 1) + "%") + ")");
  } else {
    HoldCriticalPercentageAtCap(d);
    WriteText(info, std::string(chanceInfo) + (ko ? "100% 치명타 발생)" : "100% Probabiliry)"));
  }
}

void AddPower::UpdateUI() {
  const DataCtrl& d = D();
  // The power price is the text found among this button's own children, so it needs neither a
  // field nor a tag.
  WriteText(object().GetInChildren<pf::Text>(), WholeNumberText(d.addPowerCost.Get()));
  WriteText(TaggedText("CriticalPowerUpgradeText"), WholeNumberText(d.criticalPowerCostLong.Get()));
  pf::Text* chancePrice = TaggedText("CriticalPercentageUpgradeText");
  const std::int32_t language = d.LanguageSetting.Get();
  if (d.criticalPercentage.Get() < kCriticalPercentageCap)
    WriteText(chancePrice, WholeNumberText(d.criticalPercentageCost.Get()));
  else if (WritesLanguage(language))
    WriteText(chancePrice, InLanguage(language, "최대 확률 도달!!", "Maximum Probabiliry"));
}

void AddPower::LockImageOnOff() {
  const DataCtrl& d = D();
  ShowLock(LockImage01, !GoldCovers(d.gold.Get(), d.addPowerCost.Get()));
  LockImageCriticalOnOff();
}

void AddPower::LockImageCriticalOnOff() {
  const DataCtrl& d = D();
  ShowLock(LockImage04, !GoldCovers(d.gold.Get(), d.criticalPowerCostLong.Get()));
  ShowLock(LockImage05, !CriticalPercentageForSale(d));
}

void AddPower::TempBtnOnOff() {
  const DataCtrl& d = D();
  const std::int32_t shown = d.CriticalTempBtnNum.Get();
  if (shown != 0 && shown != 1) return;
  d.CriticalTempBtnNum.Set(shown == 0 ? 1 : 0);
  // `shown` still holds the value from before the switch, so 0 means the button has to appear now.
  if (CriticalPerTempBtn) CriticalPerTempBtn->SetActive(shown == 0);
}

}  // namespace tb
