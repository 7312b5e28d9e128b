/*
 * Buys many levels of one stat in a single press and shows which of these bulks the gold can pay
 * for. Each bulk is a row of `kBulks`, and one purchase routine and one refresh routine serve all
 * the rows. A purchase sums the cost series afresh, while the refresh keeps an estimate for each
 * row and walks the series only when the estimate cannot settle the answer. The two share no call:
 * the refresh notices a purchase through the changed price and step in the stored state.
 */
#include "growth/x10x100Upgrade.h"

#include <bit>
#include <cmath>
#include <string>

#include "growth/AddPower.h"
#include "growth/PanelOnOffManager.h"
#include "growth/UpgradeCalls.h"
#include "growth/UpgradeTexts.h"
#include "play/UnitGroupText.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

enum class Size { Smaller, Larger, Ten, Hundred };

// The stage decides only the smaller and larger sizes; ten and a hundred stay the same at every
// stage.
std::int32_t Levels(Size size, std::int32_t stage) {
  switch (size) {
    case Size::Smaller: return x10x100Upgrade::SmallerBulk(stage);
    case Size::Larger: return x10x100Upgrade::LargerBulk(stage);
    case Size::Ten: return 10;
    case Size::Hundred: break;
  }
  return 100;
}

// N levels' effect and the level key raised by N.
void AddPowerLevels(const DataCtrl& d, std::int32_t n) {
  d.power.Set(d.power.Get() + n);
  d.addPowerLvLong.Set(AddWrap64(d.addPowerLvLong.Get(), n));
}

// The gain is the 32-bit product `clothesBuff` x 10 x N, added in single precision.
void AddHandHpLevels(const DataCtrl& d, std::int32_t n) {
  // With a `clothesBuff` of 2 and 1,000 levels the gain is 2 x 10 x 1,000 = 20,000.
  const std::int32_t gain = MulWrap(MulWrap(d.clothesBuff.Get(), 10), n);
  d.maxHandHp.Set(d.maxHandHp.Get() + static_cast<float>(gain));
  d.handHpLvLong.Set(AddWrap64(d.handHpLvLong.Get(), n));
}

void AddHandHpRestoreLevels(const DataCtrl& d, std::int32_t n) {
  // A `healerBuff` of 1.2 over 100 levels adds 120. The buff is the one worn at the purchase;
  // levels bought earlier are not worked out again.
  d.handHpRestore.Set(d.handHpRestore.Get() + d.healerBuff.Get() * static_cast<float>(n));
  d.handHpRestorLvLong.Set(AddWrap64(d.handHpRestorLvLong.Get(), n));
}

// N / 10 as a single-precision constant (10, 100, 1,000, 10,000 or 100,000).
void AddCriticalPowerLevels(const DataCtrl& d, std::int32_t n) {
  // The integer division loses nothing, because the bulk sizes used with this stat, 100 to
  // 1,000,000, are all multiples of ten.
  d.criticalPower.Set(d.criticalPower.Get() + static_cast<float>(n / 10));
  d.criticalPowerLvLong.Set(AddWrap64(d.criticalPowerLvLong.Get(), n));
}

// The cap is not applied: a bulk bought below it may leave the chance above it.
void AddCriticalPercentageLevels(const DataCtrl& d, std::int32_t n) {
  d.criticalPercentage.Set(AddWrap(d.criticalPercentage.Get(), n));
  d.criticalPercentageLv.Set(AddWrap(d.criticalPercentageLv.Get(), n));
}

}  // namespace

// One bulk purchase as data: what it is called, which series prices it, how its levels take effect
// and which members of the component show it. The member pointers let the shared routines reach
// each row's own fields. `series` is a reference, so the series object must live as long as the
// table.
struct x10x100Upgrade::Bulk {
  const char* button;  // the purchase's name
  const char* sum;     // the refresh's sum's name
  const CostSeries& series;
  void (*addLevels)(const DataCtrl&, std::int32_t);
  Size size;
  pf::Object* x10x100Upgrade::*lock;
  double x10x100Upgrade::*cost;
  double x10x100Upgrade::*costSum;
  double x10x100Upgrade::*costPow;

  // The capped stat is recognised by its effect function, so a row with a different function is
  // not held to the cap.
  bool criticalPercentage() const { return addLevels == AddCriticalPercentageLevels; }
};

