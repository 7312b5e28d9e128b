#pragma once
// The challenge's stages as data. Stage N (1..56) is fought on thing N, its stage thing;
// stage 57 means every challenge is won and has no row: the operations that choose a stage
// thing send it to the god group's last thing or to none (modes/ChallangeManangerStage.cpp).
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "state/Things.h"

namespace tb {

inline constexpr int kLastStage = 57;  // all 56 challenges won

// One amount for each stage 1..57 (the gold bar's maximum HP, the gem exchange's gold), and the
// amount of `stage`; none for a stage outside 1..57.
using StageAmounts = std::array<double, kLastStage>;
constexpr std::optional<double> AmountAtStage(const StageAmounts& table, int stage) {
  if (stage < 1 || stage > kLastStage) return std::nullopt;
  return table[static_cast<std::size_t>(stage - 1)];
}

// How a challenge break on the stage thing is settled, by the thing's level.
enum class StageClear : std::uint8_t {
  FromLevel,  // below `clearLevel` a counted break, from it on the clear
  AtLevel,    // exactly `clearLevel` clears; any other level does nothing
  Always,     // every break clears
};

struct StageRow {
  int stage;  // = its stage thing's number
  StageClear clear;
  int clearLevel;  // with FromLevel: the breaks needed from level 1; 0 with Always
  // The stage thing's load: its level and its first-level stats.
  int level;
  int handDamage;
  double maxHp;
  double reward;
  // The break steps, added by each counted break (the reward step from the new level 3 on);
  // a row without them (all zero) only raises the level.
  double stepMaxHp;
  int stepDamage;
  double stepReward;
  double clearStep;  // added to the reward by the clearing break; 0: none
  // The stage name in English where it differs from the catalogue's; empty elsewhere.
  std::string_view english;
};

using SC = StageClear;
// clang-format off
inline constexpr std::array<StageRow, kThingCount> kStages{{
  // stage, clear, clear level, level, hand damage, max HP, reward, step: max HP, hand damage, reward, clear step
  {1, SC::FromLevel, 10, 1, 1, 10, 100, 10, 1, 100, 100, {}},                                      // Chopstick
  {2, SC::FromLevel, 10, 1, 10, 100, 1e3, 100, 1, 1e3, 1e3, {}},                                    // Lumber
  {3, SC::FromLevel, 10, 1, 20, 200, 2e3, 200, 1, 2e3, 2e3, {}},                                    // Bamboo
  {4, SC::FromLevel, 10, 1, 30, 300, 3e3, 300, 1, 3e3, 3e3, {}},                                    // Tile
  {5, SC::FromLevel, 4, 1, 40, 1e3, 1e4, 1e3, 1, 1e4, 1e4, {}},                                     // Brick
  {6, SC::FromLevel, 7, 1, 45, 2e3, 2e4, 2e3, 1, 2e4, 2e4, {}},                                     // Marble
  {7, SC::FromLevel, 3, 1, 55, 7e3, 7e4, 7e3, 1, 7e4, 7e4, {}},                                     // Granite
  {8, SC::FromLevel, 4, 1, 60, 2e4, 2e5, 2e4, 1, 2e5, 2e5, {}},                                     // Steel
  {9, SC::FromLevel, 4, 1, 65, 7e4, 7e5, 7e4, 1, 7e5, 7e5, {}},                                     // Alloy
  {10, SC::FromLevel, 2, 1, 70, 2.5e5, 2.5e6, 2.5e5, 1, 2.5e6, 2.5e6, {}},                          // Diamond
  {11, SC::FromLevel, 10, 1, 75, 4e5, 4e6, 4e5, 1, 4e6, 4e6, {}},                                   // Titanium
  {12, SC::FromLevel, 5, 1, 85, 2e6, 2e7, 2e6, 1, 2e7, 2e7, {}},                                    // ChromSteel
  {13, SC::FromLevel, 2, 1, 90, 1.5e7, 1.5e8, 1.5e7, 1, 1.5e8, 1.5e8, {}},                          // Enemitanium
  {14, SC::FromLevel, 4, 1, 100, 1e8, 1e9, 1e8, 10, 1e9, 1e9, {}},                                  // UniThing01
  {15, SC::FromLevel, 4, 1, 140, 2e8, 2e9, 2e8, 10, 2e9, 2e9, {}},
  {16, SC::FromLevel, 4, 1, 180, 5e8, 5e9, 5e8, 10, 5e9, 5e9, {}},
  {17, SC::FromLevel, 4, 1, 220, 1e9, 1e10, 1e9, 10, 1e10, 1e10, {}},
  {18, SC::FromLevel, 4, 1, 260, 2.5e9, 2.5e10, 2.5e9, 10, 2.5e10, 2.5e10, {}},
  {19, SC::FromLevel, 4, 1, 300, 5e9, 5e10, 5e9, 10, 5e10, 5e10, {}},
  {20, SC::FromLevel, 4, 1, 340, 1e10, 1e11, 1e10, 10, 1e11, 1e11, {}},
  {21, SC::FromLevel, 4, 1, 380, 2e10, 2e11, 2e10, 10, 2e11, 2e11, {}},
  {22, SC::FromLevel, 4, 1, 420, 5e10, 5e11, 5e10, 10, 5e11, 5e11, {}},
  {23, SC::FromLevel, 4, 1, 500, 3e11, 3e12, 3e11, 50, 3e12, 3e12, {}},                             // UniThing10
  {24, SC::FromLevel, 4, 1, 700, 2.5e12, 2.5e13, 2.5e12, 50, 2.5e13, 2.5e13, {}},
  {25, SC::FromLevel, 4, 1, 900, 5e13, 5e14, 5e13, 100, 5e14, 5e14, {}},
  {26, SC::AtLevel, 1, 1, 1500, 1e15, 1e16, 0, 0, 0, 1e15, {}},                                     // UniThing13
  // God things 01-10 load at level 2 and clear there; 11-30 clear at any level.
  {27, SC::AtLevel, 2, 2, 2000, 1e16, 1e17, 0, 0, 0, 0, {}},                                        // GodThing01
  {28, SC::AtLevel, 2, 2, 3000, 3e16, 3e17, 0, 0, 0, 0, {}},
  {29, SC::AtLevel, 2, 2, 5000, 8e16, 8e17, 0, 0, 0, 0, {}},
  {30, SC::AtLevel, 2, 2, 9000, 1.5e17, 1.5e18, 0, 0, 0, 0, {}},
  {31, SC::AtLevel, 2, 2, 15000, 3e17, 3e18, 0, 0, 0, 0, {}},
  {32, SC::AtLevel, 2, 2, 25000, 6e17, 6e18, 0, 0, 0, 0, {}},
  {33, SC::AtLevel, 2, 2, 40000, 1e18, 1e19, 0, 0, 0, 0, "Two Lungs God's Shaver"},                // GodThing07
  {34, SC::AtLevel, 2, 2, 60000, 2e18, 2e19, 0, 0, 0, 0, {}},
  {35, SC::AtLevel, 2, 2, 100000, 4e18, 4e19, 0, 0, 0, 0, {}},
  {36, SC::AtLevel, 2, 2, 150000, 1e19, 1e20, 0, 0, 0, 0, {}},                                      // GodThing10
  {37, SC::Always, 0, 2, 300000, 5e19, 5e20, 0, 0, 0, 0, {}},                                       // GodThing11
  {38, SC::Always, 0, 2, 400000, 1e20, 1e21, 0, 0, 0, 0, {}},
  {39, SC::Always, 0, 2, 500000, 3e20, 3e21, 0, 0, 0, 0, {}},
  {40, SC::Always, 0, 2, 600000, 5e20, 5e21, 0, 0, 0, 0, {}},
  {41, SC::Always, 0, 2, 700000, 1e21, 1e22, 0, 0, 0, 0, {}},
  {42, SC::Always, 0, 2, 800000, 3e21, 3e22, 0, 0, 0, 0, {}},
  {43, SC::Always, 0, 2, 900000, 5e21, 5e22, 0, 0, 0, 0, {}},
  {44, SC::Always, 0, 2, 1000000, 1e22, 1e23, 0, 0, 0, 0, {}},
  {45, SC::Always, 0, 2, 2000000, 5e22, 5e23, 0, 0, 0, 0, {}},
  {46, SC::Always, 0, 2, 5000000, 1e23, 1e24, 0, 0, 0, 0, {}},
  {47, SC::Always, 0, 2, 7000000, 2e23, 2e24, 0, 0, 0, 0, {}},
  {48, SC::Always, 0, 2, 10000000, 5e23, 5e24, 0, 0, 0, 0, {}},
  {49, SC::Always, 0, 2, 20000000, 7e23, 7e24, 0, 0, 0, 0, {}},
  {50, SC::Always, 0, 2, 50000000, 1e24, 1e25, 0, 0, 0, 0, {}},
  {51, SC::Always, 0, 2, 70000000, 3e24, 3e25, 0, 0, 0, 0, {}},
  {52, SC::Always, 0, 2, 100000000, 5e24, 5e25, 0, 0, 0, 0, {}},
  {53, SC::Always, 0, 2, 300000000, 1e25, 1e26, 0, 0, 0, 0, {}},
  {54, SC::Always, 0, 2, 500000000, 5e25, 5e26, 0, 0, 0, 0, {}},
  {55, SC::Always, 0, 2, 1000000000, 1e26, 1e27, 0, 0, 0, 0, {}},
  {56, SC::Always, 0, 2, 2000000000, 1e27, 1e28, 0, 0, 0, 0, {}},                                   // GodThing30
}};
// clang-format on

// The row of stage `stage` (1..56), whose stage thing is thing `stage`.
constexpr const StageRow& StageOf(int stage) { return kStages[static_cast<std::size_t>(stage - 1)]; }

// What a break during a challenge does, by the selected thing (1..56) and its level: a counted
// break (`DestroyThing`), the stage cleared (`ClearStage`), or nothing.
enum class StageBreak { None, Count, Clear };
constexpr StageBreak StageBreakFor(int thing, int level) {
  if (thing < 1 || thing > kThingCount) return StageBreak::None;
  const StageRow& row = StageOf(thing);
  switch (row.clear) {
    case StageClear::FromLevel: return level >= row.clearLevel ? StageBreak::Clear : StageBreak::Count;
    case StageClear::AtLevel: return level == row.clearLevel ? StageBreak::Clear : StageBreak::None;
    case StageClear::Always: return StageBreak::Clear;
  }
  return StageBreak::None;
}

// The stage thing's name as the stage texts write it: the catalogue's name, but for the
// stage's own English spelling where it has one. `language` is `LanguageSetting`: 1 Korean,
// 2 English; any other value, or a number that is not a thing, gives an empty name.
constexpr std::string_view StageThingName(int thing, int language) {
  if (thing < 1 || thing > kThingCount) return {};
  if (language == 1) return kThings[static_cast<std::size_t>(thing)].korean;
  if (language != 2) return {};
  std::string_view own = StageOf(thing).english;
  return own.empty() ? kThings[static_cast<std::size_t>(thing)].english : own;
}

}  // namespace tb
