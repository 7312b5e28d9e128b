#pragma once
// The number texts of stored doubles and 64-bit integers, and of the cloud save text's numbers,
// in one fixed format whatever the device's number format: "." as the decimal point, "-" as
// the sign, no group separators.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tb {

// Room for every double text (sign, 15 digits, point, zeros, exponent) and every int64.
inline constexpr std::size_t kNumberTextMax = 32;

// The general form with 15 significant digits: fixed notation with no trailing zeros while
// the rounded value's decimal exponent lies in -4..14 ("1000", "0.5", "0.0001"), otherwise
// one leading digit, the trailing zeros dropped, "E", the exponent's sign and at least two
// digits ("1E+15", "1.5E+20", "1E-05"). A zero result, negative zero included, is "0".
// Writes into `out` and returns the length, or 0 for NaN and infinity (nothing written).
std::size_t FormatDouble(double value, char (&out)[kNumberTextMax]);
std::string DoubleText(double value);  // FormatDouble as a string; "" for NaN and infinity

// The same general form of a single-precision value with 7 significant digits: fixed notation
// while the decimal exponent lies in -4..6 ("0.01", "1.1", "1234567"), otherwise exponent
// notation ("1E+07", "1.401298E-45"). 0 for NaN and infinity, as FormatDouble.
std::size_t FormatFloat(float value, char (&out)[kNumberTextMax]);
std::string FloatText(float value);  // "" for NaN and infinity

// Decimal digits with "-" in front of a negative value.
std::size_t FormatLong(std::int64_t value, char (&out)[kNumberTextMax]);
std::string LongText(std::int64_t value);
// The number in at least two digits, as object names count ("01" .. "09", "10", "130").
std::string TwoDigitText(int value);

// Parses a finite double: white space around the number and one leading sign are allowed;
// decimal point "." and an exponent "E"/"e" with an optional sign. Anything else (group
// separators, a decimal comma, hex, NaN, infinity, out of range, empty) is nullopt.
std::optional<double> ParseDouble(std::string_view text);
// Parses a 64-bit signed integer, with white space around it and one leading sign allowed.
std::optional<std::int64_t> ParseLong(std::string_view text);
// The same rules for the 32-bit and single-precision forms (defaults and the driver).
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace tb
