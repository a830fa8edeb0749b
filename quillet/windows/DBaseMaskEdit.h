#pragma once
// The numeric editor's field: a line edit kept number-like and short by a
// dBase-style mask. A "9" place takes a digit or a blank; a "#" place also a
// sign or the locale's decimal separator, with at most one separator in the
// field and no sign after a digit; under a locale whose separator is not
// ".", a typed "." becomes the separator. The mask's length is the most
// characters the field holds.
#include <QLineEdit>
#include <QValidator>
#include <string>

namespace quillet {

class DBaseMaskValidator : public QValidator {
  Q_OBJECT

 public:
  explicit DBaseMaskValidator(QObject* parent = nullptr) : QValidator(parent) {}

  void setMask(std::string mask) { mask_ = std::move(mask); }
  // A text shown by the program may be longer than the mask (a large value in
  // scientific notation): the field then takes that many characters, and an
  // exponent while the shown text has one.
  void allowShownText(const QString& text);
  State validate(QString& input, int& pos) const override;

 private:
  std::string mask_;
  int extraPlaces_ = 0;
  bool exponent_ = false;
};

class DBaseMaskEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit DBaseMaskEdit(QWidget* parent = nullptr);

  void setEditMask(const std::string& mask);
  const std::string& editMask() const { return mask_; }
  // Sets the text from code: the whole text is kept, also when it does not
  // fit the mask, so that a value shown is never cut.
  void setShownText(const QString& text);

 private:
  std::string mask_;
  DBaseMaskValidator* validator_;
};

}  // namespace quillet
