#pragma once
// Number texts of the game: the whole-number format "{0:#,###0}" and the unit-group number
// text, which writes a large amount as groups with unit words (Korean 만 억 조 경 해 자 양 for
// 10^4 .. 10^28, English M B T for 10^6, 10^9, 10^12). Every display that writes a large
// amount calls FormatUnitGroups with a UnitGroupFormat of its own, one per language; the
// displays of the play screen are declared at the bottom.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tb {

// "{0:#,###0}": the nearest whole number, halves away from zero, digits grouped by three with
// commas, at least one digit, "-" before a negative value. A double keeps 15 significant
// digits and a float 7; the digits below those are written as 0. Whole numbers of 32 or 64
// bits are written exactly. Infinities read "Infinity" / "-Infinity", NaN reads "NaN".
std::string WholeNumberText(double value);
std::string WholeNumberText(float value);
std::string WholeNumberText(std::int64_t value);
std::string WholeNumberText(std::int32_t value);
// The fixed formats "0" (`decimals` 0) and "0.0" (1) of a float: its 7 significant digits,
// then the nearest value with that many decimals, halves away from zero; no group separators;
// "-" only before a value that is not written as zero.
std::string FixedPointText(float value, int decimals);
// "plain": a number's ordinary text, without group separators. Whole numbers of 32 and 64 bits
// as their digits. A float with a whole value as the digits of its whole-number text (7
// significant digits, zeros below them: "100", "10000000", "123456800"); any other finite float
// in the general form of 7 significant digits ("1.1", "0.25", "1E-05"); infinities and NaN as
// the whole-number text writes them ("Infinity", "-Infinity", "NaN").
std::string PlainNumberText(float value);
std::string PlainNumberText(std::int64_t value);
std::string PlainNumberText(std::int32_t value);

enum class UnitLanguage { Korean, English };
enum class LastPiece { Nearest, Cut };

// One size range of a display: amounts from 10^lowerPower up to the next tier's bound.
struct UnitGroupTier {
  int lowerPower;                 // the tier starts at 10^lowerPower
  std::array<int, 4> unitPowers;  // the group units, largest first (powers of ten)
  int unitCount;                  // how many of unitPowers are used (1 .. 4)
  bool showTail;                  // after the last group: the rest below it, in full
  LastPiece lastPiece;            // how the last piece (tail, else last group) is made whole
  bool wide = false;              // a float amount is computed in double with exact units
};

// The settings of one display in one language.
struct UnitGroupFormat {
  UnitLanguage language;
  std::string_view prefix;         // before the number
  std::string_view plainSuffix;    // after the plain form
  std::string_view closingSuffix;  // directly after the last piece of a grouped form
  std::span<const UnitGroupTier> tiers;  // ascending; below the first: the plain form
  bool dropZeroRemainder;  // a rest of exactly 0 below the leading unit writes one group
  // The groups are cut from the digits of the amount's whole-number text ("{0:#,###0}", 15
  // significant digits, 7 for a float) instead of by division, so an amount that no double
  // holds exactly (1e23 is 99999999999999991611392) groups as the number it is written as.
  bool decimal = false;
};

// The unit word of 10^power in a language; empty where the language has no such unit.
std::string_view UnitWord(UnitLanguage language, int power);

// The amount under the display's settings. A float amount compares, divides and takes rests
// in single precision with single-precision units (except in a wide tier); a double amount
// in double. Groups are never held in a fixed-width integer: the leading group grows with the
// amount. A negative amount is below every tier and takes the plain form, and so does an
// infinite or NaN amount.
std::string FormatUnitGroups(double amount, const UnitGroupFormat& format);
std::string FormatUnitGroups(float amount, const UnitGroupFormat& format);

// A display's two formats.
struct UnitGroupDisplay {
  const UnitGroupFormat& korean;
  const UnitGroupFormat& english;
  // LanguageSetting 1 takes the Korean format, 2 the English one; any other value: null (the
  // writer then writes nothing).
  const UnitGroupFormat* ForLanguage(int languageSetting) const {
    if (languageSetting == 1) return &korean;
    if (languageSetting == 2) return &english;
    return nullptr;
  }
};

// The displays of the play screen.
extern const UnitGroupDisplay kGoldTextFormat;    // gold counter
// Thing-HP text: the maximum after the slash; its prefix is "/", the writer puts the HP bar's
// value in front. Single precision.
extern const UnitGroupDisplay kThingHpTextFormat;
extern const UnitGroupDisplay kDamageTextFormat;  // floating damage text
// Floating reward text, one per amount it shows: the break reward `reward`, the gold-bar
// reward `goldBarReward` and the gold-bar touch reward `goldBarTouchReward`.
extern const UnitGroupDisplay kBreakRewardTextFormat;
extern const UnitGroupDisplay kGoldBarRewardTextFormat;
extern const UnitGroupDisplay kTouchRewardTextFormat;
extern const UnitGroupDisplay kRandomBoxGoldTextFormat;  // random box reward panel, gold

}  // namespace tb
