#pragma once
// How Voxa replaces its files (*.dp, VOXA.INI, ARMS.DAT): the new text goes
// to a temporary file beside the target first; only when it is complete does
// the previous file become the backup and the new one take its place. A write
// that fails leaves the previous file and its backup as they were.
#include <filesystem>
#include <string_view>

namespace voxa {

enum class BackupRule {
  Required,    // a backup that cannot be made stops the write (the profile)
  BestEffort,  // without a backup the new text is still saved (settings)
};

// Writes `text` to `path`, keeping the file that was there as `backup`
// (replacing an older backup). Raises platform::FileError.
void ReplaceWithBackup(const std::filesystem::path& path, const std::filesystem::path& backup,
                       std::string_view text, BackupRule rule);

}  // namespace voxa
