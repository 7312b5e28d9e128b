/*
 * Checks the stat table from three sides: spelled-out values at chosen levels, no row outside a
 * thing's levels, and one rule that holds over the whole table. Setting::Row answers with an
 * optional row for a thing and a level, and Setting::Levels bounds the levels worth asking for.
 * The tests share nothing but the constant rows and need no loaded game.
 */
#include <gtest/gtest.h>

#include "things/ThingMaxHpRewardDamageSetting.h"

namespace tb {
namespace {

using Setting = ThingMaxHpRewardDamageSetting;

struct SpelledRow {
  int thing;
  int level;
  double maxHp;
  double reward;
  // An int is wide enough: the largest damage listed is 2000000000, below 2147483647. Hit points
  // and rewards go far past 32 bits and need doubles.
  int damage;
};

// The rows the catalogue's stat table spells out: each group's first and last levels.
const SpelledRow kSpelled[] = {
    {1, 1, 10, 100, 1},           {1, 10, 100, 1000, 10},
    {2, 1, 100, 1000, 10},        {2, 10, 1000, 10000, 19},
    {3, 10, 2000, 20000, 29},     {4, 10, 3000, 30000, 39},
    {5, 1, 1000, 10000, 40},      {5, 4, 4000, 40000, 43},
    {6, 7, 14000, 140000, 51},    {7, 3, 21000, 210000, 57},
    {8, 4, 80000, 800000, 63},    {9, 4, 280000, 2800000, 68},
    {10, 2, 500000, 5000000, 71}, {11, 10, 4000000, 40000000, 84},
    {12, 5, 10000000, 100000000, 89}, {13, 1, 15000000, 150000000, 90},
    {13, 2, 30000000, 300000000, 91},
    {14, 1, 1e8, 1e9, 100},       {14, 4, 4e8, 4e9, 130},
    {15, 4, 8e8, 8e9, 170},       {16, 4, 2e9, 2e10, 210},
    {17, 4, 4e9, 4e10, 250},      {18, 4, 1e10, 1e11, 290},
    {19, 4, 2e10, 2e11, 330},     {20, 4, 4e10, 4e11, 370},
    {21, 4, 8e10, 8e11, 410},     {22, 4, 2e11, 2e12, 450},
    {23, 1, 3e11, 3e12, 500},     {23, 4, 1.2e12, 1.2e13, 650},
    {24, 4, 1e13, 1e14, 850},     {25, 3, 1.5e14, 1.5e15, 1100},
    {25, 4, 2e14, 2e15, 1200},    {26, 1, 1e15, 1e16, 1500},
    {27, 1, 5e15, 5e16, 2000},    {27, 2, 1e16, 1e17, 2500},
    {30, 2, 1.5e17, 1.5e18, 12000}, {34, 2, 2e18, 2e19, 80000},
    {36, 1, 5e18, 5e19, 150000},  {36, 2, 1e19, 1e20, 200000},
    {37, 1, 5e19, 5e20, 300000},  {44, 1, 1e22, 1e23, 1000000},
    {51, 1, 3e24, 3e25, 70000000}, {56, 1, 1e27, 1e28, 2000000000},
};

TEST(ThingStats, GeneratedRowsMatchTheSpelledRows) {
  for (const auto& r : kSpelled) {
    SCOPED_TRACE(testing::Message() << "thing " << r.thing << " level " << r.level);
    auto row = Setting::Row(r.thing, r.level);
    // Ends the test when the row is absent, before the lines below dereference an empty optional.
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->maxHp, r.maxHp);
    EXPECT_EQ(row->reward, r.reward);
    EXPECT_EQ(row->damage, r.damage);
  }
}

TEST(ThingStats, LevelsOutsideTheTableHaveNoRow) {
  struct Case {
    int thing, level;
  };
  // The pairs lie just past an edge: thing 1 stops at level 10, thing 5 at 4, thing 36 at 2,
  // things 26 and 41 at 1. Things 0 and 57 lie outside 1 to 56.
  for (auto c : {Case{1, 0}, Case{1, -1}, Case{1, 11}, Case{5, 5}, Case{26, 2}, Case{36, 3},
                 Case{41, 2}, Case{56, 0}, Case{0, 1}, Case{57, 1}}) {
    SCOPED_TRACE(testing::Message() << "thing " << c.thing << " level " << c.level);
    EXPECT_FALSE(Setting::Row(c.thing, c.level).has_value());
  }
}

TEST(ThingStats, EveryRowPaysTenTimesItsHpAndFitsItsKeys) {
  for (int n = 1; n <= 56; ++n)
    for (int l = 1; l <= Setting::Levels(n); ++l) {
      auto row = Setting::Row(n, l);
      ASSERT_TRUE(row);
      // The doubles are compared exactly, so a large reward must be the very value that maxHp * 10
      // rounds to.
      EXPECT_EQ(row->reward, row->maxHp * 10) << n << " " << l;
      if (n <= 13) {
        EXPECT_LE(row->reward, 2147483647.0) << n;  // earth keys are 32-bit
      }
    }
}

}  // namespace
}  // namespace tb
