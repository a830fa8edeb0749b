#include "platform/controls/memo.h"

#include "platform/codepage.h"

namespace platform {

namespace {

QString shownLine(const std::string& bytes) {
  return QString::fromStdString(decodeToUtf8(bytes));
}

}  // namespace

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  connect(this, &QPlainTextEdit::textChanged, this, &Memo::textMayHaveChanged);
}

std::vector<std::string> Memo::lines() const {
  // QPlainTextEdit holds "\n" (and U+2029 internally) as its breaks; a lone
  // CR typed or pasted counts as a break too.
  QString text = toPlainText();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  text.replace(QChar(0x2029), u'\n');
  std::vector<std::string> out;
  if (text.isEmpty()) return out;
  QStringList parts = text.split(u'\n');
  if (text.endsWith(u'\n')) parts.removeLast();
  out.reserve(static_cast<size_t>(parts.size()));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    const size_t at = static_cast<size_t>(i);
    if (at < setShown_.size() && setShown_[at] == part) {
      out.push_back(setBytes_[at]);
      continue;
    }
    const auto known = bytesOf_.find(part);
    out.push_back(known != bytesOf_.end() ? known->second
                                          : encodeFromUtf8(part.toStdString()));
  }
  return out;
}

void Memo::setLines(const std::vector<std::string>& lines) {
  bytesOf_.clear();
  setShown_.clear();
  setBytes_ = lines;
  QString text;
  for (const std::string& line : lines) {
    const QString shown = shownLine(line);
    setShown_.push_back(shown);
    bytesOf_.emplace(shown, line);
    text += shown;
    text += u'\n';
  }
  if (text == toPlainText()) return;
  setPlainText(text);
}

void Memo::addLine(const std::string& line) {
  const QString shown = shownLine(line);
  bytesOf_.emplace(shown, line);
  // Its place is the line count before it (when the text is as set).
  if (static_cast<size_t>(lines().size()) == setShown_.size()) {
    setShown_.push_back(shown);
    setBytes_.push_back(line);
  }
  QString text = toPlainText();
  if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
  text += shown;
  text += u'\n';
  setPlainText(text);
}

void Memo::clearLines() {
  bytesOf_.clear();
  setShown_.clear();
  setBytes_.clear();
  if (!toPlainText().isEmpty()) setPlainText(QString());
}

void Memo::setWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setWordWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
}

void Memo::textMayHaveChanged() {
  const QString text = toPlainText();
  if (text == last_) return;
  last_ = text;
  emit changed();
}

}  // namespace platform
