/*
 * Sells destroy-delay levels for gems and keeps the panel's texts and lock in step with the stored
 * values. A purchase changes the stored state and leaves the widgets alone; the next `Update`
 * reads the values back and redraws. Whether a level is for sale rests on two tests, gems against
 * price and delay against minimum.
 */
#include "growth/SpeedUpgrade.h"

#include <cstdint>

#include "growth/CostSeries.h"
#include "growth/UpgradeCalls.h"
#include "growth/UpgradeTexts.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

// The delay shrinks in inexact 0.1f steps, so the bound lies between two of its values, not on
// one: about 0.2 still sells, about 0.1 does not.
constexpr float kMinimumAbove = 0.11f;  // seconds: a level is for sale while `speed` is above
// Up to this level a lack of gems opens the shop and the description shows the delays.
constexpr std::int32_t kLastShortLv = 9;

}  // namespace

void SpeedUpgrade::Awake() {
  Expose("SpeedUpgrade.PurchaseSpeed", [this] { PurchaseSpeed(); });
  Expose("SpeedUpgrade.UpdateSpeedBtnUI", [this] { UpdateSpeedBtnUI(); });
  Expose("SpeedUpgrade.UpdateText", [this] { UpdateText(); });
  Expose("SpeedUpgrade.LockImageOnOff", [this] { LockImageOnOff(); });
}

void SpeedUpgrade::Update() {
  UpdateSpeedBtnUI();
  UpdateText();
  LockImageOnOff();
}

void SpeedUpgrade::PurchaseSpeed() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  const std::int32_t gem = d.gem.Get();
  const std::int32_t cost = d.speedCost.Get();
  const float speed = d.speed.Get();
  if (GemsCover(gem, cost) && speed > kMinimumAbove) {
    // Widened to 64 bits so that the subtraction cannot overflow before the result is clamped.
    d.gem.Set(SaturateToInt32(std::int64_t{gem} - cost));
    d.speed.Set(speed - 0.1f);
    d.speedLv.Set(AddWrap(d.speedLv.Get(), 1));
    PlayOkCue();
  } else if (d.speedLv.Get() <= kLastShortLv && !GemsCover(gem, cost)) {
    MessageGemLack(*this);
    PlayNoCue();
    // The button repeats while held, so the repeats are stopped before the shop opens; a further
    // call would toggle the shop again.
    AutoUpgradeBugFix();
    GemShopForGemBtn();
  } else {
    PlayNoCue();
  }
}

void SpeedUpgrade::UpdateSpeedBtnUI() {
  const DataCtrl& d = *DataCtrl::dataCtrl;
  const std::int32_t language = d.LanguageSetting.Get();
  if (d.speed.Get() > kMinimumAbove)
    WriteText(SpeedBtnText, WholeNumberText(d.speedCost.Get()));
  else if (WritesLanguage(language))
    WriteText(SpeedBtnText, InLanguage(language, "최소 딜레이!!", "Minimal Delay"));
}

void SpeedUpgrade::UpdateText() {
  const DataCtrl& d = *DataCtrl::dataCtrl;
  const std::int32_t language = d.LanguageSetting.Get();
  if (!WritesLanguage(language)) return;
  const bool ko = language == 1;
  const std::int32_t lv = d.speedLv.Get();
  WriteText(SpeedLvText, (ko ? "격파 딜레이 LV. " : "Destory Delay LV. ") + PlainNumberText(lv));
  if (lv > kLastShortLv) {
    WriteText(SpeedInfoText,
              ko ? "다음 격파까지의 딜레이가 감소합니다." : "Delay to next breaking decreases.");
    return;
  }
  const float speed = d.speed.Get();
  // At 1.0 the pair is 1.0 and 0.9; the second value uses the same step as the purchase.
  const std::string now = FixedPointText(speed, 1), next = FixedPointText(speed - 0.1f, 1);
  WriteText(SpeedInfoText, ko ? "다음 격파까지의 딜레이가 감소합니다. (" + now + "초 -> " + next + "초)"
                              : "Delay to next breaking decreases.\n(" + now + "sec -> " + next +
                                    "sec)");
}

void SpeedUpgrade::LockImageOnOff() {
  const DataCtrl& d = *DataCtrl::dataCtrl;
  // Has to match the first test in `PurchaseSpeed`, or the lock would disagree with what a press
  // does.
  const bool forSale = GemsCover(d.gem.Get(), d.speedCost.Get()) && d.speed.Get() > kMinimumAbove;
  ShowLock(LockImage06, !forSale);
}

}  // namespace tb
