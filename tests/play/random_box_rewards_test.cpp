// The random box's reward table: box names, the gold draws row by row at their bounds, and
// the reward panel's amount texts.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>

#include "platform/Random.h"
#include "play/RandomBoxRewards.h"

namespace tb {
namespace {

TEST(RandomBoxRewards, NamesAreUniqueAndFoundExactly) {
  std::set<std::string_view> names;
  for (int row = 1; row <= kThingCount; ++row) {
    names.insert(RandomBoxName(row));
    EXPECT_EQ(RandomBoxRowOf(RandomBoxName(row)), row);
  }
  EXPECT_EQ(names.size(), 56u);
  EXPECT_EQ(RandomBoxRowOf("나무젓가락"), 1);
  EXPECT_EQ(RandomBoxRowOf("에네미타늄"), 13);
  EXPECT_EQ(RandomBoxRowOf("블랙홀"), 26);
  EXPECT_EQ(RandomBoxRowOf("바둑신 2세의 돌"), 32);
  EXPECT_EQ(RandomBoxRowOf("Nomvard의 물건"), 22);
  EXPECT_EQ(RandomBoxRowOf("Zelkovind"), 56);
  for (const char* other : {"", "나무젓가락 ", "zelkovind", "Wooden Chopstick", "블랙"})
    EXPECT_EQ(RandomBoxRowOf(other), 0) << other;
}

TEST(RandomBoxRewards, WholeRowsAtTheirBounds) {
  struct Case {
    int row;
    std::int32_t base;
    std::int32_t times;
    double gold;
  } cases[] = {
      {1, 100, 1, 100},                           // the chopstick's least
      {1, 999, 10, 9990},                         // and its most
      {12, 99999999, 10, 999999990},              // the largest 32-bit row stays in range
      {13, 150000000, 1, 150000000},              // the first 64-bit row
      {13, 299999999, 10, 2999999990},            // past 2^31, exact in 64 bits
      {16, 1999999999, 10, 19999999990},          // the largest whole row
      {16, 500000000, 1, 500000000},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RandomBoxWholeGold(c.row, c.base, c.times), c.gold) << c.row << " " << c.base;
  // Out of the table's ranges a 32-bit row wraps as 32-bit arithmetic does, without UB.
  EXPECT_EQ(RandomBoxWholeGold(1, INT_MAX, 2), -2);
}

TEST(RandomBoxRewards, FractionalRowsAtTheirBounds) {
  struct Case {
    int row;
    float base;
    std::int32_t times;
    double gold;
  } cases[] = {
      {17, 1e9f, 1, 1e9},
      {17, 4e9f, 10, 4e10},
      // Bounds taken in single precision: 5e10 is 49,999,998,976.
      {22, 5e10f, 1, 49999998976.0},
      {22, 5e10f, 10, 499999989760.0},
      // Cut to a whole number first: the float's fraction is dropped before the multiplier.
      {17, 1000000064.0f, 3, 3000000192.0},
      {32, 6e17f, 10, static_cast<double>(static_cast<std::int64_t>(6e17f) * 10)},
      {32, 4e17f, 1, static_cast<double>(static_cast<std::int64_t>(4e17f))},
      // Double rows multiply the single-precision base in double precision.
      {33, 7e17f, 1, static_cast<double>(7e17f)},
      {36, 1e19f, 10, static_cast<double>(1e19f) * 10},  // beyond 64 bits, fine in double
      {56, 6e26f, 10, static_cast<double>(6e26f) * 10},
      {56, 3e26f, 1, static_cast<double>(3e26f)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RandomBoxFloatGold(c.row, c.base, c.times), c.gold) << c.row << " " << c.base;
  // A base no 64-bit row could hold is cut by the checked conversion, never UB.
  EXPECT_EQ(RandomBoxFloatGold(32, 1e30f, 1), static_cast<double>(INT64_MAX));
  EXPECT_EQ(RandomBoxFloatGold(20, 1e30f, 2), -2.0);
}

TEST(RandomBoxRewards, RollsStayInTheirRows) {
  pf::Random random(11);
  struct Case {
    int row;
    double least;
    double most;
    bool whole;
  } cases[] = {
      {1, 100, 9990, true},  // a whole number from 100 to 999 times 1 to 10
      {12, 20000000, 999999990, true},
      {16, 500000000, 19999999990.0, true},
      {22, 49999998976.0, 2e12, true},
      {32, 4e17, 6e18, true},
      {56, 3e26, 6e27, false},
  };
  for (const Case& c : cases) {
    double least = 1e300, most = 0;
    for (int i = 0; i < 4000; ++i) {
      double gold = RollRandomBoxGold(c.row, random);
      if (c.whole) {
        ASSERT_EQ(gold, static_cast<double>(static_cast<std::int64_t>(gold)));
      }
      least = std::min(least, gold);
      most = std::max(most, gold);
    }
    EXPECT_GE(least, c.least * 0.9999999) << c.row;
    EXPECT_LE(most, c.most * 1.0000001) << c.row;
    // The multiplier reaches 10: the largest draws are well above the range's top.
    EXPECT_GT(most, c.most * 0.8) << c.row;
    EXPECT_LT(least, c.least * 2) << c.row;
  }
}

TEST(RandomBoxRewards, PanelTexts) {
  struct Case {
    double gold;
    int language;
    const char* text;
  } cases[] = {
      {100002345, 1, "1억 2,345원"},
      {160000000, 1, "1억 60,000,000원"},
      {9990, 1, "9,990원"},
      {2500000000, 2, "2B 500M 0"},
      {3000007250000, 2, "3T 0B 7M 250,000"},
      {1600000, 2, "1M 600,000"},
      {999999, 2, "999,999"},
  };
  for (const Case& c : cases) EXPECT_EQ(RandomBoxGoldText(c.gold, c.language), c.text) << c.gold;
  // From 10^15 the English text ends in "M" with no tail.
  std::string big = RandomBoxGoldText(1.234e15, 2).value();
  EXPECT_EQ(big.back(), 'M') << big;

  EXPECT_EQ(RandomBoxGemText(65, 1), "65개");
  EXPECT_EQ(RandomBoxGemText(65, 2), "x 65");
  EXPECT_EQ(RandomBoxGemText(1234, 2), "x 1,234");
  for (int language : {0, 3, -1}) {
    EXPECT_EQ(RandomBoxGemText(2, language), std::nullopt);
    EXPECT_EQ(RandomBoxGoldText(100, language), std::nullopt);
  }
}

}  // namespace
}  // namespace tb
