/*
 * Checks the platform string-to-number conversions against tables of inputs. Each row gives a
 * text, whether the Try form accepts it and, if so, the value. The throwing forms are checked to
 * raise ConvertError. The float loop sets the decimal separator override for each row, so one
 * table covers both '.' and ',' texts.
 */
#include "platform/convert.h"

#include <gtest/gtest.h>

#include "platform/errors.h"
#include "platform/locale.h"

namespace {

struct IntCase {
  const char* text;
  bool ok;
  int32_t value;
};

// Leading blanks are accepted but trailing ones are not, and "$" and "0x" prefixes read hex.
// "$FFFFFFFF" wraps to -1, while the decimal "2147483648" is refused as out of range.
TEST(StrToInt, AcceptsWhatTheLibraryAccepts) {
  const IntCase cases[] = {
      {"0", true, 0},          {"-12", true, -12},       {"+7", true, 7},
      {"  42", true, 42},      {"$1F", true, 31},        {"0x10", true, 16},
      {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
      {"2147483648", false, 0}, {"42 ", false, 0},      {"", false, 0},
      {"-", false, 0},         {"1.5", false, 0},        {"1,000", false, 0},
      {"12a", false, 0},       {"$", false, 0},          {"$FFFFFFFF", true, -1},
  };
  for (const auto& c : cases) {
    int32_t value = 0;
    // The streamed text names the failing row; value is compared only for rows that should
    // succeed.
    EXPECT_EQ(platform::TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  EXPECT_THROW(platform::StrToInt("x1"), platform::ConvertError);
  try {
    platform::StrToInt("abc");
  } catch (const platform::ConvertError& e) {
    EXPECT_STREQ(e.what(), "'abc' is not a valid integer value");
  }
}

struct FloatCase {
  char separator;
  const char* text;
  bool ok;
  double value;
};

// Unlike integers, float text may carry blanks on both sides. "inf", "nan", hex floats and
// overflowing exponents such as "1e400" are refused.
TEST(StrToFloat, FollowsTheLocaleSeparatorAndRefusesOddForms) {
  const FloatCase cases[] = {
      {'.', "1.5", true, 1.5},     {'.', " -2.25 ", true, -2.25}, {'.', "3", true, 3},
      {'.', ".5", true, 0.5},      {'.', "5.", true, 5},          {'.', "1e3", true, 1000},
      {'.', "1.5E-2", true, 0.015}, {'.', "1,5", false, 0},       {',', "1,5", true, 1.5},
      {',', "1.5", false, 0},      {'.', "inf", false, 0},        {'.', "nan", false, 0},
      {'.', "0x1p3", false, 0},    {'.', "1e400", false, 0},      {'.', "1e", false, 0},
      {'.', "", false, 0},         {'.', "1 000", false, 0},      {'.', ".", false, 0},
  };
  for (const auto& c : cases) {
    platform::setDecimalSeparatorOverride(c.separator);
    double value = 0;
    EXPECT_EQ(platform::TryStrToFloat(c.text, value), c.ok) << c.separator << " " << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
  platform::setDecimalSeparatorOverride('.');
  EXPECT_THROW(platform::StrToFloat("x"), platform::ConvertError);
  // Clearing the override returns to the system separator, so the ',' used here does not reach
  // later tests in the same process.
  platform::setDecimalSeparatorOverride(std::nullopt);
}

}  // namespace
