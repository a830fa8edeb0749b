#pragma once
// The ANSI code page. Files are bytes and are never transcoded; only text
// shown on screen is decoded from the code page, and typed text encoded back.
// Windows-1252 by default; the environment variable VOXA_QUILLET_CODEPAGE
// names another (e.g. "CP932").
#include <string>
#include <string_view>

namespace platform {

std::string codePageName();
void setCodePageOverride(std::string name);  // empty: back to the default

// bytes -> UTF-8 for the screen; bytes that do not decode become U+FFFD.
std::string decodeToUtf8(std::string_view bytes);
// UTF-8 typed text -> bytes; characters the code page lacks become "?".
std::string encodeFromUtf8(std::string_view utf8);

// Upper-casing of code-page text as the locale does it.
std::string upperCase(std::string_view bytes);
std::string lowerCase(std::string_view bytes);
// Comparison without regard to case (ASCII letters and the code page's).
bool sameTextIgnoreCase(std::string_view a, std::string_view b);

}  // namespace platform
