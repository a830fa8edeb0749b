#include "voxa/document/safe_write.h"

#include <system_error>

#include "platform/errors.h"
#include "platform/file_io.h"

namespace voxa {

void ReplaceWithBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                       std::string_view text, BackupRule rule) {
  namespace fs = std::filesystem;
  const fs::path temp = platform::writeTempBeside(path, text);
  try {
    // Until commit every move can be undone: a failed step puts the file and
    // its backup back as they were.
    platform::FileReplacement replacement;
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) {
      try {
        replacement.move(path, backup);
      } catch (const platform::FileError&) {
        if (rule == BackupRule::Required) throw;
        // No backup this time; the new text is still saved.
      }
    }
    replacement.move(temp, path);
    replacement.commit();
  } catch (...) {
    platform::removeFileQuietly(temp);
    throw;
  }
}

}  // namespace voxa
