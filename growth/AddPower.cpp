#include "growth/AddPower.h"

#include "growth/CostSeries.h"
#include "growth/UpgradeCalls.h"
#include "platform/Object.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

AddPower* AddPower::addPower = nullptr;

namespace {

constexpr float kPowerPop = 0.3f;

DataCtrl& D() { return *DataCtrl::dataCtrl; }

}  // namespace

void PurchaseCriticalPercentage(pf::Component& caller) {
  DataCtrl& d = D();
  const std::int32_t chance = d.criticalPercentage.Get();
  if (chance < kCriticalPercentageCap && PayOneLevel(d, kCriticalPercentageSeries)) {
    d.criticalPercentage.Set(chance + 1);
    d.criticalPercentageLv.Set(AddWrap(d.criticalPercentageLv.Get(), 1));
    PlayOkCue();
  } else if (chance < kCriticalPercentageCap) {
    MessageGoldLack(caller);
    PlayNoCue();
    AutoUpgradeBugFix();
    GemShopForGoldBtn();
  } else if (chance == kCriticalPercentageCap) {
    PlayNoCue();
  }
}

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
}

void AddPower::Start() {
  if (PowerText) originalSize = PowerText->localScale();
}

void AddPower::OnDestroy() {
  if (addPower == this) addPower = nullptr;
}

void AddPower::PurchaseAddPower() {
  DataCtrl& d = D();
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
  if (PowerText) PowerText->SetLocalScale(originalSize);
}

}  // namespace tb