using U = x10x100Upgrade;
// A row's position is its key: the named methods below pass it as a number, and `kept_` holds the
// row's sums at the same index. Moving or inserting a row means changing those numbers too. The
// rows named x1000 write to the members named x10, and the rows named x100 to those named x100.
const std::array<U::Bulk, 10> U::kBulks{{
    {"Powerx1000Btn", "Powerx1000CostSumForLockImage", kPowerSeries, AddPowerLevels,
     Size::Larger, &U::Powerx10LockImage, &U::Powerx10Cost, &U::Powerx10CostSum,
     &U::Powerx10CostPow},
    {"Powerx100Btn", "Powerx100CostSumForLockImage", kPowerSeries, AddPowerLevels, Size::Smaller,
     &U::Powerx100LockImage, &U::Powerx100Cost, &U::Powerx100CostSum, &U::Powerx100CostPow},
    {"HPx1000Btn", "HPx1000CostSumForLockImage", kHandHpSeries, AddHandHpLevels, Size::Larger,
     &U::HPx10LockImage, &U::HPx10Cost, &U::HPx10CostSum, &U::HPx10CostPow},
    {"HPx100Btn", "HPx100CostSumForLockImage", kHandHpSeries, AddHandHpLevels, Size::Smaller,
     &U::HPx100LockImage, &U::HPx100Cost, &U::HPx100CostSum, &U::HPx100CostPow},
    {"Restorex1000Btn", "Restorex1000CostSumForLockImage", kHandHpRestoreSeries,
     AddHandHpRestoreLevels, Size::Larger, &U::Restorex10LockImage, &U::Restorex10Cost,
     &U::Restorex10CostSum, &U::Restorex10CostPow},
    {"Restorex100Btn", "Restorex100CostSumForLockImage", kHandHpRestoreSeries,
     AddHandHpRestoreLevels, Size::Smaller, &U::Restorex100LockImage, &U::Restorex100Cost,
     &U::Restorex100CostSum, &U::Restorex100CostPow},
    {"CriticalPowerx1000Btn", "CriticalPowerx1000CostSumForLockImage", kCriticalPowerSeries,
     AddCriticalPowerLevels, Size::Larger, &U::CriticalPowerx10LockImage,
     &U::CriticalPowerx10Cost, &U::CriticalPowerx10CostSum, &U::CriticalPowerx10CostPow},
    {"CriticalPowerx100Btn", "CriticalPowerx100CostSumForLockImage", kCriticalPowerSeries,
     AddCriticalPowerLevels, Size::Smaller, &U::CriticalPowerx100LockImage,
     &U::CriticalPowerx100Cost, &U::CriticalPowerx100CostSum, &U::CriticalPowerx100CostPow},
    {"CriticalPercentagex10Btn", "CriticalPercentagex10CostSumForLockImage",
     kCriticalPercentageSeries, AddCriticalPercentageLevels, Size::Ten,
     &U::CriticalPercentagex10LockImage, &U::CriticalPercentagex10Cost,
     &U::CriticalPercentagex10CostSum, &U::CriticalPercentagex10CostPow},
    {"CriticalPercentagex100Btn", "CriticalPercentagex100CostSumForLockImage",
     kCriticalPercentageSeries, AddCriticalPercentageLevels, Size::Hundred,
     &U::CriticalPercentagex100LockImage, &U::CriticalPercentagex100Cost,
     &U::CriticalPercentagex100CostSum, &U::CriticalPercentagex100CostPow},
}};

// Stage 26 gives 100 levels, stage 27 gives 10,000 and stage 37 gives 100,000.
std::int32_t x10x100Upgrade::SmallerBulk(std::int32_t stage) {
  return stage <= 26 ? 100 : stage <= 36 ? 10000 : 100000;
}

// Ten times the smaller bulk at every stage, as both change after stages 26 and 36; a change to
// one set of bounds has to be made in the other as well.
std::int32_t x10x100Upgrade::LargerBulk(std::int32_t stage) {
  return stage <= 26 ? 1000 : stage <= 36 ? 100000 : 1000000;
}

