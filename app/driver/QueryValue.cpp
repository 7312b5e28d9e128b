/*
 * Builds the values that queries give and decides whether they meet an expectation. The makers tag
 * each field with a number kind; Matches cuts the expected text along the fields, InRange walks
 * the words inside them, and both read numbers with ReadNumber and compare by the field's kind.
 * Text that does not read as a number can match only exactly. The escape functions stand apart and
 * deal with the written form of a value.
 */
#include "app/driver/QueryValue.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tb {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "-" and decimal digits only.
bool IsIntegerLiteral(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// Compares two integer literals of any length exactly ("-0" equals "0", "007" equals "7").
bool SameInteger(std::string_view a, std::string_view b) {
  // Gives the sign and the digits without leading zeros, keeping one digit: "-007" becomes (true,
  // "7") and "-000" becomes (false, "0"), so zero has no sign.
  auto split = [](std::string_view s) {
    bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
    return std::pair{s != "0" && negative, s};
  };
  return split(a) == split(b);
}

bool WithinRelative(double a, double b, double tolerance) {
  // The floor of 1.0 makes the tolerance absolute for small numbers: as floats, 0 and 5e-7 match,
  // while near 2000 the allowed gap is about 0.002.
  return std::abs(a - b) <= tolerance * std::max({1.0, std::abs(a), std::abs(b)});
}

double ToleranceOf(NumberKind kind) {
  switch (kind) {
    case NumberKind::Int: return 0;
    case NumberKind::Double: return 1e-12;
    case NumberKind::Float: return 1e-6;
  }
  return 0;
}

bool NumbersMatch(double a, double b, NumberKind kind) {
  return kind == NumberKind::Int ? a == b : WithinRelative(a, b, ToleranceOf(kind));
}

bool FieldMatches(const ValueField& actual, std::string_view expected) {
  if (actual.text == expected) return true;
  auto a = ReadNumber(actual.text), e = ReadNumber(expected);
  if (!a || !e) return false;
  // Integers are compared as digits because a double cannot tell all long ones apart:
  // 9007199254740992 and 9007199254740993 read as the same double. An expected "1e3" is no integer
  // literal, so it meets an actual "1000" below as a number.
  if (actual.kind == NumberKind::Int && IsIntegerLiteral(actual.text) && IsIntegerLiteral(expected))
    return SameInteger(actual.text, expected);
  return NumbersMatch(*a, *e, actual.kind);
}

// Leading zeros and the exponent do not count, trailing zeros do: "0.00120" has 3 digits, and a
// plain "0" has none.
int SignificantDigits(std::string_view number) {
  number = number.substr(0, number.find_first_of("eE"));
  int digits = 0;
  bool leading = true;
  for (char c : number) {
    if (!IsDigit(c)) continue;
    if (leading && c == '0') continue;
    leading = false;
    ++digits;
  }
  return digits;
}

}  // namespace

std::string QueryValue::Text() const {
  std::string s;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i) s += ' ';
    s += fields[i].text;
  }
  return s;
}

QueryValue IntValue(long long n) { return {{{std::to_string(n), NumberKind::Int}}}; }

QueryValue FloatsValue(std::initializer_list<float> xs) {
  QueryValue v;
  for (float x : xs) v.fields.push_back({FormatFloat(x), NumberKind::Float});
  return v;
}

QueryValue WholeValue(std::string text, NumberKind kind) { return {{{std::move(text), kind}}}; }

QueryValue KeyTextValue(std::string text) {
  NumberKind kind = NumberKind::Double;
  // "0.1" has one significant digit and becomes a float, "0.10000000000000001" has 17 and stays a
  // double. Text that is not a single number also keeps Double, which InRange then applies to any
  // numbers among its words.
  if (IsIntegerLiteral(text))
    kind = NumberKind::Int;
  else if (ReadNumber(text) && SignificantDigits(text) <= 9)
    kind = NumberKind::Float;
  return WholeValue(std::move(text), kind);
}

std::string FormatFloat(float x) {
  if (x == 0) return "0";  // also -0
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, x);
  return ec == std::errc{} ? std::string(buf, end) : std::string("nan");
}

std::optional<double> ReadNumber(std::string_view s) {
  // The decimal forms only: from_chars alone would also take "inf", "nan" and hex digits.
  std::size_t i = 0;
  if (i < s.size() && s[i] == '-') ++i;
  std::size_t intDigits = 0, fracDigits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++intDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++fracDigits;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not. A
  // leading plus sign is not accepted either.
  if (intDigits + fracDigits == 0) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // A well-formed number can still be too large for a double: "1e999" is reported as out of range
  // and gives nullopt.
  if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string EscapeValue(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (c == '\n')
      s += "\\n";
    else if (c == '\\')
      s += "\\\\";
    else
      s += c;
  }
  return s;
}

std::string UnescapeValue(std::string_view written) {
  std::string s;
  s.reserve(written.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    char next = i + 1 < written.size() ? written[i + 1] : '\0';
    // Both characters of a pair are consumed together, so an escaped backslash followed by n stays
    // a backslash and an n instead of turning into a line break. A lone backslash at the end sees
    // '\0' as its successor and is kept.
    if (written[i] == '\\' && (next == 'n' || next == '\\')) {
      s += next == 'n' ? '\n' : '\\';
      ++i;
    } else {
      s += written[i];
    }
  }
  return s;
}

bool Matches(const QueryValue& actual, std::string_view expected) {
  if (actual.Text() == expected) return true;
  const std::size_t n = actual.fields.size();
  if (n == 0) return false;
  for (std::size_t i = 0; i < n; ++i) {
    std::string_view part = expected;
    // For three fields, "1 2.0 3" is cut into "1", "2.0" and "3". With "1 2 3 4" the last part is
    // "3 4", which is not a number and fails against a field "3".
    if (i + 1 < n) {
      auto space = expected.find(' ');
      if (space == std::string_view::npos) return false;
      part = expected.substr(0, space);
      expected.remove_prefix(space + 1);
    }
    if (!FieldMatches(actual.fields[i], part)) return false;
  }
  return true;
}

bool InRange(const QueryValue& actual, double lo, double hi) {
  int numbers = 0;
  for (const auto& f : actual.fields) {
    // A field of several words (a text) has each of its numbers checked.
    std::string_view rest = f.text;
    while (true) {
      auto space = rest.find(' ');
      std::string_view word = rest.substr(0, space);
      if (auto v = ReadNumber(word)) {
        ++numbers;
        // The ends stretch by the field's tolerance: a float of 1.0000005 is still within an upper
        // end of 1, whereas an integer field gets no slack.
        bool aboveLo = *v >= lo || NumbersMatch(*v, lo, f.kind);
        bool belowHi = *v <= hi || NumbersMatch(*v, hi, f.kind);
        if (!aboveLo || !belowHi) return false;
      }
      if (space == std::string_view::npos) break;
      rest.remove_prefix(space + 1);
    }
  }
  return numbers > 0;
}

}  // namespace tb
