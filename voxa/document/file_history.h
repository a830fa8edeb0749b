#pragma once
// The recent-file list of the File menu, most recent first; read from and
// written to VOXA.INI's [File History].
#include <string>
#include <vector>

namespace voxa {

extern std::vector<std::string> FileHistory;
extern int HistoryMax;  // 5, set before the settings are read

// Puts path at the top: an entry equal to it (exactly: host paths are
// case-sensitive) moves up; otherwise it is added and the oldest of a full
// list drops out. Callers pass absolute host paths.
void AddToHistory(const std::string& path);

// The menu caption of an entry: itself up to 25 characters, else its first 5
// characters, "..." and its last 17. A UTF-8 entry counts its characters, any
// other entry its bytes.
std::string HistoryCaption(const std::string& entry);

}  // namespace voxa