void x10x100Upgrade::Awake() {
  for (std::size_t i = 0; i < kBulks.size(); ++i) {
    const Bulk& bulk = kBulks[i];
    // Capturing `bulk` by reference is sound because it refers to an element of the static table,
    // not to a loop variable. The index is a loop variable and is therefore copied in the next
    // line.
    Expose(std::string("x10x100Upgrade.") + bulk.button, [this, &bulk] { Purchase(bulk); });
    Expose(std::string("x10x100Upgrade.") + bulk.sum, [this, i] { SumForLockImage(i); });
  }
  Expose("x10x100Upgrade.LockImageOnOff", [this] { LockImageOnOff(); });
  Expose("x10x100Upgrade.Btnx100x1000TextChange", [this] { Btnx100x1000TextChange(); });
}

void x10x100Upgrade::Update() {
  const PanelOnOffManager* panels = PanelOnOffManager::panelOnOffManager;
  // Nothing is refreshed unless the manager exists and its panel number is 1, which spares the
  // sums while another panel is open.
  if (!panels || panels->HandUpgradePanelNum != 1) return;
  // The locks are judged on the sums kept from the refresh before, so a changed price reaches them
  // in the next frame. A walk made here is then published by `SumForLockImage` in this same frame.
  LockImageOnOff();
  for (std::size_t i = 0; i < kBulks.size(); ++i) SumForLockImage(i);
  Btnx100x1000TextChange();
}

// The named purchases are fixed to table positions; the operations registered in `Awake` reach the
// same rows without passing through them.
void x10x100Upgrade::Powerx1000Btn() { Purchase(kBulks[0]); }
void x10x100Upgrade::Powerx100Btn() { Purchase(kBulks[1]); }
void x10x100Upgrade::HPx1000Btn() { Purchase(kBulks[2]); }
void x10x100Upgrade::HPx100Btn() { Purchase(kBulks[3]); }
void x10x100Upgrade::Restorex1000Btn() { Purchase(kBulks[4]); }
void x10x100Upgrade::Restorex100Btn() { Purchase(kBulks[5]); }
void x10x100Upgrade::CriticalPowerx1000Btn() { Purchase(kBulks[6]); }
void x10x100Upgrade::CriticalPowerx100Btn() { Purchase(kBulks[7]); }
void x10x100Upgrade::CriticalPercentagex10Btn() { Purchase(kBulks[8]); }
void x10x100Upgrade::CriticalPercentagex100Btn() { Purchase(kBulks[9]); }

// These use the same positions as the purchases above, so each pair works on one row.
void x10x100Upgrade::Powerx1000CostSumForLockImage() { SumForLockImage(0); }
void x10x100Upgrade::Powerx100CostSumForLockImage() { SumForLockImage(1); }
void x10x100Upgrade::HPx1000CostSumForLockImage() { SumForLockImage(2); }
void x10x100Upgrade::HPx100CostSumForLockImage() { SumForLockImage(3); }
void x10x100Upgrade::Restorex1000CostSumForLockImage() { SumForLockImage(4); }
void x10x100Upgrade::Restorex100CostSumForLockImage() { SumForLockImage(5); }
void x10x100Upgrade::CriticalPowerx1000CostSumForLockImage() { SumForLockImage(6); }
void x10x100Upgrade::CriticalPowerx100CostSumForLockImage() { SumForLockImage(7); }
void x10x100Upgrade::CriticalPercentagex10CostSumForLockImage() { SumForLockImage(8); }
void x10x100Upgrade::CriticalPercentagex100CostSumForLockImage() { SumForLockImage(9); }

// Checks the cap, then the gold, and changes the stored state only once both have passed. The kept
// estimates are not used here: what is charged comes from a fresh sum of the series.
void x10x100Upgrade::Purchase(const Bulk& bulk) {
  const DataCtrl& d = D();
  if (bulk.criticalPercentage() && d.criticalPercentage.Get() >= kCriticalPercentageCap)
    return PlayNoCue();
  const std::int32_t n = Levels(bulk.size, d.thingStage.Get());
  const CostRun run = SumCostSeries(d, bulk.series, n);
  // The run is copied into the component before the gold is tested, so these three members change
  // even when the purchase is refused.
  cost = run.cost;
  costPow = run.costPow;
  costSum = run.costSum;
  const double gold = d.gold.Get();
  if (!GoldCovers(gold, costSum)) {
    MessageGoldLack(*this);
    return PlayNoCue();
  }
  d.gold.Set(gold - costSum);
  // The stored price and step then move on from the end of the run: with a `cost` of 50, a
  // `costPow` of 10 and an increment of 2, the new price is 60 and the new step 12.
  bulk.addLevels(d, n);
  (d.*bulk.series.price).Set(cost + costPow);
  (d.*bulk.series.step).Set(costPow + bulk.series.increment);
  PlayOkCue();
}

