/*
 * A spin box over free text: validate and fixup accept anything, and the range only applies when
 * the arrows step or when focus leaves after the user typed.
 */
#include "platform/controls/spin_edit.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/convert.h"

namespace platform {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  setAccelerated(false);
  connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::textMayHaveChanged);
  // textEdited comes only from the user, so typed_ marks typing; setEditText clears it.
  connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) { typed_ = true; });
}

void SpinEdit::setRange(int32_t minimum, int32_t maximum) {
  min_ = minimum;
  max_ = std::max(minimum, maximum);
}

QString SpinEdit::editText() const { return lineEdit()->text(); }

void SpinEdit::setEditText(const QString& text) {
  typed_ = false;
  lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps) {
  int32_t value = 0;
  TryStrToInt(editText().toStdString(), value);
  // Widened to 64 bits so the maximum plus one cannot overflow before the clamp.
  const int64_t next = std::clamp<int64_t>(int64_t{value} + steps, min_, max_);
  setEditText(QString::number(next));
}

QValidator::State SpinEdit::validate(QString&, int&) const { return QValidator::Acceptable; }

void SpinEdit::fixup(QString&) const {}

// Both arrows stay enabled; at a limit a step just sets the same number again.
QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
  return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
  if (typed_) {
    int32_t value = 0;
    // Text that does not parse as a number is left as typed.
    if (TryStrToInt(editText().toStdString(), value) && (value < min_ || value > max_))
      setEditText(QString::number(std::clamp(value, min_, max_)));
    typed_ = false;
  }
  QAbstractSpinBox::focusOutEvent(event);
}

void SpinEdit::textMayHaveChanged(const QString& text) {
  if (text == last_) return;
  last_ = text;
  emit changed();
}

}  // namespace platform
