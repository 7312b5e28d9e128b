/*
 * Checks how an actual value is compared with an expected text, held to a range, and how numbers
 * and text are written and read back. A QueryValue is a list of parts, each a text with an
 * optional number kind, and the kind decides how closely a number must agree. Matches goes through
 * the parts against the expected text, while InRange looks at the numbers alone. The tests share
 * no state, and the larger ones run through tables of cases.
 */
#include <gtest/gtest.h>

#include "app/driver/QueryValue.h"

namespace tb {
namespace {

struct MatchCase {
  QueryValue actual;
  const char* expected;
  bool matches;
};

TEST(QueryValue, MatchingRules) {
  // Rows sit on both sides of each tolerance. For the double 1000000 it is 1e-12 x 1000000 =
  // 0.000001, so 0.0000005 off passes and 0.000002 off fails; for the float 1e6 it is 1, so 0.9
  // off passes and 2 off fails. The two 19-digit ints differ by one and would become the same
  // double, so ints cannot be compared through doubles.
  const MatchCase cases[] = {
      // Ints and longs: exactly, as numbers.
      {IntValue(5), "5", true},
      {IntValue(5), "5.0", true},
      {IntValue(5), "6", false},
      {IntValue(-3), "-3", true},
      {WholeValue("9223372036854775807", NumberKind::Int), "9223372036854775806", false},
      {WholeValue("123456789012345678901234567890", NumberKind::Int), "123456789012345678901234567890", true},
      {WholeValue("0", NumberKind::Int), "-0", true},
      // Doubles: within 1e-12 of the larger magnitude (at least 1).
      {WholeValue("1000000", NumberKind::Double), "1000000.0000005", true},
      {WholeValue("1000000", NumberKind::Double), "1000000.000002", false},
      {WholeValue("0.1", NumberKind::Double), "0.1000000000000009", true},
      {WholeValue("0.1", NumberKind::Double), "0.10000000001", false},
      {WholeValue("1e20", NumberKind::Double), "100000000000000000000", true},
      // Floats: within 1e-6.
      {FloatsValue({0.1f}), "0.1", true},
      {FloatsValue({0.1f}), "0.1000009", true},
      {FloatsValue({0.1f}), "0.100002", false},
      {FloatsValue({1e6f}), "1000000.9", true},
      {FloatsValue({1e6f}), "1000002", false},
      // Several numbers: word by word, each with its own rule.
      {FloatsValue({1, 0.5f, 0, 1}), "1 0.5000001 0 1", true},
      {FloatsValue({1, 0.5f, 0, 1}), "1 0.5 0 0.9", false},
      {FloatsValue({1, 2, 3}), "1 2", false},
      {FloatsValue({1, 2, 3}), "1 2 3 4", false},
      {FloatsValue({1, 2, 3}), "1  2 3", false},
      // Everything else: exact text.
      {WholeValue("abc"), "abc", true},
      {WholeValue("abc"), "abc ", false},
      {WholeValue("<color=yellow>1,000</color>"), "<color=yellow>1,000</color>", true},
      {WholeValue("1,000"), "1000", false},
      {WholeValue("nan"), "nan", true},
      {WholeValue("inf"), "1e999", false},
      {WholeValue(""), "", true},
      {WholeValue(""), "0", false},
      {WholeValue("a_t, b_t"), "a_t, b_t", true},
      {WholeValue("a_t, b_t"), "a_t,b_t", false},
      // A key's value: ints exactly, short decimals as floats, long ones as doubles.
      {KeyTextValue("12"), "12", true},
      {KeyTextValue("0.100000001"), "0.1", true},
      {KeyTextValue("0.10000000000000001"), "0.1", true},
      {KeyTextValue("0.10000000000000001"), "0.1000001", false},
      {KeyTextValue("hello"), "hello", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Matches(c.actual, c.expected), c.matches)
        << "actual \"" << c.actual.Text() << "\" expected \"" << c.expected << "\"";
}

TEST(QueryValue, RawEntriesMatchByPart) {
  // The label has no number kind and must agree as text, while 2.5 gets the float tolerance:
  // 2.5000001 passes, but the label "int" fails even with an equal number.
  QueryValue floatEntry{{{"float"}, {FormatFloat(2.5f), NumberKind::Float}}};
  EXPECT_TRUE(Matches(floatEntry, "float 2.5000001"));
  EXPECT_FALSE(Matches(floatEntry, "int 2.5"));
  // The Double kind has no effect on text that is not a number. The words form one part, so the
  // space inside it counts and a doubled one fails.
  QueryValue textEntry{{{"text"}, {"hello world", NumberKind::Double}}};
  EXPECT_TRUE(Matches(textEntry, "text hello world"));
  EXPECT_FALSE(Matches(textEntry, "text hello  world"));
  // An empty part still needs the space that separates it from its label.
  QueryValue emptyText{{{"text"}, {"", NumberKind::Double}}};
  EXPECT_TRUE(Matches(emptyText, "text "));
}

// Both bounds belong to the range, and one number outside it fails the whole value: 0.5 against 0
// to 0.4 below.
TEST(QueryValue, RangeHoldsForEveryNumber) {
  EXPECT_TRUE(InRange(IntValue(3), 0, 3));
  EXPECT_TRUE(InRange(IntValue(0), 0, 3));
  EXPECT_FALSE(InRange(IntValue(4), 0, 3));
  EXPECT_TRUE(InRange(FloatsValue({0.1f, 0.2f, 0.3f}), 0.1, 0.3));
  EXPECT_FALSE(InRange(FloatsValue({0.1f, 0.5f, 0.3f}), 0, 0.4));
  EXPECT_TRUE(InRange(KeyTextValue("0.300000012"), 0, 0.3));  // a float key at its bound
  // The label is not a number and is passed over; only 7 is held to the range.
  EXPECT_TRUE(InRange(QueryValue{{{"int"}, {"7", NumberKind::Int}}}, 5, 10));
  // A value without any number is out of range, not in range for want of a number to fail.
  EXPECT_FALSE(InRange(WholeValue("absent"), 0, 1));
  EXPECT_FALSE(InRange(WholeValue(""), 0, 1));
}

TEST(QueryValue, NumbersPrintAndReadTheSameEverywhere) {
  EXPECT_EQ(FormatFloat(0.1f), "0.1");
  EXPECT_EQ(FormatFloat(576), "576");
  EXPECT_EQ(FormatFloat(-0.0f), "0");
  EXPECT_EQ(FormatFloat(-1.5f), "-1.5");
  EXPECT_EQ(FormatFloat(1e20f), "1e+20");
  // Eight digits are enough to read back the same float; printed as a double, 0.1f would show its
  // rounding error instead of "0.1".
  EXPECT_EQ(FormatFloat(1.0f / 3), "0.33333334");
  for (const char* s : {"12", "-0.5", ".5", "5.", "1e-3", "1E+7"}) EXPECT_TRUE(ReadNumber(s)) << s;
  // The whole string must be a number: no spaces around it, no leading plus (an exponent may have
  // one), a digit in both mantissa and exponent, and no overflow, as in 1e999.
  for (const char* s : {"", "-", ".", "e5", "1e", "0x10", "inf", "nan", "1,5", " 1", "1 ", "+1", "1e999"})
    EXPECT_FALSE(ReadNumber(s)) << s;
}

TEST(QueryValue, LineBreaksAndBackslashesAreEscapedOnOneLine) {
  const std::pair<const char*, const char*> cases[] = {
      // written, its text
      {"two\\nlines", "two\nlines"},
      {"C:\\\\saves", "C:\\saves"},
      {"\\\\n", "\\n"},  // a backslash, then an n
      {"\\\\\\n", "\\\n"},
      {"\\n\\n", "\n\n"},
      {"plain 1,000", "plain 1,000"},
      {"", ""},
  };
  // Each row must hold in both directions, so escaping and unescaping undo each other. Pairs are
  // read from the left: in the third row the two backslashes become one and the n stays a letter,
  // where replacing \n first would produce a line break.
  for (auto [written, text] : cases) {
    EXPECT_EQ(UnescapeValue(written), text) << written;
    EXPECT_EQ(EscapeValue(text), written) << written;
  }
  // Only a line break and a backslash are escaped: a backslash before anything else, or at
  // the end, stands for itself.
  EXPECT_EQ(UnescapeValue("a\\tb\\"), "a\\tb\\");
}

}  // namespace
}  // namespace tb
