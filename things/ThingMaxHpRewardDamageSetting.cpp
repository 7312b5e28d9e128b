/*
 * Turns a thing's stored level into maximum HP, reward and hand damage, and writes the three into
 * the shared DataCtrl state. Levels gives the valid range for a thing number, Row checks against
 * it before computing or looking up the values, and WriteThingStats stores the result. Start runs
 * this for all 56 things, in three groups that are also exposed as operations by name. DataCtrl's
 * instance must exist before any of the writing methods run.
 */
#include "things/ThingMaxHpRewardDamageSetting.h"

#include <array>

#include "state/DataCtrl.h"

namespace tb {

ThingMaxHpRewardDamageSetting* ThingMaxHpRewardDamageSetting::thingMaxHpRewardDamageSetting = nullptr;

namespace {

// Earth and universe things: max HP grows by its level-1 value per level, hand damage by a
// fixed step per level.
struct LinearTable {
  double maxHp1;
  int damage1;
  int damageStep;
  int levels;
};

// Indexed by thing number minus 1, so the order of the rows is the numbering of the things;
// inserting one shifts every later thing.
constexpr std::array<LinearTable, 26> kLinear{{
    // earth things 1-13 (damage step 1)
    {10, 1, 1, 10},
    {100, 10, 1, 10},
    {200, 20, 1, 10},
    {300, 30, 1, 10},
    {1000, 40, 1, 4},
    {2000, 45, 1, 7},
    {7000, 55, 1, 3},
    {20000, 60, 1, 4},
    {70000, 65, 1, 4},
    {250000, 70, 1, 2},
    {400000, 75, 1, 10},
    {2000000, 85, 1, 5},
    {15000000, 90, 1, 2},
    // universe things 14-26
    {1e8, 100, 10, 4},
    {2e8, 140, 10, 4},
    {5e8, 180, 10, 4},
    {1e9, 220, 10, 4},
    {2.5e9, 260, 10, 4},
    {5e9, 300, 10, 4},
    {1e10, 340, 10, 4},
    {2e10, 380, 10, 4},
    {5e10, 420, 10, 4},
    {3e11, 500, 50, 4},
    {2.5e12, 700, 50, 4},
    {5e13, 900, 100, 4},
    {1e15, 1500, 0, 1},
}};

struct GodRow {
  double maxHp;
  // The largest entry, 2,000,000,000, is close to the limit of a 32-bit int (2,147,483,647), so a
  // bigger value needs a wider type.
  int damage;
};

// God things 01-10: two rows each, no rule between them.
constexpr std::array<std::array<GodRow, 2>, 10> kGodStepped{{
    {{{5e15, 2000}, {1e16, 2500}}},
    {{{2e16, 3000}, {3e16, 4000}}},
    {{{5e16, 5000}, {8e16, 7000}}},
    {{{1e17, 9000}, {1.5e17, 12000}}},
    {{{2e17, 15000}, {3e17, 20000}}},
    {{{4e17, 25000}, {6e17, 32000}}},
    {{{7e17, 40000}, {1e18, 50000}}},
    {{{1.5e18, 60000}, {2e18, 80000}}},
    {{{3e18, 100000}, {4e18, 130000}}},
    {{{5e18, 150000}, {1e19, 200000}}},
}};

// God things 11-30: one row each.
constexpr std::array<GodRow, 20> kGodSingle{{
    {5e19, 300000},   {1e20, 400000},   {3e20, 500000},   {5e20, 600000},
    {1e21, 700000},   {3e21, 800000},   {5e21, 900000},   {1e22, 1000000},
    {5e22, 2000000},  {1e23, 5000000},  {2e23, 7000000},  {5e23, 10000000},
    {7e23, 20000000}, {1e24, 50000000}, {3e24, 70000000}, {5e24, 100000000},
    {1e25, 300000000}, {5e25, 500000000}, {1e26, 1000000000}, {1e27, 2000000000},
}};

// The ten two-row god things fill 27-36, so this has to move together with the size of
// kGodStepped.
constexpr int kFirstSingleGod = 37;
constexpr int kFirstSavedGod = 47;  // god things 21-30 also write their saved copies

}  // namespace

// A number outside 1-56 yields 0 levels, which makes Row refuse it at every level.
int ThingMaxHpRewardDamageSetting::Levels(int thing) {
  if (thing >= 1 && thing < kFirstGodThing) return kLinear[thing - 1].levels;
  if (thing >= kFirstGodThing && thing < kFirstSingleGod) return 2;
  if (thing >= kFirstSingleGod && thing <= 56) return 1;
  return 0;
}

std::optional<ThingStats> ThingMaxHpRewardDamageSetting::Row(int thing, int level) {
  // This test guards every table index below: it rejects unknown things as well as level 0,
  // negative levels and levels past the last row.
  if (level < 1 || level > Levels(thing)) return std::nullopt;
  GodRow row{};
  if (thing < kFirstGodThing) {
    const LinearTable& t = kLinear[thing - 1];
    // Thing 5 at level 3 gets 1000 * 3 = 3000 HP and 40 + 2 * 1 = 42 damage, with a reward of
    // 30000.
    row = {t.maxHp1 * level, t.damage1 + (level - 1) * t.damageStep};
  } else if (thing < kFirstSingleGod) {
    // Thing 28 at level 2 reads kGodStepped[1][1]: 3e16 HP and 4000 damage.
    row = kGodStepped[thing - kFirstGodThing][level - 1];
  } else {
    // Level can only be 1 here, so it takes no part in the index; thing 47 reads entry 10, 2e23
    // HP.
    row = kGodSingle[thing - kFirstSingleGod];
  }
  return ThingStats{row.maxHp, row.maxHp * 10, row.damage};
}

void ThingMaxHpRewardDamageSetting::Awake() {
  thingMaxHpRewardDamageSetting = this;
  Expose("ThingMaxHpRewardDamageSetting.EarthThinsSetting", [this] { EarthThinsSetting(); });
  Expose("ThingMaxHpRewardDamageSetting.UniThinsSetting", [this] { UniThinsSetting(); });
  Expose("ThingMaxHpRewardDamageSetting.GodThinsSetting", [this] { GodThinsSetting(); });
}

void ThingMaxHpRewardDamageSetting::OnDestroy() {
  // The check keeps a newer instance registered when an older one is destroyed after it.
  if (thingMaxHpRewardDamageSetting == this) thingMaxHpRewardDamageSetting = nullptr;
}

void ThingMaxHpRewardDamageSetting::Start() {
  EarthThinsSetting();
  UniThinsSetting();
  GodThinsSetting();
}

void ThingMaxHpRewardDamageSetting::Updata() {
  EarthThinsSetting();
  UniThinsSetting();
  GodThinsSetting();
}

void ThingMaxHpRewardDamageSetting::EarthThinsSetting() { WriteRows(1, 13); }
void ThingMaxHpRewardDamageSetting::UniThinsSetting() { WriteRows(14, 26); }
void ThingMaxHpRewardDamageSetting::GodThinsSetting() { WriteRows(27, 56); }

void ThingMaxHpRewardDamageSetting::WriteRows(int first, int last) {
  for (int n = first; n <= last; ++n) WriteThingStats(n);
}

bool ThingMaxHpRewardDamageSetting::WriteThingStats(int thing) {
  DataCtrl& data = *DataCtrl::dataCtrl;
  // The level is read afresh on each call, so this has to run again after a level changes for the
  // stored values to follow.
  std::optional<ThingStats> row = Row(thing, data.Lv(thing).Get());
  if (!row) return false;  // a level that is not a row leaves the thing's values as they are
  data.MaxHp(thing).Set(row->maxHp);
  data.Reward(thing).Set(row->reward);
  data.Damage(thing).Set(row->damage);
  if (thing >= kFirstSavedGod) {
    data.SavedMaxHpOf(thing).Set(row->maxHp);
    data.SavedRewardOf(thing).Set(row->reward);
    data.SavedDamageOf(thing).Set(row->damage);
  }
  return true;
}

}  // namespace tb
