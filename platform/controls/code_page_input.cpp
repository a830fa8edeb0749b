/*
 * Filters text down to the characters the code page stores and gives back unchanged, shifting a
 * cursor so it stays on the same characters.
 */
#include "platform/controls/code_page_input.h"

#include <string>

#include "platform/codepage.h"

namespace platform {

bool codePageHolds(const QString& text, qsizetype i, qsizetype& length) {
  length = (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ? 2 : 1;
  const char16_t c = text[i].unicode();
  // Backslash and tilde still take the round trip, so a code page that decodes those bytes
  // otherwise rejects them.
  if (length == 1 && c < 0x80 && c != u'\\' && c != u'~') return true;  // ASCII in every page we use
  const std::string utf8 = text.mid(i, length).toStdString();
  return decodeToUtf8(encodeFromUtf8(utf8)) == utf8;
}

QString codePageCharactersOnly(const QString& text, int* position) {
  QString out;
  out.reserve(text.size());
  const qsizetype cursor = position ? *position : 0;
  qsizetype droppedBefore = 0;
  for (qsizetype i = 0; i < text.size();) {
    qsizetype length = 1;
    if (codePageHolds(text, i, length)) out += text.mid(i, length);
    else if (i < cursor) droppedBefore += std::min(length, cursor - i);
    i += length;
  }
  // Example: "aXbYc" with X and Y unstorable and cursor 4: both lie before it, giving "abc" with
  // cursor 2.
  if (position) *position = static_cast<int>(cursor - droppedBefore);
  return out;
}

}  // namespace platform
