/*
 * Keeps a plain-text editor's lines as code-page bytes. setLines records each line's shown text
 * and bytes by position and in a text-to-bytes map. lines() splits the normalised text and, for
 * each part, takes the bytes set at that place if it still shows the same, else the bytes of a set
 * line with that text, else encodes the part. The key, input-method and paste handlers pass on
 * only storable characters, and changed() fires only when the normalised text differs from the
 * last one reported.
 */
#include "platform/controls/memo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "platform/codepage.h"
#include "platform/controls/code_page_input.h"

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

QString Memo::heldText() const {
  // The document holds U+2029 between its blocks and U+2028 for a line
  // separator; a lone CR typed or pasted counts as a break too.
  QString text = document()->toRawText();
  text.replace(QChar(QChar::ParagraphSeparator), u'\n');
  text.replace(QChar(QChar::LineSeparator), u'\n');
  // CRLF becomes one break before lone CRs are replaced; otherwise it would count as two.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(u'\r', u'\n');
  return text;
}

std::vector<std::string> Memo::lines() const {
  const QString text = heldText();
  std::vector<std::string> out;
  if (text.isEmpty()) return out;
  QStringList parts = text.split(u'\n');
  // A final break ends the last line rather than starting one: "a\nb\n" gives two lines, not
  // three.
  if (text.endsWith(u'\n')) parts.removeLast();
  out.reserve(static_cast<size_t>(parts.size()));
  for (qsizetype i = 0; i < parts.size(); ++i) {
    const QString& part = parts[i];
    const size_t at = static_cast<size_t>(i);
    if (at < setShown_.size() && setShown_[at] == part) {
      out.push_back(setBytes_[at]);
      continue;
    }
    // A line moved by typing is found by its text; among duplicate shown texts, emplace kept the
    // first line set.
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
  // Unchanged text leaves the document alone, so its cursor and undo history stay and no changed()
  // fires.
  if (text == heldText()) return;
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
  QString text = heldText();
  if (!text.isEmpty() && !text.endsWith(u'\n')) text += u'\n';
  text += shown;
  text += u'\n';
  setPlainText(text);
}

void Memo::clearLines() {
  bytesOf_.clear();
  setShown_.clear();
  setBytes_.clear();
  if (!heldText().isEmpty()) setPlainText(QString());
}

void Memo::setWordWrap(bool wrap) {
  setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  setWordWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
}

void Memo::keyPressEvent(QKeyEvent* event) {
  const QString typed = codePageCharactersOnly(event->text());
  if (typed == event->text()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  // The key is replayed with the filtered text, so its key code still acts while the unstorable
  // characters insert nothing.
  QKeyEvent held(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                 event->nativeVirtualKey(), event->nativeModifiers(), typed,
                 event->isAutoRepeat(), static_cast<quint16>(event->count()));
  QPlainTextEdit::keyPressEvent(&held);
  event->setAccepted(held.isAccepted());
}

void Memo::inputMethodEvent(QInputMethodEvent* event) {
  const QString committed = codePageCharactersOnly(event->commitString());
  if (committed == event->commitString()) {
    QPlainTextEdit::inputMethodEvent(event);
    return;
  }
  // The preedit stays as it is; only the committed text is filtered.
  QInputMethodEvent held(event->preeditString(), event->attributes());
  held.setCommitString(committed, event->replacementStart(), event->replacementLength());
  QPlainTextEdit::inputMethodEvent(&held);
}

void Memo::insertFromMimeData(const QMimeData* source) {
  // Pasting and dropping insert plain text only.
  if (!source || !source->hasText()) return;
  // A fresh plain-text copy, so no rich formats of the source are inserted.
  QMimeData held;
  held.setText(codePageCharactersOnly(source->text()));
  QPlainTextEdit::insertFromMimeData(&held);
}

void Memo::textMayHaveChanged() {
  const QString text = heldText();
  if (text == last_) return;
  last_ = text;
  emit changed();
}

}  // namespace platform
