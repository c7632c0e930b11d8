/*
 * Tests the number helpers: parsing text to floats and integers, rounding at a power-of-ten digit,
 * formatting floats in a general form of up to fifteen significant digits, and comparing with a
 * tolerance. The round-trip test ties FloatToStr to TextToFloat, so a change to either must keep
 * the other able to read its output.
 */
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace quodrel {
namespace {

// A point or comma serves as the decimal mark and outer spaces are trimmed. A second mark, a
// doubled or trailing sign, an inner space, nan or an overflowing exponent each give kUnset.
TEST(TextToFloat, AcceptsPointThenCommaAndGivesUnsetOtherwise) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"12.5", 12.5}, {"12,5", 12.5},    {" 7 ", 7},      {"-3.25", -3.25},  {"+4", 4},         {"1e3", 1000},
      {".5", 0.5},    {"", kUnset},      {"abc", kUnset}, {"1.2.3", kUnset}, {"1,2.3", kUnset}, {"--5", kUnset},
      {"5-", kUnset}, {"1e999", kUnset}, {"nan", kUnset}, {"12 5", kUnset},
  };
  for (const Case& c : cases) EXPECT_EQ(TextToFloat(QString::fromLatin1(c.text)), c.expected) << c.text;
  EXPECT_EQ(TextToFloat(QStringLiteral("١٢")), kUnset);  // non-ASCII digits are no number
}

TEST(TextToInt, DecimalAndHexadecimal) {
  long long v = 0;
  EXPECT_TRUE(TextToInt(QStringLiteral("0x1F"), &v));
  EXPECT_EQ(v, 31);
  EXPECT_TRUE(TextToInt(QStringLiteral(" -12 "), &v));
  EXPECT_EQ(v, -12);
  EXPECT_FALSE(TextToInt(QStringLiteral("12a"), &v));
  EXPECT_FALSE(TextToInt(QStringLiteral("3.7"), &v));
  // A value as large as 99999999999 also falls back to the default.
  EXPECT_EQ(TextToIntDef(QStringLiteral("word"), 5), 5);
  EXPECT_EQ(TextToIntDef(QStringLiteral("99999999999"), 5), 5);
}

TEST(RoundTo, RoundsHalfToEvenAtTheDigit) {
  // A negative digit counts places after the point, a positive one places before it. For example,
  // 1250 at 2 is 12.5 hundreds, and the tie goes to even, giving 1200.
  EXPECT_DOUBLE_EQ(RoundTo(0.125, -2), 0.12);
  EXPECT_DOUBLE_EQ(RoundTo(0.375, -2), 0.38);
  EXPECT_DOUBLE_EQ(RoundTo(350.25, -1), 350.2);
  EXPECT_DOUBLE_EQ(RoundTo(350.35, -1), 350.4);
  EXPECT_DOUBLE_EQ(RoundTo(2.5, 0), 2);
  EXPECT_DOUBLE_EQ(RoundTo(-2.5, 0), -2);
  EXPECT_DOUBLE_EQ(RoundTo(1250, 2), 1200);
  EXPECT_DOUBLE_EQ(RoundTo(250.456, -2), 250.46);
}

// Every digit, near and far, scales by the power of ten that pow gives, to the bit;
// a value that cannot be scaled (5e300 by 10^9 and more) comes back as it is, not
// as infinity.
TEST(RoundTo, ScalesByTheExactPowerOfTen) {
  const double values[] = {0.125, -350.35, 1234.5678, 1e-7, 98765.4321e9, 5e300, -0.0049999};
  for (int digit = -30; digit <= 30; ++digit) {
    const double factor = std::pow(10.0, std::abs(digit));
    for (double v : values) {
      SCOPED_TRACE(testing::Message() << v << " at " << digit);
      // The expected value rounds with nearbyint in the default mode. 5e300 at digit -9 would need
      // 5e309, which overflows, so v itself is expected.
      const double expected = digit >= 0                  ? std::nearbyint(v / factor) * factor
                              : std::isfinite(v * factor) ? std::nearbyint(v * factor) / factor
                                                          : v;
      const double actual = RoundTo(v, digit);
      // NaN never equals itself, so two NaNs count as a match.
      EXPECT_TRUE(actual == expected || (std::isnan(actual) && std::isnan(expected))) << actual << " " << expected;
    }
  }
}

