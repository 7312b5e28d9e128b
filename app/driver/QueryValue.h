#pragma once
// The value a driver query prints and an `expect` compares, with the matching rules of the
// script language: numbers compare as numbers (ints exactly, doubles within 1e-12 and floats
// within 1e-6 of the larger magnitude, at least 1), everything else as exact text.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

// How the numbers of one part of a value compare.
enum class NumberKind { Int, Double, Float };

// One part of a value: a single word, or (the last part) the rest of the value.
struct ValueField {
  std::string text;
  NumberKind kind = NumberKind::Double;
};

// A query's value: its parts joined by single spaces. An expected value is cut into as many
// parts, the last taking the rest, and compared part by part.
struct QueryValue {
  std::vector<ValueField> fields;
  std::string Text() const;
};

QueryValue IntValue(long long n);
QueryValue FloatsValue(std::initializer_list<float> xs);  // e.g. `x y z`, `r g b a`
// A value read as one part: a number in it compares with `kind`.
QueryValue WholeValue(std::string text, NumberKind kind = NumberKind::Double);
// A stored key's value as the key tables print it (ints in decimal, floats with at most 9
// and doubles with 17 significant digits): ints compare exactly, more than 9 significant
// digits as a double, else as a float.
QueryValue KeyTextValue(std::string text);

// The shortest text that reads back as the same float ("0.1", "576", "1e+20"); -0 prints 0.
std::string FormatFloat(float x);
// A finite decimal number ("12", "-0.5", "1e-3", ".5"), else nullopt.
std::optional<double> ReadNumber(std::string_view text);

// A value as a script line writes it: a line break as `\n`, a backslash as `\\`.
std::string EscapeValue(std::string_view text);
// The inverse, for expected values: `\n` a line break, `\\` one backslash; a backslash before
// anything else stands for itself.
std::string UnescapeValue(std::string_view written);

bool Matches(const QueryValue& actual, std::string_view expected);
// Every number of the value lies in [lo, hi] (an end matching as a number counts as inside);
// false for a value without numbers.
bool InRange(const QueryValue& actual, double lo, double hi);

}  // namespace tb
