#include "voxa/document/file_history.h"

#include <cstddef>


namespace voxa {

std::vector<std::string> FileHistory;
int HistoryMax = 5;

void AddToHistory(const std::string& path) {
  // Host paths are compared exactly: on a case-sensitive file system CASE.dp
  // and case.dp are two files, and each must stay reachable from the menu.
  // Every entry present at the start is compared; a match moves up to the top
  // (entries above it shift down one place) and the list keeps its length.
  bool matched = false;
  const size_t count = FileHistory.size();
  for (size_t i = 0; i < count; ++i) {
    if (FileHistory[i] != path) continue;
    for (size_t k = i; k > 0; --k) FileHistory[k] = FileHistory[k - 1];
    FileHistory[0] = path;
    matched = true;
  }
  if (matched) return;
  size_t n;
  if (static_cast<int>(FileHistory.size()) < HistoryMax) {
    n = FileHistory.size();
    FileHistory.emplace_back();
  } else if (HistoryMax > 0) {
    n = static_cast<size_t>(HistoryMax) - 1;
  } else {
    return;
  }
  if (n >= FileHistory.size()) return;
  for (size_t k = n; k > 0; --k) FileHistory[k] = FileHistory[k - 1];
  FileHistory[0] = path;
}

namespace {

// Byte offsets where the characters of a UTF-8 text start; empty when the
// text is not UTF-8.
std::vector<size_t> utf8CharacterStarts(const std::string& text) {
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                          : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {};
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return {};
    starts.push_back(i);
    i += length;
  }
  return starts;
}

}  // namespace

std::string HistoryCaption(const std::string& entry) {
  // Counted in characters: a host path is UTF-8, and a cut must not split
  // one of its characters. Other texts are code-page text, a byte each.
  std::vector<size_t> starts = utf8CharacterStarts(entry);
  if (starts.empty() && !entry.empty()) {
    starts.resize(entry.size());
    for (size_t i = 0; i < entry.size(); ++i) starts[i] = i;
  }
  if (starts.size() <= 25) return entry;
  return entry.substr(0, starts[5]) + "..." + entry.substr(starts[starts.size() - 17]);
}

}  // namespace voxa
