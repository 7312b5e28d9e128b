#pragma once
// Whole-number arithmetic on stored ints without undefined behaviour: compute wide, then
// convert explicitly. The Wrap forms give the two's-complement result of 32-bit (or 64-bit)
// arithmetic, which the game relies on where an int key is allowed to run past
// 2,147,483,647 into negative values; the Saturate forms clamp into range instead.
#include <cmath>
#include <cstdint>
#include <limits>

namespace tb {

// The low 32 bits of `wide` as a signed value (two's complement).
constexpr std::int32_t WrapToInt32(std::int64_t wide) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(wide)));
}
constexpr std::int32_t AddWrap(std::int32_t a, std::int32_t b) {
  return WrapToInt32(std::int64_t{a} + b);
}
constexpr std::int32_t SubWrap(std::int32_t a, std::int32_t b) {
  return WrapToInt32(std::int64_t{a} - b);
}
constexpr std::int32_t MulWrap(std::int32_t a, std::int32_t b) {
  return WrapToInt32(std::int64_t{a} * b);
}
// -a; the lowest int stays itself, as in two's complement.
constexpr std::int32_t NegateWrap(std::int32_t a) { return WrapToInt32(-std::int64_t{a}); }
// |a|; the lowest int stays itself (negative), as in two's complement.
constexpr std::int32_t AbsWrap(std::int32_t a) { return a < 0 ? NegateWrap(a) : a; }

constexpr std::int64_t AddWrap64(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}
constexpr std::int64_t SubWrap64(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}
constexpr std::int64_t MulWrap64(std::int64_t a, std::int64_t b) {
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}
constexpr std::int64_t NegateWrap64(std::int64_t a) {
  return static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(a));
}

// `wide` clamped into the 32-bit range.
constexpr std::int32_t SaturateToInt32(std::int64_t wide) {
  constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(wide < lo ? lo : wide > hi ? hi : wide);
}

// A double cut toward zero and clamped into range; NaN gives 0.
inline std::int32_t TruncateToInt32(double value) {
  if (std::isnan(value)) return 0;
  if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}
inline std::int64_t TruncateToInt64(double value) {
  if (std::isnan(value)) return 0;
  if (value <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  if (value >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(value);
}

}  // namespace tb
