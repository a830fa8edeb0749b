#include "platform/controls/edit.h"

#include <QValidator>
#include <limits>

#include "platform/codepage.h"
#include "platform/controls/code_page_input.h"

namespace platform {

namespace {

// Drops from an edited text the characters the code page cannot hold. The
// text as set from code passes unchanged (its bytes stand behind it).
class CodePageValidator : public QValidator {
 public:
  CodePageValidator(QObject* parent, const QString& setShown)
      : QValidator(parent), setShown_(setShown) {}
  State validate(QString& input, int& position) const override {
    if (input != setShown_) input = codePageCharactersOnly(input, &position);
    return Acceptable;
  }

 private:
  const QString& setShown_;
};

}  // namespace

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
  // Texts come from files and hold any length: the default limit of 32767
  // would cut them, and showing an entry would store the cut text back.
  setMaxLength(std::numeric_limits<int>::max());
  setValidator(new CodePageValidator(this, setShown_));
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
  // A text longer than the edit shows from its start.
  setCursorPosition(0);
}

void Edit::textMayHaveChanged(const QString& text) {
  if (text == last_) return;
  last_ = text;
  emit changed();
}

}  // namespace platform
