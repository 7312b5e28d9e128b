#include "play/UnitGroupText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "state/NumberText.h"

namespace tb {

namespace {

// Digits (no sign, no leading zeros, or "0") grouped by three with commas.
std::string Grouped(std::string_view digits, bool negative) {
  std::string out;
  out.reserve(digits.size() + digits.size() / 3 + 1);
  if (negative && digits != "0") out.push_back('-');
  std::size_t lead = digits.size() % 3;
  if (lead == 0) lead = 3;
  out.append(digits.substr(0, lead));
  for (std::size_t i = lead; i < digits.size(); i += 3) {
    out.push_back(',');
    out.append(digits.substr(i, 3));
  }
  return out;
}

std::string UnsignedDigits(std::uint64_t magnitude) {
  char buf[24];
  char* end = buf + sizeof buf;
  char* p = end;
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  return std::string(p, static_cast<std::size_t>(end - p));
}

std::string UnsignedText(std::uint64_t magnitude, bool negative) {
  return Grouped(UnsignedDigits(magnitude), negative);
}

// Whether the exact decimal value of `a` rounds up at `digits` significant digits, halves away
// from zero. `shown` holds at least digits+6 correctly rounded significant digits of `a`.
bool RoundsUpAt(double a, int digits, const char* shown) {
  // Six more digits decide unless they read exactly 500000, which may be a rounded-up
  // 4999995... as well as a true half; then the full expansion (a double has at most 767
  // significant digits) settles it.
  if (std::strncmp(shown + digits, "500000", 6) != 0) return shown[digits] >= '5';
  char full[820];
  std::snprintf(full, sizeof full, "%.800e", a);
  std::string exact;
  for (const char* p = full; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') exact.push_back(*p);
  return exact[static_cast<std::size_t>(digits)] >= '5';
}

// Adds one to a string of decimal digits, growing it by a leading 1 when every digit was 9.
void IncrementDigits(std::string& digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i == 0)
    digits.insert(digits.begin(), '1');
  else
    ++digits[i - 1];
}

// The first `precision` significant digits of a finite, nonzero |value|, rounded halves away
// from zero; the value then is 0.<digits> x 10^(`exponent` + 1).
std::string KeptDigits(double a, int precision, int& exponent) {
  // Significant digits and the decimal exponent of the value, exactly rounded by printf.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision + 5, a);
  std::string shown;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') shown.push_back(*p);
  exponent = std::atoi(p + 1);
  std::string kept = shown.substr(0, static_cast<std::size_t>(precision));
  if (RoundsUpAt(a, precision, shown.c_str())) {
    IncrementDigits(kept);
    if (kept.size() > static_cast<std::size_t>(precision)) {  // 99..9 became 100..0
      kept.pop_back();
      ++exponent;
    }
  }
  return kept;
}

// The digits of 0.<kept> x 10^(exponent + 1) with `decimals` digits after the point (the point
// not written), the next digit rounding halves away from zero; no leading zero but one before
// the point.
std::string FixedDigits(const std::string& kept, int exponent, int decimals) {
  const int intDigits = exponent + 1;
  std::string all = kept;
  std::size_t point = static_cast<std::size_t>(intDigits);
  if (intDigits <= 0) {
    all.insert(0, static_cast<std::size_t>(1 - intDigits), '0');
    point = 1;
  }
  const std::size_t cut = point + static_cast<std::size_t>(decimals);
  if (all.size() <= cut) all.append(cut + 1 - all.size(), '0');
  std::string digits = all.substr(0, cut);
  if (all[cut] >= '5') IncrementDigits(digits);
  std::size_t lead = 0;
  while (lead + static_cast<std::size_t>(decimals) + 1 < digits.size() && digits[lead] == '0') ++lead;
  return digits.substr(lead);
}

// The digits of a finite value of at least 0 kept to `precision` significant digits and made
// whole, halves away from zero.
std::string RoundedDigits(double a, int precision) {
  if (a == 0) return "0";
  int exponent = 0;
  std::string kept = KeptDigits(a, precision, exponent);
  return FixedDigits(kept, exponent, 0);
}

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

int DigitCount(std::uint64_t n) {
  int d = 1;
  while (n >= 10) {
    n /= 10;
    ++d;
  }
  return d;
}

// A value below 10^precision made whole without printing it: the kept digits reach into the
// fraction, so only a fraction just under one half can round up through them; that narrow
// band is left to RoundedDigits (returns false).
bool FastWhole(double a, int precision, double exactBelow, std::uint64_t& whole) {
  if (!(a < exactBelow)) return false;
  double integral = std::trunc(a);
  double fraction = a - integral;  // exact
  auto i = static_cast<std::uint64_t>(integral);
  if (fraction == 0) {
    whole = i;
    return true;
  }
  int fractionDigits = i == 0 ? precision : precision - DigitCount(i);
  if (fraction >= 0.5) {
    whole = i + 1;
    return true;
  }
  // Wider than the true band of 0.5 - 0.5 x 10^-fractionDigits, so never wrong.
  if (fractionDigits > 0 && fraction >= 0.5 - std::pow(10.0, -fractionDigits)) return false;
  whole = i;
  return true;
}

// The digits of the whole-number format of a finite value of at least 0.
std::string WholeDigits(double a, int precision, double exactBelow) {
  std::uint64_t whole = 0;
  if (FastWhole(a, precision, exactBelow, whole)) return UnsignedDigits(whole);
  return RoundedDigits(a, precision);
}

std::string WholeText(double value, int precision, double exactBelow) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  return Grouped(WholeDigits(std::fabs(value), precision, exactBelow), value < 0);
}

// Units as numbers of the amount's precision: the literals 1e12f and 1e16f are the nearest
// floats, not exact powers of ten.
template <class T>
T Unit(int power);
template <>
double Unit<double>(int power) {
  switch (power) {
    case 4: return 1e4;
    case 6: return 1e6;
    case 8: return 1e8;
    case 9: return 1e9;
    case 12: return 1e12;
    case 15: return 1e15;
    case 16: return 1e16;
    case 20: return 1e20;
    case 24: return 1e24;
    case 28: return 1e28;
  }
  return std::pow(10.0, power);
}
template <>
float Unit<float>(int power) {
  switch (power) {
    case 4: return 1e4f;
    case 6: return 1e6f;
    case 8: return 1e8f;
    case 9: return 1e9f;
    case 12: return 1e12f;
    case 15: return 1e15f;
    case 16: return 1e16f;
    case 20: return 1e20f;
    case 24: return 1e24f;
    case 28: return 1e28f;
  }
  return std::pow(10.0f, static_cast<float>(power));
}

std::string Whole(double v) { return WholeNumberText(v); }
std::string Whole(float v) { return WholeNumberText(v); }

void AppendGroup(std::string& out, const std::string& number, std::string_view word) {
  out += number;
  out += word;
}

// The grouped form of an amount of the tier (T is the precision of the arithmetic).
template <class T>
std::string GroupedForm(T amount, const UnitGroupTier& tier, const UnitGroupFormat& format) {
  std::string out(format.prefix);
  const int count = tier.unitCount;
  const T leading = Unit<T>(tier.unitPowers[0]);
  if (format.dropZeroRemainder && std::fmod(amount, leading) == T(0)) {
    AppendGroup(out, Whole(amount / leading), UnitWord(format.language, tier.unitPowers[0]));
    out += format.closingSuffix;
    return out;
  }
  for (int i = 0; i < count; ++i) {
    const T unit = Unit<T>(tier.unitPowers[static_cast<std::size_t>(i)]);
    T value = i == 0 ? amount / unit
                     : std::fmod(amount, Unit<T>(tier.unitPowers[static_cast<std::size_t>(i - 1)])) / unit;
    bool lastPiece = i == count - 1 && !tier.showTail;
    if (!lastPiece || tier.lastPiece == LastPiece::Cut) value = std::trunc(value);
    if (i > 0) out += ' ';
    AppendGroup(out, Whole(value), UnitWord(format.language, tier.unitPowers[static_cast<std::size_t>(i)]));
  }
  if (tier.showTail) {
    T tail = std::fmod(amount, Unit<T>(tier.unitPowers[static_cast<std::size_t>(count - 1)]));
    if (tier.lastPiece == LastPiece::Cut) tail = std::trunc(tail);
    out += ' ';
    out += Whole(tail);
  }
  out += format.closingSuffix;
  return out;
}

// ---- Groups cut from the digits of the whole amount ----

// The whole amount's digits from 10^lo up to below 10^hi (no bound while hi < 0), as the
// digits of a number: no leading zeros, "0" when all are zero.
std::string DigitsBetween(std::string_view digits, int lo, int hi) {
  const int n = static_cast<int>(digits.size());
  const int begin = hi < 0 ? 0 : std::max(0, n - hi);
  const int end = n - lo;
  if (end <= begin) return "0";
  std::string_view piece =
      digits.substr(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
  const std::size_t first = piece.find_first_not_of('0');
  return first == std::string_view::npos ? "0" : std::string(piece.substr(first));
}

// Whether the digit at 10^(power - 1) makes the piece above it nearest one more.
bool RoundsUpBelow(std::string_view digits, int power) {
  const int i = static_cast<int>(digits.size()) - power;
  return power > 0 && i >= 0 && digits[static_cast<std::size_t>(i)] >= '5';
}

bool ZeroBelow(std::string_view digits, int power) {
  return DigitsBetween(digits, 0, power) == "0";
}

// The grouped form of the whole amount's digits: the pieces and the tail as the division of
// an exact amount would give them.
std::string DecimalGroupedForm(std::string_view digits, const UnitGroupTier& tier,
                               const UnitGroupFormat& format) {
  std::string out(format.prefix);
  const auto power = [&tier](int i) { return tier.unitPowers[static_cast<std::size_t>(i)]; };
  if (format.dropZeroRemainder && ZeroBelow(digits, power(0))) {
    AppendGroup(out, Grouped(DigitsBetween(digits, power(0), -1), false),
                UnitWord(format.language, power(0)));
    out += format.closingSuffix;
    return out;
  }
  const int count = tier.unitCount;
  for (int i = 0; i < count; ++i) {
    std::string piece = DigitsBetween(digits, power(i), i == 0 ? -1 : power(i - 1));
    const bool lastPiece = i == count - 1 && !tier.showTail;
    if (lastPiece && tier.lastPiece == LastPiece::Nearest && RoundsUpBelow(digits, power(i)))
      IncrementDigits(piece);
    if (i > 0) out += ' ';
    AppendGroup(out, Grouped(piece, false), UnitWord(format.language, power(i)));
  }
  if (tier.showTail) {
    out += ' ';
    out += Grouped(DigitsBetween(digits, 0, power(count - 1)), false);
  }
  out += format.closingSuffix;
  return out;
}

// The digits of a positive amount's whole-number text.
std::string DigitsOf(double a) { return WholeDigits(a, 15, 1e15); }
std::string DigitsOf(float a) { return WholeDigits(static_cast<double>(a), 7, 1e7); }

template <class T>
std::string Format(T amount, const UnitGroupFormat& format) {
  const UnitGroupTier* tier = nullptr;
  std::string digits;  // the whole amount's, for a format that cuts its groups from digits
  if (format.decimal && std::isfinite(amount) && amount > 0) {
    digits = DigitsOf(amount);
    for (const UnitGroupTier& t : format.tiers)
      if (digits != "0" && static_cast<int>(digits.size()) > t.lowerPower) tier = &t;
  } else if (!format.decimal && std::isfinite(amount)) {
    for (const UnitGroupTier& t : format.tiers)
      if (amount >= Unit<T>(t.lowerPower)) tier = &t;
  }
  if (tier && format.decimal) return DecimalGroupedForm(digits, *tier, format);
  if (!tier) {
    std::string out(format.prefix);
    out += Whole(amount);
    out += format.plainSuffix;
    return out;
  }
  if constexpr (std::is_same_v<T, float>)
    if (tier->wide) return GroupedForm<double>(static_cast<double>(amount), *tier, format);
  return GroupedForm<T>(amount, *tier, format);
}

}  // namespace

std::string WholeNumberText(double value) { return WholeText(value, 15, 1e15); }
std::string WholeNumberText(float value) { return WholeText(static_cast<double>(value), 7, 1e7); }

std::string FixedPointText(float value, int decimals) {
  const double a = std::fabs(static_cast<double>(value));
  if (!std::isfinite(a)) return NonFiniteText(value);
  decimals = std::max(decimals, 0);
  const auto places = static_cast<std::size_t>(decimals);
  std::string digits(places + 1, '0');
  if (a != 0) {
    int exponent = 0;
    const std::string kept = KeptDigits(a, 7, exponent);
    digits = FixedDigits(kept, exponent, decimals);
  }
  std::string out;
  if (value < 0 && digits.find_first_not_of('0') != std::string::npos) out.push_back('-');
  out.append(digits, 0, digits.size() - places);
  if (places > 0) {
    out.push_back('.');
    out.append(digits, digits.size() - places);
  }
  return out;
}

std::string PlainNumberText(float value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  if (value != std::trunc(value)) return FloatText(value);
  std::string digits = WholeNumberText(value);
  digits.erase(std::remove(digits.begin(), digits.end(), ','), digits.end());
  return digits;
}

std::string PlainNumberText(std::int64_t value) { return LongText(value); }
std::string PlainNumberText(std::int32_t value) { return LongText(value); }

std::string WholeNumberText(std::int64_t value) {
  std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return UnsignedText(magnitude, value < 0);
}

std::string WholeNumberText(std::int32_t value) { return WholeNumberText(static_cast<std::int64_t>(value)); }

std::string_view UnitWord(UnitLanguage language, int power) {
  if (language == UnitLanguage::Korean) {
    switch (power) {
      case 4: return "만";
      case 8: return "억";
      case 12: return "조";
      case 16: return "경";
      case 20: return "해";
      case 24: return "자";
      case 28: return "양";
    }
  } else {
    switch (power) {
      case 6: return "M";
      case 9: return "B";
      case 12: return "T";
    }
  }
  return {};
}

std::string FormatUnitGroups(double amount, const UnitGroupFormat& format) { return Format(amount, format); }
std::string FormatUnitGroups(float amount, const UnitGroupFormat& format) { return Format(amount, format); }

// ---- The displays of the play screen ----

namespace {

constexpr auto kNearest = LastPiece::Nearest;
constexpr auto kCut = LastPiece::Cut;
constexpr auto kKo = UnitLanguage::Korean;
constexpr auto kEn = UnitLanguage::English;

// Gold counter: every piece cut.
constexpr UnitGroupTier kGoldKoTiers[] = {
    {8, {8}, 1, true, kCut},
    {12, {12, 8, 4}, 3, false, kCut},
    {16, {16, 12, 8, 4}, 4, false, kCut},
    {20, {20, 16, 12, 8}, 4, false, kCut},
    {24, {24, 20, 16, 12}, 4, false, kCut},
    {28, {28, 24, 20, 16}, 4, false, kCut},
};
constexpr UnitGroupTier kGoldEnTiers[] = {
    {6, {6}, 1, true, kCut},
    {9, {9, 6}, 2, true, kCut},
    {12, {12, 9, 6}, 3, true, kCut},
    {15, {12, 9, 6}, 3, false, kCut},
};
constexpr UnitGroupFormat kGoldKo{kKo, "", "원", "원", kGoldKoTiers, false};
constexpr UnitGroupFormat kGoldEn{kEn, "", "", "", kGoldEnTiers, false};

// Thing-HP maximum: single precision, nearest, a zero rest dropped; the Korean tier from
// 10^20 in double.
constexpr UnitGroupTier kHpKoTiers[] = {
    {8, {8}, 1, false, kNearest},
    {12, {12, 8}, 2, false, kNearest},
    {16, {16, 12}, 2, false, kNearest},
    {20, {20, 16}, 2, false, kNearest, true},
};
constexpr UnitGroupTier kHpEnTiers[] = {
    {6, {6}, 1, false, kNearest},
    {9, {9, 6}, 2, false, kNearest},
    {12, {12, 9}, 2, false, kNearest},
};
constexpr UnitGroupFormat kHpKo{kKo, "/", "", "", kHpKoTiers, true};
constexpr UnitGroupFormat kHpEn{kEn, "/", "", "", kHpEnTiers, true};

// Floating damage text: groups and a tail made nearest.
constexpr UnitGroupTier kDamageKoTiers[] = {
    {8, {8}, 1, true, kNearest},
    {12, {12, 8}, 2, true, kNearest},
    {16, {16, 12, 8}, 3, true, kNearest},
    {20, {20, 16, 12, 8}, 4, true, kNearest},
};
constexpr UnitGroupTier kDamageEnTiers[] = {
    {6, {6}, 1, true, kNearest},
    {9, {9, 6}, 2, true, kNearest},
    {12, {12, 9, 6}, 3, true, kNearest},
};
constexpr UnitGroupFormat kDamageKo{kKo, "-", "", "", kDamageKoTiers, false};
constexpr UnitGroupFormat kDamageEn{kEn, "-", "", "", kDamageEnTiers, false};

// Floating reward text. The three amounts share the Korean tiers (the touch reward from 10^16
// takes the 경 and 조 groups like the other two); the English tiers differ.
constexpr UnitGroupTier kRewardKoTiers[] = {
    {8, {8}, 1, true, kNearest},
    {12, {12, 8}, 2, false, kNearest},
    {16, {16, 12}, 2, false, kNearest},
    {20, {20, 16, 12}, 3, false, kNearest},
};
constexpr UnitGroupTier kBreakRewardEnTiers[] = {
    {6, {6}, 1, true, kNearest},
    {9, {9, 6}, 2, true, kNearest},
    {12, {12, 9}, 2, false, kNearest},
    {16, {12}, 1, false, kNearest},
};
constexpr UnitGroupTier kGoldBarRewardEnTiers[] = {
    {6, {6}, 1, true, kNearest},
    {9, {9, 6}, 2, true, kNearest},
    {12, {12, 9}, 2, false, kNearest},
};
constexpr UnitGroupTier kTouchRewardEnTiers[] = {
    {6, {6}, 1, true, kNearest},
    {9, {9, 6}, 2, false, kNearest},
    {12, {12, 9}, 2, false, kNearest},
};
constexpr UnitGroupFormat kRewardKo{kKo, "+", "원", "원", kRewardKoTiers, true};
constexpr UnitGroupFormat kBreakRewardEn{kEn, "+", "", "", kBreakRewardEnTiers, true};
constexpr UnitGroupFormat kGoldBarRewardEn{kEn, "+", "", "", kGoldBarRewardEnTiers, true};
constexpr UnitGroupFormat kTouchRewardEn{kEn, "+", "", "", kTouchRewardEnTiers, true};

// Random box reward panel, gold: the gold counter's tiers, nearest below Korean 10^20 and
// English 10^15, cut from there.
constexpr UnitGroupTier kBoxKoTiers[] = {
    {8, {8}, 1, true, kNearest},
    {12, {12, 8, 4}, 3, false, kNearest},
    {16, {16, 12, 8, 4}, 4, false, kNearest},
    {20, {20, 16, 12, 8}, 4, false, kCut},
    {24, {24, 20, 16, 12}, 4, false, kCut},
    {28, {28, 24, 20, 16}, 4, false, kCut},
};
constexpr UnitGroupTier kBoxEnTiers[] = {
    {6, {6}, 1, true, kNearest},
    {9, {9, 6}, 2, true, kNearest},
    {12, {12, 9, 6}, 3, true, kNearest},
    {15, {12, 9, 6}, 3, false, kCut},
};
constexpr UnitGroupFormat kBoxKo{kKo, "", "원", "원", kBoxKoTiers, false};
constexpr UnitGroupFormat kBoxEn{kEn, "", "", "", kBoxEnTiers, false};

}  // namespace

constinit const UnitGroupDisplay kGoldTextFormat{kGoldKo, kGoldEn};
constinit const UnitGroupDisplay kThingHpTextFormat{kHpKo, kHpEn};
constinit const UnitGroupDisplay kDamageTextFormat{kDamageKo, kDamageEn};
constinit const UnitGroupDisplay kBreakRewardTextFormat{kRewardKo, kBreakRewardEn};
constinit const UnitGroupDisplay kGoldBarRewardTextFormat{kRewardKo, kGoldBarRewardEn};
constinit const UnitGroupDisplay kTouchRewardTextFormat{kRewardKo, kTouchRewardEn};
constinit const UnitGroupDisplay kRandomBoxGoldTextFormat{kBoxKo, kBoxEn};

}  // namespace tb
