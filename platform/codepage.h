#pragma once
// The ANSI code page. Files are bytes and are never transcoded; only text
// shown on screen is decoded from the code page, and typed text encoded back.
// Windows-1252 by default; the environment variable VOXA_QUILLET_CODEPAGE
// names another (e.g. "CP932").
#include <optional>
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

// UTF-8 helpers for the layers that meet host names and Unicode (registry
// files, file names). nextUtf8 reads one character at text[i] and advances i;
// nullopt (one byte skipped) for a byte that starts no valid character.
void appendUtf8(std::string& out, char32_t c);  // invalid c becomes U+FFFD
std::optional<char32_t> nextUtf8(std::string_view text, size_t& i);
// Lower-cased UTF-8 for comparisons without regard to case; invalid bytes kept.
std::string foldCaseUtf8(std::string_view utf8);

}  // namespace platform
