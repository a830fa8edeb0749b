#pragma once
// What the user may type into a control that holds file text: only characters
// the ANSI code page can store, so the window never shows a text other than
// the bytes that will be written.
#include <QString>

namespace platform {

// Whether the code page stores the character at text[i] (a surrogate pair
// counts as one character of length 2) and gives it back unchanged.
bool codePageHolds(const QString& text, qsizetype i, qsizetype& length);
// text without the characters the code page cannot hold; *position (a cursor
// in text) moves left by the characters dropped before it.
QString codePageCharactersOnly(const QString& text, int* position = nullptr);

}  // namespace platform