// These cases print in plain form from 0.0001 to 999999999999999. 1E-5 and 2E15 take the exponent
// form, written with E, no plus sign and no leading zeros, and -0 prints as 0.
TEST(FloatToStr, GeneralFifteenDigitForm) {
  struct Case {
    double value;
    const char* text;
  } cases[] = {
      {1e-5, "1E-5"},
      {2e15, "2E15"},
      {0.07, "0.07"},
      {10000000, "10000000"},
      {350.2, "350.2"},
      {0, "0"},
      {-0.0, "0"},
      {-2000, "-2000"},
      {1234.5, "1234.5"},
      {0.0001, "0.0001"},
      {1.5e-7, "1.5E-7"},
      {999999999999999, "999999999999999"},
      {0.1 + 0.2, "0.3"},
      {280.37383177570093, "280.373831775701"},
      {1.0 / 3.0, "0.333333333333333"},
      {-1.25e20, "-1.25E20"},
      {9.999999999999999e14, "1E15"},
      // Rounded up, the largest doubles would read as no number: their digits are cut.
      {1.7976931348623157e308, "1.79769313486231E308"},
      {-1.797693134862315e308, "-1.79769313486231E308"},
      {1.79769313486231e308, "1.79769313486231E308"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value).toStdString(), c.text) << c.text;
}

TEST(FloatToStr, FewerDigitsAndTheExponentForm) {
  struct Case {
    double value;
    int digits;
    bool exponent;
    const char* text;
  } cases[] = {
      {-1.23456789012345E-5, 13, false, "-1.234567890123E-5"},
      {-0.000123456789012345, 15, true, "-1.23456789012345E-4"},
      {123456.789, 15, true, "1.23456789E5"},
      {123456.789, 4, false, "123500"},
      {0.99996, 4, false, "1"},
      {9.5, 1, true, "1E1"},
      {8.5, 1, false, "8"},  // 8.5 is exact: the tie goes to even
      {4.9406564584124654e-324, 3, false, "4.94E-324"},
      {1.7976931348623157e308, 15, false, "1.79769313486231E308"},  // not past the largest double
      {-1.7976931348623157e308, 13, true, "-1.797693134862E308"},
      {0, 5, true, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatToStr(c.value, c.digits, c.exponent).toStdString(), c.text) << c.text;
  // The defaults are 15 digits without the forced exponent form.
  EXPECT_EQ(FloatToStr(1.0 / 3.0, 15, false), FloatToStr(1.0 / 3.0));
}

TEST(FloatToStr, RoundTripsThroughTheParser) {
  for (double v : {0.07, 12.5, 321.0, 280.3738317757, -44.44, 1e-5, 2e15})
    EXPECT_DOUBLE_EQ(TextToFloat(FloatToStr(v)), v);
  for (double v : {1.7976931348623157e308, -1.7976931348623157e308, 4.9406564584124654e-324})
    EXPECT_NEAR(TextToFloat(FloatToStr(v)) / v, 1, 1e-14) << v;
}

TEST(SameValue, DefaultAndExplicitTolerance) {
  EXPECT_TRUE(SameValue(1.0, 1.0 + 1e-13));
  EXPECT_FALSE(SameValue(1.0, 1.0 + 1e-9));
  // The default tolerance grows with the values: 1e-7 apart at 1e6 counts as the same, whereas
  // 1e-9 apart at 1.0 does not.
  EXPECT_TRUE(SameValue(1e6, 1e6 + 1e-7));
  EXPECT_TRUE(SameValue(1.0, 1.05, 0.1));
}

}  // namespace
}  // namespace quodrel
