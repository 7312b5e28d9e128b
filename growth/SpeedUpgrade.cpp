#include "growth/SpeedUpgrade.h"

#include <cstdint>

#include "growth/CostSeries.h"
#include "growth/UpgradeCalls.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

constexpr float kMinimumAbove = 0.11f;  // seconds: a level is for sale while `speed` is above
constexpr std::int32_t kLastShortLv = 9;  // up to this level a lack of gems opens the shop

}  // namespace

void SpeedUpgrade::Awake() {
  Expose("SpeedUpgrade.PurchaseSpeed", [this] { PurchaseSpeed(); });
}

void SpeedUpgrade::PurchaseSpeed() {
  DataCtrl& d = *DataCtrl::dataCtrl;
  const std::int32_t gem = d.gem.Get();
  const std::int32_t cost = d.speedCost.Get();
  const float speed = d.speed.Get();
  if (GemsCover(gem, cost) && speed > kMinimumAbove) {
    d.gem.Set(SaturateToInt32(std::int64_t{gem} - cost));
    d.speed.Set(speed - 0.1f);
    d.speedLv.Set(AddWrap(d.speedLv.Get(), 1));
    PlayOkCue();
  } else if (d.speedLv.Get() <= kLastShortLv && !GemsCover(gem, cost)) {
    MessageGemLack(*this);
    PlayNoCue();
    AutoUpgradeBugFix();
    GemShopForGemBtn();
  } else {
    PlayNoCue();
  }
}

}  // namespace tb
