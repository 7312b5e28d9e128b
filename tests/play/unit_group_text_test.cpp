// The whole-number format and the unit-group number text of every play-screen display.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "play/UnitGroupText.h"

namespace tb {
namespace {

TEST(WholeNumberText, RoundsHalfAwayAndKeepsSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {0.5, "1"},
      {-0.5, "-1"},
      {1.5, "2"},
      {2.5, "3"},
      {-0.4, "0"},
      {1234567.4, "1,234,567"},
      // 15 significant digits first, then the whole number: 0.49999999999999994 keeps
      // 0.500000000000000 and rounds up.
      {0.49999999999999994, "1"},
      {999999999999999.5, "1,000,000,000,000,000"},
      {1234567890123456789.0, "1,234,567,890,123,460,000"},
      // An exact half at the 16th digit goes away from zero.
      {1000000000000005.0, "1,000,000,000,000,010"},
      {-1000000000000005.0, "-1,000,000,000,000,010"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
      {std::nan(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeNumberText(c.value), c.text) << c.value;

  std::string huge = WholeNumberText(1e300);
  EXPECT_EQ(huge.substr(0, 5), "1,000");
  EXPECT_EQ(huge.size(), 301u + 100u);  // 301 digits and 100 commas

  // Floats keep 7 significant digits.
  EXPECT_EQ(WholeNumberText(123456789.0f), "123,456,800");
  EXPECT_EQ(WholeNumberText(16777217.0f), "16,777,220");
  EXPECT_EQ(WholeNumberText(1234567.5f), "1,234,568");
  EXPECT_EQ(WholeNumberText(9999999.0f), "9,999,999");
  EXPECT_EQ(WholeNumberText(0.5f), "1");

  // Whole numbers of 32 and 64 bits are exact.
  EXPECT_EQ(WholeNumberText(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
  EXPECT_EQ(WholeNumberText(std::numeric_limits<std::int64_t>::max()), "9,223,372,036,854,775,807");
  EXPECT_EQ(WholeNumberText(std::int32_t{2147483647}), "2,147,483,647");
  EXPECT_EQ(WholeNumberText(std::int32_t{-1234}), "-1,234");
  EXPECT_EQ(WholeNumberText(std::int32_t{0}), "0");
}

// "0" and "0.0" of a float: 7 significant digits first, then halves away from zero.
TEST(FixedPointText, RoundsTheSevenDigitValueHalfAway) {
  struct Case {
    float value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {10.04f, 1, "10.0"},  {10.05f, 1, "10.1"},  {0.35f, 1, "0.4"},  // 0.3499999940 reads 0.35
      {29.95f, 1, "30.0"},  {25.25f, 1, "25.3"},  {0.0f, 1, "0.0"},   {-0.04f, 1, "0.0"},
      {-2.25f, 1, "-2.3"},  {3.4833333f, 0, "3"}, {2.5f, 0, "3"},     {0.49f, 0, "0"},
      {9.96f, 1, "10.0"},   {1e10f, 1, "10000000000.0"},              {1.5e-6f, 1, "0.0"},
      {123456.75f, 1, "123456.8"},
  };
  for (const Case& c : cases) EXPECT_EQ(tb::FixedPointText(c.value, c.decimals), c.text) << c.value;
  EXPECT_EQ(tb::FixedPointText(std::numeric_limits<float>::infinity(), 1), "Infinity");
}

// "plain": whole values as digits without separators, other floats in the general form.
TEST(PlainNumberText, WholeValuesAsDigits) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {100.0f, "100"},          {0.0f, "0"},          {-0.0f, "0"},
      {-30.0f, "-30"},          {1e7f, "10000000"},   {123456789.0f, "123456800"},
      {3e9f, "3000000000"},     {1.1f, "1.1"},        {0.25f, "0.25"},
      {1234567.5f, "1234568"},  {-2.5f, "-2.5"},      {1e-5f, "1E-05"},
      {std::numeric_limits<float>::infinity(), "Infinity"},
      {-std::numeric_limits<float>::infinity(), "-Infinity"},
      {std::nanf(""), "NaN"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainNumberText(c.value), c.text) << c.value;
  EXPECT_EQ(PlainNumberText(std::int32_t{-2147483647 - 1}), "-2147483648");
  EXPECT_EQ(PlainNumberText(std::int64_t{1234567890123}), "1234567890123");
}

struct DisplayCase {
  const UnitGroupDisplay* display;
  int language;  // LanguageSetting: 1 Korean, 2 English
  double amount;
  const char* text;
};

// The thing-HP text is the one single-precision display.
std::string Format(const DisplayCase& c) {
  const UnitGroupFormat* format = c.display->ForLanguage(c.language);
  if (c.display == &kThingHpTextFormat) return FormatUnitGroups(static_cast<float>(c.amount), *format);
  return FormatUnitGroups(c.amount, *format);
}

TEST(UnitGroupText, EveryDisplayInBothLanguages) {
  const DisplayCase cases[] = {
      // Gold counter, Korean: every piece cut, the 억 tier with its tail.
      {&kGoldTextFormat, 1, 0, "0원"},
      {&kGoldTextFormat, 1, 1234.5, "1,235원"},
      {&kGoldTextFormat, 1, 99999999.5, "100,000,000원"},  // the plain form rounds
      {&kGoldTextFormat, 1, 99999999, "99,999,999원"},
      {&kGoldTextFormat, 1, 100000000, "1억 0원"},
      {&kGoldTextFormat, 1, 123456789012, "1,234억 56,789,012원"},
      {&kGoldTextFormat, 1, 1234567890123456, "1,234조 5,678억 9,012만원"},
      {&kGoldTextFormat, 1, 1999999999999, "1조 9,999억 9,999만원"},
      {&kGoldTextFormat, 1, 9999999999999998, "9,999조 9,999억 9,999만원"},
      {&kGoldTextFormat, 1, 1e16, "1경 0조 0억 0만원"},
      {&kGoldTextFormat, 1, 1e20, "1해 0경 0조 0억원"},
      // 1e24 and 1e28 are not exact doubles: the rests are those of the double values.
      {&kGoldTextFormat, 1, 1e24, "1자 0해 9,999경 9,999조원"},
      {&kGoldTextFormat, 1, 1e28, "1양 0자 9,999해 9,999경원"},
      // The leading group grows past 2,147,483,647.
      {&kGoldTextFormat, 1, 3e37, "3,000,000,000양 0자 26해 5,806경원"},
      {&kGoldTextFormat, 1, 1e40, "1,000,000,000,000양 0자 4,715해 8,602경원"},
      {&kGoldTextFormat, 1, -5, "-5원"},
      {&kGoldTextFormat, 1, -1e20, "-100,000,000,000,000,000,000원"},
      // Gold counter, English.
      {&kGoldTextFormat, 2, 0, "0"},
      {&kGoldTextFormat, 2, 999999, "999,999"},
      {&kGoldTextFormat, 2, 1000000, "1M 0"},
      {&kGoldTextFormat, 2, 1234567890, "1B 234M 567,890"},
      {&kGoldTextFormat, 2, 1e12, "1T 0B 0M 0"},
      {&kGoldTextFormat, 2, 999999999999999, "999T 999B 999M 999,999"},
      {&kGoldTextFormat, 2, 1e15, "1,000T 0B 0M"},
      {&kGoldTextFormat, 2, 5e18, "5,000,000T 0B 0M"},
      // The T group grows past 9,223,372,036,854,775,807.
      {&kGoldTextFormat, 2, 1e31, "10,000,000,000,000,000,000T 896B 294M"},
      {&kGoldTextFormat, 2, -1234567, "-1,234,567"},
      // Thing-HP maximum (single precision, nearest, a zero rest dropped).
      {&kThingHpTextFormat, 1, 10, "/10"},
      {&kThingHpTextFormat, 1, 99999999, "/1억"},  // the float is 10^8
      {&kThingHpTextFormat, 1, 140000000, "/1억"},
      {&kThingHpTextFormat, 1, 150000000, "/2억"},
      {&kThingHpTextFormat, 1, 1e12, "/1조"},
      {&kThingHpTextFormat, 1, 5e12, "/5조 10,000억"},
      {&kThingHpTextFormat, 1, 1.5e17, "/14경 10,000조"},
      // From 10^20 the float is widened to double and divided by exact powers of ten.
      {&kThingHpTextFormat, 1, 1e20, "/1해 0경"},
      {&kThingHpTextFormat, 1, 3.4e38, "/3,399,999,952,144,360,000해 773경"},
      {&kThingHpTextFormat, 2, 999999, "/999,999"},
      {&kThingHpTextFormat, 2, 1000000, "/1M"},
      {&kThingHpTextFormat, 2, 2500000, "/3M"},
      {&kThingHpTextFormat, 2, 1234500000, "/1B 235M"},
      {&kThingHpTextFormat, 2, 5e12, "/5T 1,000B"},
      {&kThingHpTextFormat, 2, 3.4e38, "/340,000,000,000,000,000,000,000,000T 298B"},
      // Floating damage text: groups cut, the tail nearest.
      {&kDamageTextFormat, 1, 1, "-1"},
      {&kDamageTextFormat, 1, 123456789.6, "-1억 23,456,790"},
      {&kDamageTextFormat, 1, 1e8, "-1억 0"},
      {&kDamageTextFormat, 1, 1e16, "-1경 0조 0억 0"},
      {&kDamageTextFormat, 1, 1e20, "-1해 0경 0조 0억 0"},
      {&kDamageTextFormat, 2, 999999, "-999,999"},
      {&kDamageTextFormat, 2, 1000000, "-1M 0"},
      {&kDamageTextFormat, 2, 1000000000000.5, "-1T 0B 0M 1"},
      // Floating reward text, break reward.
      {&kBreakRewardTextFormat, 1, 50000, "+50,000원"},
      {&kBreakRewardTextFormat, 1, 100000000, "+1억원"},
      {&kBreakRewardTextFormat, 1, 300000000, "+3억원"},
      {&kBreakRewardTextFormat, 1, 350000000, "+3억 50,000,000원"},
      {&kBreakRewardTextFormat, 1, 1000000010000, "+1조 0억원"},
      // A rounded-up last piece does not carry.
      {&kBreakRewardTextFormat, 1, 1999999999999999, "+1,999조 10,000억원"},
      {&kBreakRewardTextFormat, 1, 1e20, "+1해원"},
      {&kBreakRewardTextFormat, 2, 50000, "+50,000"},
      {&kBreakRewardTextFormat, 2, 1234567890, "+1B 234M 567,890"},
      {&kBreakRewardTextFormat, 2, 1e12, "+1T"},
      {&kBreakRewardTextFormat, 2, 1500000000000, "+1T 500B"},
      {&kBreakRewardTextFormat, 2, 5e16, "+50,000T"},
      {&kBreakRewardTextFormat, 2, 50000000001000000, "+50,000T"},  // T alone from 10^16
      // Gold-bar reward: the English T B row goes on past 10^16.
      {&kGoldBarRewardTextFormat, 2, 50000000001000000, "+50,000T 0B"},
      // Touch reward: from 10^16 the 경 and 조 groups and one closing 원.
      {&kTouchRewardTextFormat, 1, 12345678901234567.0, "+1경 2,346조원"},
      {&kTouchRewardTextFormat, 1, 3e16, "+3경원"},
      {&kTouchRewardTextFormat, 2, 1234567890, "+1B 235M"},  // no tail in the B tier
      // Random box panel: nearest below Korean 10^20 and English 10^15, cut from there.
      {&kRandomBoxGoldTextFormat, 1, 100002345, "1억 2,345원"},
      {&kRandomBoxGoldTextFormat, 1, 1999999999999999, "1,999조 9,999억 10,000만원"},
      {&kRandomBoxGoldTextFormat, 1, 123456789012345678901234.0, "1,234해 5,678경 9,012조 3,456억원"},
      {&kRandomBoxGoldTextFormat, 2, 1234567890123, "1T 234B 567M 890,123"},
      {&kRandomBoxGoldTextFormat, 2, 1500000000000000, "1,500T 0B 0M"},
  };
  for (const DisplayCase& c : cases)
    EXPECT_EQ(Format(c), c.text) << "amount " << c.amount << " language " << c.language;
}

TEST(UnitGroupText, NonFiniteAmountsTakeThePlainForm) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(FormatUnitGroups(inf, kGoldTextFormat.korean), "Infinity원");
  EXPECT_EQ(FormatUnitGroups(-inf, kDamageTextFormat.english), "--Infinity");
  EXPECT_EQ(FormatUnitGroups(std::nanf(""), kThingHpTextFormat.korean), "/NaN");
}

// A format that cuts its groups from the digits of the whole amount writes what division
// writes for every amount a double holds exactly, and the number as written where division
// of the nearest double falls short (1e23 is 99999999999999991611392).
TEST(UnitGroupText, GroupsCutFromDigitsAgreeWithDivisionWhereItIsExact) {
  const UnitGroupDisplay* displays[] = {&kGoldTextFormat, &kDamageTextFormat,
                                        &kBreakRewardTextFormat, &kRandomBoxGoldTextFormat};
  const double exact[] = {0,          -5,         999,         12345,       1000000,
                          1999999999, 1234567890, 1500000000000000,         123456789012345,
                          1e16,       3e20,       1e22,        12345678901234500.0};
  for (const UnitGroupDisplay* display : displays)
    for (const UnitGroupFormat* division : {&display->korean, &display->english}) {
      UnitGroupFormat digits = *division;
      digits.decimal = true;
      for (double amount : exact)
        EXPECT_EQ(FormatUnitGroups(amount, digits), FormatUnitGroups(amount, *division)) << amount;
    }
  UnitGroupFormat gold = kGoldTextFormat.korean;
  gold.decimal = true;
  EXPECT_EQ(FormatUnitGroups(1e23, kGoldTextFormat.korean), "999해 9,999경 9,999조 9,999억원");
  EXPECT_EQ(FormatUnitGroups(1e23, gold), "1,000해 0경 0조 0억원");
  UnitGroupFormat damage = kDamageTextFormat.english;
  damage.decimal = true;
  EXPECT_EQ(FormatUnitGroups(1999999999.0, damage), "-1B 999M 999,999");
  EXPECT_EQ(FormatUnitGroups(std::nan(""), damage), "-NaN");
  // A float keeps its seven significant digits: 16777217 is 16,777,220.
  UnitGroupFormat hp = kThingHpTextFormat.english;
  hp.decimal = true;
  EXPECT_EQ(FormatUnitGroups(16777217.0f, hp), "/17M");
  EXPECT_EQ(FormatUnitGroups(1.5e7f, hp), "/15M");
}

TEST(UnitGroupText, LanguageSettingPicksTheFormat) {
  EXPECT_EQ(kGoldTextFormat.ForLanguage(1), &kGoldTextFormat.korean);
  EXPECT_EQ(kGoldTextFormat.ForLanguage(2), &kGoldTextFormat.english);
  for (int other : {0, 3, -1, 100}) EXPECT_EQ(kGoldTextFormat.ForLanguage(other), nullptr) << other;
}

}  // namespace
}  // namespace tb
