/*
 * Tests for the conversions between numbers and text. Locale text uses the platform's decimal
 * separator, while file text always uses a dot. Reals are written with at most 15 significant
 * digits, values are rounded to a digit position, and whole numbers are parsed with 0 as the
 * fallback. The fixture pins the separator to a dot and clears the override afterwards, so results
 * do not depend on the machine's locale.
 */
#include "voxa/document/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/errors.h"
#include "platform/locale.h"

namespace {

using namespace voxa;

class NumberText : public ::testing::Test {
 protected:
  // IsRealText and RealToText follow the separator, and clearing the override in TearDown keeps
  // one test's separator out of the next.
  void SetUp() override { platform::setDecimalSeparatorOverride('.'); }
  void TearDown() override { platform::setDecimalSeparatorOverride(std::nullopt); }
};

TEST_F(NumberText, RealTextGrammar) {
  struct Case {
    const char* text;
    bool real;
    double value;
  };
  // Spaces may surround the number, but a tab may not. Inf, nan, hex, grouping and values beyond
  // the double range are rejected. An exponent that underflows gives 0, and so does a zero
  // mantissa with any exponent.
  const Case cases[] = {
      {"", false, 0},        {" ", false, 0},        {"12", true, 12},
      {"  12  ", true, 12},  {"+1.5", true, 1.5},    {"-1.5", true, -1.5},
      {"1.", true, 1},       {".5", true, 0.5},      {".", false, 0},
      {"1e3", true, 1000},   {"1E-2", true, 0.01},   {"2.5E+2", true, 250},
      {"1e", false, 0},      {"1e+", false, 0},      {"e5", false, 0},
      {"1,5", false, 0},     {"1.2.3", false, 0},    {"1 2", false, 0},
      {"inf", false, 0},     {"nan", false, 0},      {"INF", false, 0},
      {"0x10", false, 0},    {"1,000", false, 0},    {"--1", false, 0},
      {"1e400", false, 0},   {"-1e400", false, 0},   {"1e-400", true, 0},
      {"\t1", false, 0},     {"1e99999999999999999999", false, 0},
      {"0.000e99999", true, 0}, {"00012.50", true, 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(IsRealText(c.text), c.real);
    if (c.real) {
      EXPECT_EQ(TextToReal(c.text), c.value);
    } else {
      // TextToReal throws ConvertError for each text here that IsRealText rejects.
      EXPECT_THROW(TextToReal(c.text), platform::ConvertError);
    }
  }
}

TEST_F(NumberText, CommaSeparatorLocale) {
  // Locale text now needs a comma, while file text keeps the dot.
  platform::setDecimalSeparatorOverride(',');
  EXPECT_TRUE(IsRealText("1,5"));
  EXPECT_FALSE(IsRealText("1.5"));
  EXPECT_EQ(TextToReal("-0,25"), -0.25);
  EXPECT_EQ(RealToText(1.5), "1,5");
  EXPECT_EQ(RealToFileText(1.5), "1.5");
  EXPECT_EQ(FileTextToReal("0.5"), 0.5);
  EXPECT_EQ(FileTextToReal("-1.25"), -1.25);
  // Only the first separator is swapped, so 1.2.3 becomes 1,2.3.
  EXPECT_EQ(DotToLocalSep("1.2.3"), "1,2.3");
  EXPECT_EQ(LocalSepToDot("1,2,3"), "1.2,3");
  EXPECT_EQ(LocalSepToDot("123"), "123");
}

TEST_F(NumberText, RealToTextForms) {
  struct Case {
    double value;
    const char* text;
  };
  // Plain notation runs from 1E-4 up to fifteen integer digits, and E notation is used beyond
  // that, with no plus sign or leading zeros in the exponent. At most 15 significant digits are
  // written, and -0 prints as 0.
  const Case cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {1, "1"},
      {-0.5, "-0.5"},
      {1.25, "1.25"},
      {0.0001, "0.0001"},
      {0.00001, "1E-5"},
      {1e14, "100000000000000"},
      {1e15, "1E15"},
      {2.5e20, "2.5E20"},
      {-2.5e-20, "-2.5E-20"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.333333333333333"},
      {123456789012345.0, "123456789012345"},
      {1234567890123456.0, "1.23456789012346E15"},
      {0.06, "0.06"},
      {99.999999999999999, "100"},
      {std::numeric_limits<double>::max(), "1.79769313486232E308"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RealToText(c.value), c.text);
  }
}

TEST_F(NumberText, RealTextRoundTripsAt15Digits) {
  for (double v : {0.1, -3.75, 1e-5, 123.456, 6.02214076e23, 1e-300, 9.87654321e14}) {
    SCOPED_TRACE(v);
    const double back = TextToReal(RealToText(v));
    // Fifteen digits keep the relative error under 1e-14.
    EXPECT_NEAR(back, v, std::fabs(v) * 1e-14);
  }
}

TEST_F(NumberText, RoundToDigits) {
  struct Case {
    int digits;
    double x;
    double expected;
  };
  // Negative digits count decimal places and positive ones count powers of ten. Halves round away
  // from zero, so 2.25 becomes 2.3 and -2.5 becomes -3.
  const Case cases[] = {
      {-1, 2.25, 2.3},  {-1, -2.25, -2.3}, {1, 15, 20},      {0, -2.5, -3},
      {0, 2.4, 2},      {-8, 1.123456789, 1.12345679},       {2, 149, 100},
      {-2, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.digits << " " << c.x);
    // EXPECT_DOUBLE_EQ allows a few ulps, since 2.3 and similar values have no exact binary form.
    EXPECT_DOUBLE_EQ(RoundToDigits(c.digits, c.x), c.expected);
  }
  // Values that do not fit 64 bits once scaled, and non-finite ones, stay.
  EXPECT_EQ(RoundToDigits(-8, 1e300), 1e300);
  // -1e12 scaled by 1e8 is 1e20, beyond the 64-bit limit of about 9.2e18, so the value comes back
  // unchanged.
  EXPECT_EQ(RoundToDigits(-8, -1e12), -1e12);
  EXPECT_TRUE(std::isinf(RoundToDigits(-8, std::numeric_limits<double>::infinity())));
  EXPECT_TRUE(std::isnan(RoundToDigits(-8, std::nan(""))));
  // A digit count of 400 gives 0, while the int extremes leave 5 unchanged.
  EXPECT_EQ(RoundToDigits(400, 5.0), 0.0);
  EXPECT_EQ(RoundToDigits(std::numeric_limits<int>::min(), 5.0), 5.0);
  EXPECT_EQ(RoundToDigits(std::numeric_limits<int>::max(), 5.0), 5.0);
}

TEST_F(NumberText, FileTextToInt) {
  struct Case {
    const char* text;
    int32_t value;
    bool whole;
  };
  // Leading spaces and a sign are accepted, but trailing spaces, decimals and prefixes are not.
  // Anything outside the int32 range fails, and FileTextToInt then returns 0.
  const Case cases[] = {
      {"0", 0, true},           {"42", 42, true},          {"-7", -7, true},
      {"+7", 7, true},          {"  12", 12, true},        {"12 ", 0, false},
      {"", 0, false},           {"-", 0, false},           {"1.5", 0, false},
      {"x", 0, false},          {"$10", 0, false},         {"0x10", 0, false},
      {"2147483647", 2147483647, true},
      {"-2147483648", -2147483647 - 1, true},
      {"2147483648", 0, false}, {"99999999999999999999", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t v = 123;
    EXPECT_EQ(TryFileTextToInt(c.text, v), c.whole);
    EXPECT_EQ(FileTextToInt(c.text), c.value);
  }
}

TEST_F(NumberText, FileTextToRealFallsBackToZero) {
  // Unlike whole numbers, these accept trailing spaces, and bad or out-of-range text gives 0.
  EXPECT_EQ(FileTextToReal("1.5"), 1.5);
  EXPECT_EQ(FileTextToReal(" -2 "), -2);
  EXPECT_EQ(FileTextToReal("abc"), 0);
  EXPECT_EQ(FileTextToReal(""), 0);
  EXPECT_EQ(FileTextToReal("1e999"), 0);
}

}  // namespace
