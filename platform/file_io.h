#pragma once
// Whole-file reads and the safe replace every writer uses: new bytes go to a
// temporary file beside the target (never followed through a link), and only
// a complete temporary file takes the target's place.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The file's bytes, or nullopt (with a message in *error) when it cannot be
// read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// Creates a new file beside `target` (O_EXCL, O_NOFOLLOW), writes all of
// `bytes`, flushes and closes it; returns its path. Raises FileError, leaving
// no temporary file behind.
std::filesystem::path writeTempBeside(const std::filesystem::path& target,
                                      std::string_view bytes);

// Renames `from` over `to` (same folder). Raises FileError.
void replaceFile(const std::filesystem::path& from,
                 const std::filesystem::path& to);

// Copies the bytes and the modification time of `from` to `to`, replacing
// `to`. Raises FileError.
void copyFileKeepTimes(const std::filesystem::path& from,
                       const std::filesystem::path& to);

// open(2) with O_CLOEXEC added. Every open of the platform's file services
// and of the error log goes through here, so that a test can make chosen
// opens fail the same way for every user (permissions do not bind root).
int openFile(const std::filesystem::path& path, int flags, mode_t mode = 0);

// A test's rule for openFile: the error number an open of `path` with `flags`
// fails with, or 0 to open normally. An empty rule removes it.
using OpenFailureRule = std::function<int(const std::filesystem::path& path, int flags)>;
void setOpenFailureRule(OpenFailureRule rule);

// Writes all of `bytes` to an open descriptor, going on after interruptions
// and short writes; false when the system fails or makes no progress.
bool writeAll(int fd, std::string_view bytes);

// Removes a file if it exists; never raises.
void removeFileQuietly(const std::filesystem::path& path) noexcept;

// Regular file (links followed) exists.
bool fileExists(const std::filesystem::path& path);

}  // namespace platform
