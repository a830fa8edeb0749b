#include "platform/controls/edit.h"

#include "platform/codepage.h"

namespace platform {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, &Edit::textMayHaveChanged);
}

std::string Edit::codeText() const {
  const QString shown = text();
  if (shown == setShown_) return setBytes_;
  return encodeFromUtf8(shown.toStdString());
}

void Edit::setCodeText(const std::string& bytes) {
  const QString shown = QString::fromStdString(decodeToUtf8(bytes));
  const bool sameShown = shown == text();
  const bool sameBytes = sameShown && codeText() == bytes;
  setBytes_ = bytes;
  setShown_ = shown;
  if (sameShown) {
    // Same text on screen; the handler still runs when the bytes behind it
    // differ (two undecodable texts look alike).
    if (!sameBytes) emit changed();
    return;
  }
  setText(shown);
}

void Edit::textMayHaveChanged(const QString& text) {
  if (text == last_) return;
  last_ = text;
  emit changed();
}

}  // namespace platform
