#include "voxa/document/file_history.h"

#include "platform/codepage.h"

namespace voxa {

std::vector<std::string> FileHistory;
int HistoryMax = 5;

void AddToHistory(const std::string& path) {
  const std::string upper = platform::upperCase(path);
  // Every entry present at the start is compared; a match moves up to the top
  // (entries above it shift down one place) and the list keeps its length.
  bool matched = false;
  const size_t count = FileHistory.size();
  for (size_t i = 0; i < count; ++i) {
    if (platform::upperCase(FileHistory[i]) != upper) continue;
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

std::string HistoryCaption(const std::string& entry) {
  if (entry.size() <= 25) return entry;
  return entry.substr(0, 5) + "..." + entry.substr(entry.size() - 17);
}

}  // namespace voxa
