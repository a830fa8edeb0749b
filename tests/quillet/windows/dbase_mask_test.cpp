// The numeric editor's dBase-style masks.
#include "quillet/windows/DBaseMaskEdit.h"

#include <gtest/gtest.h>

#include "platform/locale.h"

namespace {

struct MaskCase {
  const char* mask;
  const char* text;
  bool accepted;
};

TEST(DBaseMaskValidator, PlacesSignsAndSeparators) {
  platform::setDecimalSeparatorOverride('.');
  const std::vector<MaskCase> cases = {
      {"#999", "-5", true},
      {"#999", "200", true},
      {"#999", " 12", true},
      {"#999", "2.5", false},     // a "9" place takes no separator
      {"#999", "1-", false},      // a "9" place takes no sign
      {"#999", "12345", false},   // longer than the mask
      {"#9999999", "-12345", true},
      {"############", "-2.50000", true},
      {"############", "2.5.0", false},   // one separator at most
      {"############", "25-", false},     // no sign after the digits
      {"############", "+.5", true},
      {"############", "1e5", false},     // no exponent unless one is shown
      {"################", "1200.50000000", true},
      {"################", "abc", false},
  };
  for (const auto& c : cases) {
    quillet::DBaseMaskValidator validator;
    validator.setMask(c.mask);
    QString text = c.text;
    int pos = 0;
    EXPECT_EQ(validator.validate(text, pos) == QValidator::Acceptable, c.accepted)
        << c.mask << " / " << c.text;
  }
  platform::setDecimalSeparatorOverride(std::nullopt);
}

TEST(DBaseMaskValidator, LocaleSeparatorAndShownLongerTexts) {
  platform::setDecimalSeparatorOverride(',');
  quillet::DBaseMaskValidator validator;
  validator.setMask("############");
  QString comma = "-2,5", point = "-2.5", twoSeparators = "2,5.1";
  int pos = 0;
  EXPECT_EQ(validator.validate(comma, pos), QValidator::Acceptable);
  // A point typed where the separator belongs enters the separator.
  EXPECT_EQ(validator.validate(point, pos), QValidator::Acceptable);
  EXPECT_EQ(point, "-2,5");
  EXPECT_EQ(validator.validate(twoSeparators, pos), QValidator::Invalid);
  validator.setMask("#999");
  QString onDigitPlace = "2.5";
  EXPECT_EQ(validator.validate(onDigitPlace, pos), QValidator::Invalid);
  validator.setMask("############");

  // A value shown in scientific notation, longer than the mask, stays
  // editable as shown.
  const QString shown = "1,23456789012346E+20";
  validator.allowShownText(shown);
  QString same = shown, edited = "1,5E+20", twoExponents = "1E5E5";
  EXPECT_EQ(validator.validate(same, pos), QValidator::Acceptable);
  EXPECT_EQ(validator.validate(edited, pos), QValidator::Acceptable);
  EXPECT_EQ(validator.validate(twoExponents, pos), QValidator::Invalid);
  platform::setDecimalSeparatorOverride(std::nullopt);
}

}  // namespace