// `computed` keeps a record that was never filled from matching. The increment is not compared,
// because an index always stands for the same series.
bool x10x100Upgrade::KeptSum::Same(double p, double s, std::int32_t n) const {
  // Bit for bit, so that a NaN key is never taken for the one before it.
  return computed && std::bit_cast<std::uint64_t>(p) == std::bit_cast<std::uint64_t>(price) &&
         std::bit_cast<std::uint64_t>(s) == std::bit_cast<std::uint64_t>(step) && n == levels;
}

// Answers from the estimate where its error allows. With a sum of 1,000 and an error of 5, gold of
// 1,005 or more pays and gold below 995 does not; anything between needs the exact walk. The walk
// is made at most once for a record, since later calls find `walked` set.
bool x10x100Upgrade::KeptSum::Pays(double gold) {
  if (!walked) {
    const double sum = estimate.run.costSum, bound = estimate.error;
    // An infinite or NaN estimate gives no usable bounds, so it goes straight to the walk.
    if (std::isfinite(sum) && std::isfinite(bound)) {
      // Testing for zero or more keeps a negative balance from paying even where the bound itself
      // is negative.
      if (gold >= sum + bound) return gold >= 0;  // above any sum the walk can give
      if (gold < sum - bound) return false;       // below any
    }
    walk = SumCostSeries(price, step, increment, levels);
    walked = true;
  }
  return GoldCovers(gold, walk.costSum);
}

// Brings one row's kept sum up to date and publishes it in the component's members. The work is
// repeated only when the price, the step or the number of levels has changed, so a frame without a
// purchase or a new bulk size reuses the record.
void x10x100Upgrade::SumForLockImage(std::size_t index) {
  const Bulk& bulk = kBulks[index];
  const DataCtrl& d = D();
  const double price = (d.*bulk.series.price).Get(), step = (d.*bulk.series.step).Get();
  const std::int32_t n = Levels(bulk.size, d.thingStage.Get());
  KeptSum& kept = kept_[index];
  if (!kept.Same(price, step, n)) {
    // The whole record is replaced, which also drops the old walk; keeping `walked` set would let
    // `Pays` judge by the former price.
    kept = {.price = price, .step = step, .increment = bulk.series.increment, .levels = n,
            .computed = true,
            .estimate = EstimateCostSeries(price, step, bulk.series.increment, n),
            .walked = false};
  }
  // The exact run is preferred once it exists, so the published values can shift slightly from the
  // estimate to the walked sum.
  const CostRun& run = kept.walked ? kept.walk : kept.estimate.run;
  this->*bulk.cost = run.cost;
  this->*bulk.costSum = run.costSum;
  this->*bulk.costPow = run.costPow;
}

void x10x100Upgrade::LockImageOnOff() {
  const DataCtrl& d = D();
  const double gold = d.gold.Get();
  const bool belowCap = d.criticalPercentage.Get() < kCriticalPercentageCap;
  for (std::size_t i = 0; i < kBulks.size(); ++i) {
    const Bulk& bulk = kBulks[i];
    // The cap binds only the critical-chance rows; the others depend on gold alone.
    const bool forSale = kept_[i].Pays(gold) && (!bulk.criticalPercentage() || belowCap);
    ShowLock(this->*bulk.lock, !forSale);
  }
}

// Takes the sizes from the same two functions as `Purchase`, so a label names the number of levels
// a press buys: at stage 30, 10,000 and 100,000. The critical-chance buttons are left out because
// their sizes do not vary.
void x10x100Upgrade::Btnx100x1000TextChange() {
  const std::int32_t stage = D().thingStage.Get();
  const std::string smaller = "x" + WholeNumberText(SmallerBulk(stage));
  const std::string larger = "x" + WholeNumberText(LargerBulk(stage));
  for (pf::Text* label : {PowerBtn01Text, HPBtn01Text, RestoreBtn01Text, CriticalPowerBtn01Text})
    WriteText(label, smaller);
  for (pf::Text* label : {PowerBtn02Text, HPBtn02Text, RestoreBtn02Text, CriticalPowerBtn02Text})
    WriteText(label, larger);
}

}  // namespace tb
