#include "cloud/BugFixManager.h"

#include <limits>

#include "modes/GoldBarManager.h"
#include "state/DataCtrl.h"
#include "state/IntMath.h"

// The repair sequence; the refunds and the 100 % button are in BugFixManagerRefunds.cpp.
namespace tb {

namespace {

DataCtrl& D() { return *DataCtrl::dataCtrl; }

constexpr std::int32_t kWrap = 2147483647;          // added twice to a level that wrapped
constexpr std::int32_t kRepairedTwin = 2100000000;  // an int twin once its wrap is repaired
constexpr double kBugDoriFixDelay = 3;              // seconds after the start
constexpr double kUpgradeLvFixDelay = 0.1;          // seconds after ResetHandHp

// The universe-thing step table: at a level s from 1 to `lastStep` the thing's maximum HP is
// s x `baseHp`, its reward 10 x s x `baseHp` and its hand damage `baseDamage` + 10 (s - 1); any
// other level leaves the three. The first five rows belong to UniThingValueChange, the others
// to UniThingRewardFix.
struct UniStepRow {
  int thing;
  double baseHp;
  std::int32_t baseDamage;
  std::int32_t lastStep;
};
constexpr UniStepRow kUniSteps[] = {
    {14, 1e8, 100, 4},  {15, 2e8, 140, 4},  {16, 5e8, 180, 4},    {17, 1e9, 220, 4},
    {18, 2.5e9, 260, 4}, {19, 5e9, 300, 4},  {20, 1e10, 340, 4},   {21, 2e10, 380, 4},
    {22, 5e10, 420, 4},  {23, 3e11, 500, 1}, {24, 2.5e12, 700, 1}, {25, 5e13, 900, 1},
    {26, 1e15, 1500, 1},
};
constexpr std::size_t kValueChangeRows = 5;
constexpr const UniStepRow& kUniThing03 = kUniSteps[2];

// God thing 1's stats at its levels 1 and 2.
struct GodThing01Row {
  double reward;
  double maxHp;
  std::int32_t damage;
};
constexpr int kGodThing01 = 27;
constexpr GodThing01Row kGodThing01Rows[] = {{5e16, 5e15, 2000}, {1e17, 1e16, 2500}};

bool AtStep(const UniStepRow& row, std::int32_t level) {
  return level >= 1 && level <= row.lastStep;
}

void WriteStep(const UniStepRow& row) {
  DataCtrl& d = D();
  const std::int32_t s = d.Lv(row.thing).Get();
  if (!AtStep(row, s)) return;
  d.MaxHp(row.thing).Set(s * row.baseHp);
  d.Reward(row.thing).Set(10 * s * row.baseHp);
  d.Damage(row.thing).Set(row.baseDamage + 10 * (s - 1));
}

// The break-count floor of a count level, by bands of the level: F = 100 L - minus for the
// first band whose bound the level does not pass (32-bit arithmetic).
struct FloorBand {
  std::int32_t upTo;
  std::int32_t minus;
};
using FloorBands = std::array<FloorBand, 3>;
constexpr std::int32_t kNoBound = std::numeric_limits<std::int32_t>::max();
constexpr FloorBands kEarthFloors{{{10, 100}, {100, 1000}, {kNoBound, 10000}}};
constexpr FloorBands kOtherFloors{{{100, 100}, {1000, 1000}, {kNoBound, 10000}}};

std::int32_t CountFloor(int thing, std::int32_t countLv) {
  const FloorBands& bands = kThings[thing].kind == ThingKind::Earth ? kEarthFloors : kOtherFloors;
  std::size_t band = 0;
  while (countLv > bands[band].upTo) ++band;  // the last band holds every level
  return SubWrap(MulWrap(100, countLv), bands[band].minus);
}

// Every selection flag cleared and the HP bar emptied (`LvAllZeo`), with the bar's stored copy
// `thingHp`, so that the next start does not restore the old thing's damage into the new one.
void ClearSelection(GoldBarManager* bars) {
  if (bars) bars->LvAllZeo();
  D().thingHp.Set(0);
}

// The first thing of the background's group, `BgLv` 1 the chopstick, 2 universe thing 1, 3 god
// thing 1, selected at the level kept in its `saved<Thing>Lv`; another `BgLv` selects nothing.
void SelectFirstThingOfBackground() {
  DataCtrl& d = D();
  int thing = 0;
  switch (d.BgLv.Get()) {
    case 1: thing = 1; break;
    case 2: thing = kFirstUniverseThing; break;
    case 3: thing = kGodThing01; break;
    default: return;
  }
  d.Is(thing).Set(1);
  d.Lv(thing).Set(d.SavedLvOf(thing).Get());
}

// The wrap repair of a negative int twin: the Long key becomes twin + 2,147,483,647 (32 bits),
// then 2,147,483,647 more in its own form; the twin becomes 2,100,000,000.
void AddWrapConstant(const LongProperty& wide) { wide.Set(AddWrap64(wide.Get(), kWrap)); }
void AddWrapConstant(const DoubleProperty& wide) { wide.Set(wide.Get() + kWrap); }

template <class Wide>
void WrapRepair(const IntProperty& twin, const Wide& wide) {
  wide.Set(AddWrap(twin.Get(), kWrap));
  AddWrapConstant(wide);
  twin.Set(kRepairedTwin);
}

// An int twin and its Long key; the Long key still at its default 1 marks a pair not migrated.
template <class Wide>
struct TwinPair {
  IntProperty StateKeys::*twin;
  Wide StateKeys::*wide;
};
constexpr TwinPair<DoubleProperty> kGoalLevelPairs[] = {
    {&StateKeys::AchivePowerLv, &StateKeys::AchivePowerLvLong},
    {&StateKeys::AchiveHandHpLv, &StateKeys::AchiveHandHpLvLong},
    {&StateKeys::AchiveRestoreHpLv, &StateKeys::AchiveRestoreHpLvLong},
    {&StateKeys::AchiveCriticalPowerLv, &StateKeys::AchiveCriticalPowerLvLong},
};
constexpr TwinPair<LongProperty> kStatLevelPairs[] = {
    {&StateKeys::addPowerLv, &StateKeys::addPowerLvLong},
    {&StateKeys::handHpLv, &StateKeys::handHpLvLong},
    {&StateKeys::handHpRestorLv, &StateKeys::handHpRestorLvLong},
    {&StateKeys::criticalPowerLv, &StateKeys::criticalPowerLvLong},
};

// A pair not migrated yet: a negative twin is repaired, a positive one copied, 0 left.
template <class Wide>
void MigrateLevel(const TwinPair<Wide>& pair) {
  DataCtrl& d = D();
  const IntProperty& twin = d.*pair.twin;
  const Wide& wide = d.*pair.wide;
  if (wide.Get() != 1) return;
  const std::int32_t v = twin.Get();
  if (v < 0)
    WrapRepair(twin, wide);
  else if (v > 0)
    wide.Set(v);
}

// A cost step's int twin, its Long key and the Long key's default, which marks it not migrated.
struct CostStep {
  IntProperty StateKeys::*twin;
  DoubleProperty StateKeys::*wide;
  double sentinel;
};
constexpr CostStep kCostSteps[] = {
    {&StateKeys::handHpCostPow, &StateKeys::handHpCostPowLong, 1000},
    {&StateKeys::addPowerCostPow, &StateKeys::addPowerCostPowLong, 100},
    {&StateKeys::handHpRestoreCostPow, &StateKeys::handHpRestoreCostPowLong, 100},
    {&StateKeys::criticalPowerCostPow, &StateKeys::criticalPowerCostPowLong, 100},
    {&StateKeys::criticalPercentageCostPow, &StateKeys::criticalPercentageCostPowLong, 100},
};

}  // namespace

void BugFixManager::Start() {
  UniThingValueChange();
  GoldBarThingInfoBugFix();
  AchieveThingCountBugFix();
  UniThingRewardFix();
  RewardFix();
  ResetAchive();
  AchieveLvIntToLong();
  LvIntToLong();
  UpgradeLvFix();
  Invoke("BugDoriFix", kBugDoriFixDelay, [this] { BugDoriFix(); });
  CostPowIntToLong();
  CriticalPowerFix();
  ResetHandHp();
  D().skillPower.Set(1);
  if (D().criticalPercentageLv.Get() > kCriticalMaxLv) CriticalPercentageOverUpgradeReward();
}

void BugFixManager::UniThingValueChange() {
  if (D().thingStage.Get() < kFirstUniverseThing) return;
  for (std::size_t r = 0; r < kValueChangeRows; ++r) WriteStep(kUniSteps[r]);
}

void BugFixManager::UniThingRewardFix() {
  for (std::size_t r = kValueChangeRows; r < std::size(kUniSteps); ++r) WriteStep(kUniSteps[r]);
}

void BugFixManager::GoldBarThingInfoBugFix() {
  DataCtrl& d = D();
  GoldBarManager* bars = GoldBarManager::goldBarManager;
  if (d.goldBarMode.Get() == 1 || d.isGoldBar.Get() == 1) {
    d.goldBarMode.Set(0);
    d.isGoldBar.Set(0);
    ClearSelection(bars);
    SelectFirstThingOfBackground();
  }
  if (bars) bars->ThingCountSetting();
}

void BugFixManager::AchieveThingCountBugFix() {
  DataCtrl& d = D();
  for (int n = 1; n <= kThingCount; ++n) {
    thingCountLv[n] = d.CountLv(n).Get();
    thingCount[n] = d.Count(n).Get();
  }
  for (int n = 1; n <= kThingCount; ++n) {
    const std::int32_t floor = CountFloor(n, thingCountLv[n]);
    if (thingCount[n] < floor) thingCount[n] = floor;
  }
  for (int n = 1; n <= kThingCount; ++n) d.Count(n).Set(thingCount[n]);
}

void BugFixManager::RewardFix() {
  DataCtrl& d = D();
  if (d.gold.Get() < 0) d.gold.Set(-d.gold.Get());
  if (const std::int32_t s = d.Lv(kUniThing03.thing).Get(); AtStep(kUniThing03, s))
    d.Reward(kUniThing03.thing).Set(10 * s * kUniThing03.baseHp);
  const std::int32_t godLv = d.Lv(kGodThing01).Get();
  if (godLv != 1 && godLv != 2) return;
  const GodThing01Row& row = kGodThing01Rows[godLv - 1];
  d.Reward(kGodThing01).Set(row.reward);
  d.MaxHp(kGodThing01).Set(row.maxHp);
  d.Damage(kGodThing01).Set(row.damage);
}

void BugFixManager::ResetAchive() {
  DataCtrl& d = D();
  const std::int32_t twin = d.AchivePowerLv.Get();
  if (!(d.AchivePowerLvLong.Get() >= twin)) {
    d.AchivePowerLvLong.Set(twin);
    return;
  }
  if (twin < 0) WrapRepair(d.AchivePowerLv, d.AchivePowerLvLong);
}

void BugFixManager::AchieveLvIntToLong() {
  for (const auto& pair : kGoalLevelPairs) MigrateLevel(pair);
}

void BugFixManager::LvIntToLong() {
  for (const auto& pair : kStatLevelPairs) MigrateLevel(pair);
}

// The stored hand HP and restore carry the worn clothes' and healer's factors (growth/
// ItemManager.h): they are compared with, and set to, the level's value times the factor.
void BugFixManager::UpgradeLvFix() {
  DataCtrl& d = D();
  const auto powerLv = static_cast<double>(d.addPowerLvLong.Get());
  if (d.power.Get() != powerLv) d.power.Set(powerLv);

  const std::int64_t tenLevels = MulWrap64(10, d.handHpLvLong.Get());
  const auto clothes = static_cast<float>(d.clothesBuff.Get());
  const float worn = static_cast<float>(AddWrap64(tenLevels, 90)) * clothes;
  if (d.maxHandHp.Get() != worn) d.maxHandHp.Set((static_cast<float>(tenLevels) + 90) * clothes);

  const float restore = static_cast<float>(d.handHpRestorLvLong.Get()) * d.healerBuff.Get();
  if (TruncateToInt64(d.handHpRestore.Get()) != TruncateToInt64(restore))
    d.handHpRestore.Set(restore);
}

void BugFixManager::CostPowIntToLong() {
  DataCtrl& d = D();
  for (const CostStep& step : kCostSteps) {
    const IntProperty& twin = d.*step.twin;
    const DoubleProperty& wide = d.*step.wide;
    if (wide.Get() != step.sentinel || twin.Get() == 0) continue;
    if (twin.Get() < 0) twin.Set(kRepairedTwin);
    wide.Set(twin.Get());
    twin.Set(0);
  }
}

// Single precision: the level as a float, times 0.1f, plus 1.
void BugFixManager::CriticalPowerFix() {
  DataCtrl& d = D();
  d.criticalPower.Set(static_cast<float>(d.criticalPowerLvLong.Get()) * 0.1f + 1.0f);
}

void BugFixManager::ResetHandHp() {
  DataCtrl& d = D();
  if (!(d.maxHandHp.Get() < 0)) return;
  d.maxHandHp.Set(0);
  Invoke("UpgradeLvFix", kUpgradeLvFixDelay, [this] { UpgradeLvFix(); });
}

void BugFixManager::BugDoriFix() {
  GoldBarManager* bars = GoldBarManager::goldBarManager;
  if (Thing && Thing->sprite() == "bug") {
    ClearSelection(bars);
    SelectFirstThingOfBackground();
  }
  if (bars) bars->ThingCountSetting();
}

}  // namespace tb
