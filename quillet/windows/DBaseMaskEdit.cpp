/*
 * Checks what the user types into a numeric field against a dBase-style mask, and lets text set
 * from code overrun that mask. setEditMask gives the mask to the validator, clears any allowance
 * and caps the field at the mask's length. setShownText then widens both the allowance and the cap
 * to fit the text it sets. validate walks the input one character at a time against its mask
 * place.
 */
#include "quillet/windows/DBaseMaskEdit.h"

#include "platform/locale.h"

namespace quillet {

void DBaseMaskValidator::allowShownText(const QString& text) {
  // Mask "99999" with shown text "1.5E+10": 7 - 5 gives 2 extra places.
  extraPlaces_ = std::max<int>(0, static_cast<int>(text.size()) - static_cast<int>(mask_.size()));
  exponent_ = text.contains('E') || text.contains('e');
}

QValidator::State DBaseMaskValidator::validate(QString& input, int& /*pos*/) const {
  // May change the input: see the decimal point below.
  const int places = static_cast<int>(mask_.size()) + extraPlaces_;
  if (input.size() > places) return Invalid;
  const QChar separator = QChar::fromLatin1(platform::decimalSeparator());
  bool digitSeen = false, separatorSeen = false, exponentSeen = false;
  QChar previous;
  for (int i = 0; i < input.size(); ++i) {
    const QChar c = input[i];
    // Places past the mask, which exist only through a shown text, act as '#'.
    const char place = i < static_cast<int>(mask_.size()) ? mask_[i] : '#';
    const bool afterExponent = previous == 'E' || previous == 'e';
    previous = c;
    if (c.isDigit() && c.unicode() < 128) {
      digitSeen = true;
      continue;
    }
    if (c == ' ') continue;
    if (place == '9') return Invalid;
    if (c == '+' || c == '-') {
      // A sign may follow a digit only right after an exponent letter, as in "1E-5".
      if (digitSeen && !afterExponent) return Invalid;
      continue;
    }
    // A point typed where the locale's separator belongs (a "," locale)
    // enters the separator, as the keypad's decimal key does.
    if (c == '.' && separator != '.' && !exponentSeen) {
      input[i] = separator;
      previous = separator;
    }
    if (input[i] == separator) {
      if (separatorSeen || exponentSeen) return Invalid;
      separatorSeen = true;
      continue;
    }
    // An exponent needs a digit before it, comes once, and is taken only while the shown text had
    // one.
    if (exponent_ && (c == 'E' || c == 'e') && digitSeen && !exponentSeen) {
      exponentSeen = true;
      continue;
    }
    return Invalid;
  }
  return Acceptable;
}

DBaseMaskEdit::DBaseMaskEdit(QWidget* parent)
    : QLineEdit(parent), validator_(new DBaseMaskValidator(this)) {
  setValidator(validator_);
  setEditMask("99999");
}

void DBaseMaskEdit::setEditMask(const std::string& mask) {
  mask_ = mask;
  validator_->setMask(mask);
  // A new mask drops any allowance left from a longer shown text.
  validator_->allowShownText(QString());
  setMaxLength(static_cast<int>(mask.size()));
}

void DBaseMaskEdit::setShownText(const QString& text) {
  validator_->allowShownText(text);
  setMaxLength(std::max<int>(static_cast<int>(mask_.size()), static_cast<int>(text.size())));
  setText(text);
}

}  // namespace quillet
