#include "play/RandomBoxRewards.h"

#include "play/UnitGroupText.h"
#include "state/IntMath.h"

namespace tb {

// Gold lo and hi before the multiplier, and the gems, row n for thing n.
constinit const std::array<RandomBoxRow, kThingCount> kRandomBoxRows{{
    {100, 1000, 2},  // 1 Chopstick
    {1000, 10000, 2},  // 2 Lumber
    {2000, 20000, 2},  // 3 Bamboo
    {3000, 30000, 3},  // 4 Tile
    {10000, 40000, 3},  // 5 Brick
    {20000, 140000, 3},  // 6 Marble
    {70000, 210000, 4},  // 7 Granite
    {200000, 800000, 4},  // 8 Steel
    {700000, 2800000, 4},  // 9 Alloy
    {2500000, 5000000, 5},  // 10 Diamond
    {4000000, 40000000, 5},  // 11 Titanium
    {20000000, 100000000, 5},  // 12 ChromSteel
    {150000000, 300000000, 5},  // 13 Enemitanium
    {100000000, 400000000, 5},  // 14 UniThing01
    {200000000, 800000000, 5},  // 15 UniThing02
    {500000000, 2000000000, 5},  // 16 UniThing03
    {1e9, 4e9, 5},  // 17 UniThing04
    {2.5e9, 1e10, 5},  // 18 UniThing05
    {5e9, 2e10, 5},  // 19 UniThing06
    {1e10, 4e10, 5},  // 20 UniThing07
    {2e10, 8e10, 5},  // 21 UniThing08
    {5e10, 2e11, 5},  // 22 UniThing09
    {3e11, 1.2e12, 5},  // 23 UniThing10
    {2.5e12, 1e13, 5},  // 24 UniThing11
    {5e13, 2e14, 5},  // 25 UniThing12
    {2.5e14, 1e15, 5},  // 26 UniThing13
    {5e15, 1e16, 5},  // 27 GodThing01
    {2e16, 3e16, 5},  // 28 GodThing02
    {5e16, 8e16, 5},  // 29 GodThing03
    {1e17, 1.5e17, 5},  // 30 GodThing04
    {2e17, 3e17, 5},  // 31 GodThing05
    {4e17, 6e17, 5},  // 32 GodThing06
    {7e17, 1e18, 5},  // 33 GodThing07
    {1.5e18, 2e18, 5},  // 34 GodThing08
    {3e18, 4e18, 5},  // 35 GodThing09
    {5e18, 1e19, 5},  // 36 GodThing10
    {5e19, 1e20, 6},  // 37 GodThing11
    {1e20, 2e20, 6},  // 38 GodThing12
    {3e20, 6e20, 7},  // 39 GodThing13
    {5e20, 1e21, 7},  // 40 GodThing14
    {1e21, 2e21, 8},  // 41 GodThing15
    {3e21, 6e21, 8},  // 42 GodThing16
    {5e21, 1e22, 9},  // 43 GodThing17
    {1e22, 2e22, 9},  // 44 GodThing18
    {5e22, 7e22, 10},  // 45 GodThing19
    {1e23, 2e23, 15},  // 46 GodThing20
    {3e23, 6e23, 20},  // 47 GodThing21
    {5e23, 1e24, 25},  // 48 GodThing22
    {1e24, 2e24, 30},  // 49 GodThing23
    {3e24, 6e24, 35},  // 50 GodThing24
    {5e24, 1e25, 40},  // 51 GodThing25
    {1e25, 2e25, 45},  // 52 GodThing26
    {3e25, 6e25, 50},  // 53 GodThing27
    {5e25, 1e26, 55},  // 54 GodThing28
    {1e26, 2e26, 60},  // 55 GodThing29
    {3e26, 6e26, 65},  // 56 GodThing30
}};

std::string_view RandomBoxName(int row) { return kThings.at(static_cast<std::size_t>(row)).korean; }

int RandomBoxRowOf(std::string_view name) {
  for (int row = 1; row <= kThingCount; ++row)
    if (RandomBoxName(row) == name) return row;
  return 0;
}

double RollRandomBoxGold(int row, pf::Random& random) {
  const RandomBoxRow& r = kRandomBoxRows.at(static_cast<std::size_t>(row - 1));
  if (row <= 16) {
    // Whole-number rows: lo and hi are whole and below 2^31.
    std::int32_t base = random.Range(static_cast<std::int32_t>(r.goldLo),
                                     static_cast<std::int32_t>(r.goldHi));
    return RandomBoxWholeGold(row, base, random.Range(1, 11));
  }
  float base = random.Range(static_cast<float>(r.goldLo), static_cast<float>(r.goldHi));
  return RandomBoxFloatGold(row, base, random.Range(1, 11));
}

double RandomBoxWholeGold(int row, std::int32_t base, std::int32_t times) {
  if (row <= 12) return MulWrap(base, times);
  return static_cast<double>(MulWrap64(base, times));
}

double RandomBoxFloatGold(int row, float base, std::int32_t times) {
  if (row <= 32) return static_cast<double>(MulWrap64(TruncateToInt64(base), times));
  return static_cast<double>(base) * times;
}

std::optional<std::string> RandomBoxGemText(std::int32_t gems, int languageSetting) {
  if (languageSetting == 1) return WholeNumberText(gems) + "개";
  if (languageSetting == 2) return "x " + WholeNumberText(gems);
  return std::nullopt;
}

std::optional<std::string> RandomBoxGoldText(double gold, int languageSetting) {
  const UnitGroupFormat* format = kRandomBoxGoldTextFormat.ForLanguage(languageSetting);
  if (!format) return std::nullopt;
  return FormatUnitGroups(gold, *format);
}

}  // namespace tb
