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
    std::error_code ec;
    if (fs::exists(fs::symlink_status(path, ec))) {
      try {
        platform::replaceFile(path, backup);
      } catch (const platform::FileError&) {
        if (rule == BackupRule::Required) throw;
        // No backup this time; the new text is still saved.
      }
    }
    platform::replaceFile(temp, path);
  } catch (...) {
    platform::removeFileQuietly(temp);
    throw;
  }
}

}  // namespace voxa
