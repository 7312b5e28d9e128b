/*
 * Turns numbers into text and back, independent of locale. Doubles and floats share one formatting
 * routine, which lets to_chars round in scientific form and then lays the digits out in fixed or
 * exponent notation; integers go straight to to_chars. The four parsers share one template that
 * trims the text, runs from_chars and rejects a partial match. Formatters write no terminating
 * zero, so callers must use the returned length to find the end.
 */
#include "state/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>
#include <type_traits>

namespace tb {

namespace {

// Fifteen digits do not round-trip every double: 0.1 + 0.2 is written as "0.3" and reads back as a
// slightly different value.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
// Sizes the digit buffer in FormatGeneral, so it must not be smaller than either count above.
constexpr int kMaxDigits = kDoubleDigits;

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The number part between surrounding white space, with a leading "+" removed. Returns
// false when nothing is left or a second sign follows the "+".
bool NumberPart(std::string_view text, const char*& first, const char*& last) {
  std::size_t b = 0, e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  if (b < e && text[b] == '+') {
    ++b;
    // from_chars reads a minus itself, so without this check "+-5" would pass as -5.
    if (b < e && (text[b] == '-' || text[b] == '+')) return false;
  }
  if (b == e) return false;
  first = text.data() + b;
  last = text.data() + e;
  return true;
}

// from_chars accepts "inf" and "nan" spellings; a stored number never holds them.
bool HasOnlyNumberChars(const char* first, const char* last) {
  for (const char* p = first; p != last; ++p) {
    char c = *p;
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '-' || c == '+'))
      return false;
  }
  return true;
}

template <class T>
std::optional<T> ParseWith(std::string_view text) {
  const char* first;
  const char* last;
  if (!NumberPart(text, first, last)) return std::nullopt;
  T value{};
  std::from_chars_result r;
  if constexpr (std::is_floating_point_v<T>) {
    if (!HasOnlyNumberChars(first, last)) return std::nullopt;
    r = std::from_chars(first, last, value, std::chars_format::general);
  } else {
    r = std::from_chars(first, last, value);
  }
  // Stopping short counts as failure: "12a" yields 12 but leaves r.ptr at the "a", and "1.5" read
  // as an integer stops at the point.
  if (r.ec != std::errc() || r.ptr != last) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// The general form of `value` rounded to `significant` digits (at most kMaxDigits): fixed
// notation while the rounded value's decimal exponent lies in -4..significant-1.
std::size_t FormatGeneral(double value, int significant, char (&out)[kNumberTextMax]) {
  if (!std::isfinite(value)) return 0;
  // Scientific with the significant digits: "-d.dddddddddddddde+XX".
  char sci[kNumberTextMax + 8];
  // Rounding comes before the choice of notation because a carry can raise the exponent:
  // 999999999999999.9 becomes 1.00000000000000e+15 and is written as "1E+15".
  auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific,
                           significant - 1);
  const char* p = sci;
  bool negative = *p == '-';
  if (negative) ++p;
  char digits[kMaxDigits];
  int count = 0;
  for (; p != res.ptr && *p != 'e'; ++p)
    if (*p != '.') digits[count++] = *p;
  int exponent = 0;
  // from_chars does not accept a leading plus, so it is stepped over; a minus is left for it to
  // read.
  std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exponent);
  while (count > 0 && digits[count - 1] == '0') --count;
  std::size_t n = 0;
  if (count == 0) {  // zero, negative zero included
    out[n++] = '0';
    return n;
  }
  if (negative) out[n++] = '-';
  if (exponent >= -4 && exponent < significant) {
    if (exponent < 0) {
      out[n++] = '0';
      out[n++] = '.';
      // The first digit sits at place -exponent after the point: 0.05 has exponent -2 and gets one
      // zero here.
      for (int i = 0; i < -exponent - 1; ++i) out[n++] = '0';
      for (int i = 0; i < count; ++i) out[n++] = digits[i];
    } else {
      // Puts back whole-part zeros stripped above: 1000 is held as the digit 1 with exponent 3,
      // while 1234.5 gives 1234 here and 5 after the point.
      for (int i = 0; i <= exponent; ++i) out[n++] = i < count ? digits[i] : '0';
      if (count > exponent + 1) {
        out[n++] = '.';
        for (int i = exponent + 1; i < count; ++i) out[n++] = digits[i];
      }
    }
    return n;
  }
  out[n++] = digits[0];
  if (count > 1) {
    out[n++] = '.';
    for (int i = 1; i < count; ++i) out[n++] = digits[i];
  }
  out[n++] = 'E';
  out[n++] = exponent < 0 ? '-' : '+';
  int magnitude = exponent < 0 ? -exponent : exponent;
  if (magnitude < 10) out[n++] = '0';
  auto e = std::to_chars(out + n, out + kNumberTextMax, magnitude);
  return static_cast<std::size_t>(e.ptr - out);
}

}  // namespace

std::size_t FormatDouble(double value, char (&out)[kNumberTextMax]) {
  return FormatGeneral(value, kDoubleDigits, out);
}

std::size_t FormatFloat(float value, char (&out)[kNumberTextMax]) {
  // Widening is exact, and rounding to seven digits hides the binary error: 0.01f is about
  // 0.00999999978 and comes out as "0.01".
  return FormatGeneral(static_cast<double>(value), kFloatDigits, out);
}

std::string FloatText(float value) {
  char buf[kNumberTextMax];
  return std::string(buf, FormatFloat(value, buf));
}

std::string DoubleText(double value) {
  char buf[kNumberTextMax];
  return std::string(buf, FormatDouble(value, buf));
}

std::size_t FormatLong(std::int64_t value, char (&out)[kNumberTextMax]) {
  auto res = std::to_chars(out, out + kNumberTextMax, value);
  return static_cast<std::size_t>(res.ptr - out);
}

std::string LongText(std::int64_t value) {
  char buf[kNumberTextMax];
  return std::string(buf, FormatLong(value, buf));
}

std::string TwoDigitText(int value) {
  std::string text = std::to_string(value);
  if (value >= 0 && value < 10) text.insert(text.begin(), '0');
  return text;
}

std::optional<double> ParseDouble(std::string_view text) {
  return ParseWith<double>(text);
}
std::optional<std::int64_t> ParseLong(std::string_view text) {
  return ParseWith<std::int64_t>(text);
}
std::optional<std::int32_t> ParseInt(std::string_view text) {
  return ParseWith<std::int32_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) { return ParseWith<float>(text); }

}  // namespace tb
