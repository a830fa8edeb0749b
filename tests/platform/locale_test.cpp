/*
 * Checks that the decimal separator override reaches StrToFloat. With the override cleared, the
 * system separator must be '.' or ',' and must differ from the thousands separator. Date and time
 * texts are checked only loosely, since both depend on the locale and the time zone.
 */
#include "platform/locale.h"

#include <gtest/gtest.h>

#include "platform/convert.h"
#include "platform/errors.h"

namespace {

TEST(LocaleTest, TheSeparatorOverrideReachesTheConversions) {
  platform::setDecimalSeparatorOverride(',');
  EXPECT_EQ(platform::decimalSeparator(), ',');
  EXPECT_EQ(platform::StrToFloat("1,5"), 1.5);
  EXPECT_THROW(platform::StrToFloat("1.5"), platform::ConvertError);
  platform::setDecimalSeparatorOverride(std::nullopt);
  const char separator = platform::decimalSeparator();
  EXPECT_TRUE(separator == '.' || separator == ',');
  EXPECT_NE(platform::thousandSeparator(), separator);
}

TEST(LocaleTest, DateAndTimeTextsShowTheMoment) {
  const std::time_t when = 1700000000;  // 14 or 15 November 2023, by time zone
  const std::string date = platform::shortDateText(when);
  const std::string time = platform::longTimeText(when);
  EXPECT_FALSE(date.empty());
  // Only the month "11" is checked, since the day depends on the zone.
  EXPECT_NE(date.find("11"), std::string::npos);
  EXPECT_NE(time.find(':'), std::string::npos);
}

}  // namespace
