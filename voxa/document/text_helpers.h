#pragma once
// Small text helpers the readers of Voxa's own text files and the model
// reader's messages share. Texts are code-page bytes.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voxa {

// Without leading and trailing blanks and control characters.
inline std::string Trimmed(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && static_cast<unsigned char>(text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(text[e - 1]) <= ' ') --e;
  return std::string(text.substr(b, e - b));
}

// Equal when only the letter case of ASCII letters differs (section headers).
inline bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

// The first line equal to `header` as a whole, in any letter case.
inline std::optional<size_t> FindHeaderLine(const std::vector<std::string_view>& lines,
                                            std::string_view header) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (EqualsIgnoreCase(lines[i], header)) return i;
  return std::nullopt;
}

// Joins texts in one allocation; used for messages instead of chains of
// operator+ (which also trip a false -Wrestrict alarm of GCC 12).
inline std::string JoinText(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (std::string_view part : parts) size += part.size();
  std::string out;
  out.reserve(size);
  for (std::string_view part : parts) out.append(part);
  return out;
}

}  // namespace voxa
