#pragma once
// A whole-number edit with arrows. Its change handler runs whenever its text
// really changes, typed or set from code. It shows any text or 32-bit value
// it is given: only a number the user typed outside the range is replaced by
// the nearer limit, when the edit loses the focus. The arrows step within
// the range.
#include <QAbstractSpinBox>
#include <QString>
#include <cstdint>

namespace platform {

class SpinEdit : public QAbstractSpinBox {
  Q_OBJECT
 public:
  explicit SpinEdit(QWidget* parent = nullptr);

  void setRange(int32_t minimum, int32_t maximum);
  int32_t minimum() const { return min_; }
  int32_t maximum() const { return max_; }

  QString editText() const;
  void setEditText(const QString& text);
  void setValue(int32_t value) { setEditText(QString::number(value)); }

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

 signals:
  void changed();

 protected:
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void textMayHaveChanged(const QString& text);

  int32_t min_ = 0;
  int32_t max_ = 100;
  QString last_;
  bool typed_ = false;  // the user typed since the text was last set from code
};

}  // namespace platform
