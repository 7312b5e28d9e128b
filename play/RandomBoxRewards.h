#pragma once
// The random box's rewards: each box is named after the thing that dropped it (the thing's
// Korean name from the thing table, whatever the language), and the name picks the box's gold
// draw and gems. Also the reward panel's amount texts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Random.h"
#include "state/Things.h"

namespace tb {

struct RandomBoxRow {
  double goldLo;  // the gold draw's range, before the 1..10 multiplier
  double goldHi;
  std::int32_t gems;
};

// One row per catalogue thing, row n for thing n (index n - 1).
extern const std::array<RandomBoxRow, kThingCount> kRandomBoxRows;

// The box name of row 1..56: the Korean name of thing n.
std::string_view RandomBoxName(int row);

// The row (1..56) whose name equals `name` exactly, the first in table order; 0 for none.
int RandomBoxRowOf(std::string_view name);

// One gold draw of row 1..56: the base amount first, then the multiplier from 1 to 10
// (`random.Range(1, 11)`). Rows 1..16 draw a whole base from lo up to hi (excluded), rows
// 17..56 a single-precision base from lo to hi (both included, the bounds taken in single
// precision, so 5e10 is 49,999,998,976).
double RollRandomBoxGold(int row, pf::Random& random);
// The gold of a whole-number row (1..16) from its draws: base x times as whole numbers, in
// 32-bit arithmetic for rows 1..12 and 64-bit for rows 13..16.
double RandomBoxWholeGold(int row, std::int32_t base, std::int32_t times);
// The gold of a fractional row (17..56) from its draws: rows 17..32 cut the base to a 64-bit
// whole number (checked) and multiply as 64-bit whole numbers; rows 33..56 multiply in double
// precision. Over the table's ranges none of these products leaves its width; the wrapping
// helpers keep any other input defined.
double RandomBoxFloatGold(int row, float base, std::int32_t times);

// The panel's gem line: Korean "<gems>개", English "x <gems>" (gems as "{0:#,###0}").
// `languageSetting` 1 Korean, 2 English; any other value: nullopt (nothing is written).
std::optional<std::string> RandomBoxGemText(std::int32_t gems, int languageSetting);
// The panel's gold line: the gold as unit-group text with the panel's display format.
std::optional<std::string> RandomBoxGoldText(double gold, int languageSetting);

}  // namespace tb
