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
#include <vector>

namespace platform {

// The file's bytes, or nullopt (with a message in *error) when it cannot be
// read.
std::optional<std::string> readFileBytes(const std::filesystem::path& path,
                                         std::string* error = nullptr);

// A file the program keeps and rewrites itself (settings, templates, lists):
// one that does not exist reads as empty, to be created by the first write;
// one that exists but cannot be read (no permission, an I/O error, a folder
// in its place) gives nullopt with the reason in *error, and the program
// then must not write over it.
std::optional<std::string> readKeptFile(const std::filesystem::path& path,
                                        std::string* error = nullptr);

// Creates a new file beside `target` (O_EXCL, O_NOFOLLOW), writes all of
// `bytes`, flushes and closes it; returns its path. It takes the permissions
// of the file it is to replace, always readable by its owner. Raises
// FileError, leaving no temporary file behind.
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

// Copies the bytes, modification time and permissions of `from` to a new
// temporary file beside `to` and returns its path; `to` is not touched.
// Raises FileError, leaving no temporary file behind.
std::filesystem::path copyToTempBeside(const std::filesystem::path& from,
                                       const std::filesystem::path& to);

// Puts files into their places as one change. Each move renames a file over
// its target and keeps the file it replaces aside; until commit() every move
// can be undone, and a replacement that is destroyed uncommitted (a later
// step raised) undoes its moves in reverse, so that every target holds again
// what it held before, bytes and dates.
class FileReplacement {
 public:
  FileReplacement() = default;
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Renames `from` to `to` (same folder). Raises FileError; a move that
  // fails leaves both names as they were.
  void move(const std::filesystem::path& from, const std::filesystem::path& to);
  // Keeps every move; the replaced files are removed.
  void commit() noexcept;
  // Undoes every move, the last first.
  void undo() noexcept;

 private:
  struct Move {
    std::filesystem::path from, to, aside;  // aside: empty when `to` was new
    bool asideIsLink = false;                // `to` stayed in place until the rename
  };
  std::vector<Move> moves_;
};

// Test seam for the writers' failure paths. While one lives, every rename,
// copy, write and sync of this layer is a counted step (from 1), and the step
// numbered `failAt` fails as the system's call would (EIO); 0 fails none. A
// test runs a save once to count its steps, then once with each step failing.
// Without `hardLinks` the file system makes no second name for a file, as a
// FAT drive under Wine does.
enum class FileStep { Rename, Copy, Write, Sync };
class FileStepFaults {
 public:
  explicit FileStepFaults(int failAt = 0, bool hardLinks = true);
  ~FileStepFaults();
  FileStepFaults(const FileStepFaults&) = delete;
  FileStepFaults& operator=(const FileStepFaults&) = delete;
  int steps() const;                     // steps counted so far
  const std::vector<FileStep>& taken() const;  // their kinds, in order
};

// Removes a file if it exists; never raises.
void removeFileQuietly(const std::filesystem::path& path) noexcept;

// Regular file (links followed) exists.
bool fileExists(const std::filesystem::path& path);

}  // namespace platform
