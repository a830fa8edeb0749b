/*
 * Tests the tolerant number readers and the fixed-point formatter under both decimal separators.
 * The separator is forced through platform::setDecimalSeparatorOverride for each case. The readers
 * take the longest leading number and never fail. The formatter rounds to a count of significant
 * digits, then prints a fixed count of decimals.
 */
#include "quillet/model/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/locale.h"

using namespace quillet;

namespace {

class NumberTextTest : public ::testing::Test {
 protected:
  // Clears the forced separator so later tests see the platform default again.
  void TearDown() override { platform::setDecimalSeparatorOverride(std::nullopt); }
};

// The reader skips blanks, a sign or "$", then reads digits up to the first other character. No
// digits gives 0. Values past the int16 range clamp to 32767 or -32768, even for twenty digits.
// The locale's thousand separator between digits is skipped, so "1", separator, "234" reads 1234.
TEST_F(NumberTextTest, TolerantIntegerReadsTheLeadingNumber) {
  struct Case {
    const char* text;
    int16_t want;
  };
  const std::vector<Case> cases = {
      {"12", 12},     {"  +12", 12},     {"$12", 12},         {"12abc", 12},     {"-5", -5},
      {"x", 0},       {"", 0},           {"00", 0},           {"+", 0},          {"99999", 32767},
      {"-99999", -32768}, {"99999999999999999999", 32767}, {" 7 8", 7},
  };
  for (char sep : {'.', ','}) {
    platform::setDecimalSeparatorOverride(sep);
    for (const auto& c : cases) EXPECT_EQ(TolerantStrToInt16(c.text), c.want) << c.text << " sep " << sep;
    const std::string grouped = std::string("1") + platform::thousandSeparator() + "234";
    EXPECT_EQ(TolerantStrToInt16(grouped), 1234) << grouped;
  }
}

// Reading stops where the current separator's number ends: "2,5" under '.' gives 2, and ".5" under
// ',' gives 0. An exponent without digits is dropped ("1e" gives 1), and an overflowing "1e999"
// gives 0.
TEST_F(NumberTextTest, TolerantRealFollowsTheLocaleSeparator) {
  struct Case {
    const char* text;
    double dot;
    double comma;
  };
  const std::vector<Case> cases = {
      {"2.5", 2.5, 2},    {"2,5", 2, 2.5},   {"", 0, 0},        {"abc", 0, 0},   {"  -3", -3, -3},
      {"1e3", 1000, 1000}, {"1e", 1, 1},     {"1e999", 0, 0},   {".5", 0.5, 0},  {"4x", 4, 4},
  };
  for (const auto& c : cases) {
    platform::setDecimalSeparatorOverride('.');
    EXPECT_DOUBLE_EQ(TolerantStrToReal(c.text), c.dot) << c.text;
    platform::setDecimalSeparatorOverride(',');
    EXPECT_DOUBLE_EQ(TolerantStrToReal(c.text), c.comma) << c.text;
  }
}

// The value is rounded to precision significant digits, then padded to digits decimals: 1/3 with
// precision 4 becomes 0.3333, shown as "0.333300". If rounding leaves more integer digits than the
// precision, E form is used: 99999.5 with precision 5 rounds to 100000, which has six digits, so
// it shows "1E5". A negative value that rounds to zero shows no sign.
TEST_F(NumberTextTest, FixedTextRoundsToThePrecisionAndUsesTheSeparator) {
  struct Case {
    double value;
    int precision, digits;
    const char* dot;
  };
  const std::vector<Case> cases = {
      {-2.5, 12, 5, "-2.50000"},
      {0.1, 16, 8, "0.10000000"},
      {127000, 9, 4, "127000.0000"},
      {-5, 8, 0, "-5"},
      {1.0 / 3, 4, 6, "0.333300"},
      // Decimals beyond the precision show zeros, not the double's binary tail.
      {100000000.1, 16, 8, "100000000.10000000"},
      {123456789.123456789, 16, 8, "123456789.12345680"},
      {-0.000123456789012345678, 9, 12, "-0.000123456789"},
      {99999.99999, 9, 4, "100000.0000"},
      // Halves round away from zero.
      {1.0 / 64, 12, 5, "0.01563"},
      {-1.0 / 64, 12, 5, "-0.01563"},
      {0.03125, 9, 4, "0.0313"},
      {2.5, 4, 0, "3"},
      {0.5, 16, 0, "1"},
      {0.000000005, 16, 8, "0.00000001"},
      {99999.5, 5, 2, "1E5"},
      {123456.0, 4, 0, "1.235E5"},
      {1e20, 16, 8, "1E20"},
      {0, 16, 8, "0.00000000"},
      {-0.0, 16, 8, "0.00000000"},
      {-0.000000001, 16, 8, "0.00000000"},
      {-0.000000009, 16, 8, "-0.00000001"},
      {std::numeric_limits<double>::quiet_NaN(), 16, 8, "NAN"},
      {std::numeric_limits<double>::infinity(), 16, 8, "INF"},
      {-std::numeric_limits<double>::infinity(), 16, 8, "-INF"},
  };
  for (const auto& c : cases) {
    platform::setDecimalSeparatorOverride('.');
    EXPECT_EQ(FloatToFixedText(c.value, c.precision, c.digits), c.dot) << c.value;
    platform::setDecimalSeparatorOverride(',');
    // The comma form is the dot form with '.' swapped. Texts in E form and NAN or INF hold no dot,
    // so they stay the same.
    std::string comma = c.dot;
    for (char& ch : comma)
      if (ch == '.') ch = ',';
    EXPECT_EQ(FloatToFixedText(c.value, c.precision, c.digits), comma) << c.value;
  }
}

}  // namespace
