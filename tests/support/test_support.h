#pragma once
// Small helpers every test folder uses.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/messages.h"

namespace testing_support {

// A fresh empty folder under the system's temporary folder, removed when the
// object goes away.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Writes bytes to a file, creating its folders.
void writeFile(const std::filesystem::path& file, std::string_view bytes);
// The file's bytes; fails the test when it cannot be read.
std::string readFile(const std::filesystem::path& file);

// tests/data/<name>
std::filesystem::path testData(std::string_view name);
// A path below the tests' source folder (tests/).
std::filesystem::path testSource(std::string_view relative);

// What a folder holds: every entry's name with its bytes and modification
// time (a folder's bytes are empty). Equal states mean nothing was lost.
struct FileState {
  std::string bytes;
  std::filesystem::file_time_type time;
  bool operator==(const FileState&) const = default;
};
using FolderState = std::map<std::string, FileState>;
FolderState folderState(const std::filesystem::path& folder);
std::string describe(const FolderState& state);

// A program file as its user finds it: what stands at the path, its bytes
// and its permission bits. Equal snapshots mean it was left as it was.
struct FileSnapshot {
  enum class Kind { Missing, File, Folder } kind = Kind::Missing;
  std::string bytes;
  unsigned mode = 0;
  bool operator==(const FileSnapshot&) const = default;
};
FileSnapshot snapshot(const std::filesystem::path& path);
std::string describe(const FileSnapshot& file);
inline void PrintTo(const FileSnapshot& file, std::ostream* out) { *out << describe(file); }

// While it lives, every open of `file` for reading fails with `error`, as a
// file without read permission (EACCES) or a failing disk (EIO) would, for
// root as for any user (platform/file_io's open seam).
class UnreadableFile {
 public:
  UnreadableFile(std::filesystem::path file, int error);
  ~UnreadableFile();
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;
};

// How a program file (settings, template, list) stands at start-up, for the
// tests of files that exist but cannot be read.
struct ProgramFileCase {
  enum class Make { Missing, File, Folder };
  const char* name;
  Make make;
  int openError;       // made to fail through the open seam; 0: none
  const char* reason;  // expected in the message; nullptr: no message
};
// Missing, no permission (EACCES), an I/O error (EIO), a folder in its place.
const std::vector<ProgramFileCase>& programFileCases();
// A program file laid out as a case says (nothing, a file holding `text`, or
// a folder; mode 0640), with its backup beside it when one is named (mode
// 0600), and reads of the file failing as the case says while it lives.
class LaidOutProgramFile {
 public:
  LaidOutProgramFile(const ProgramFileCase& c, std::filesystem::path file, std::string_view text,
                     std::filesystem::path backup = {});
  // Reads of the file no longer fail.
  void makeReadable() { unreadable_.reset(); }
  // The file and its backup are still as laid out.
  void expectKept() const;
  void expectBackupKept() const;

 private:
  std::filesystem::path file_, backup_;
  FileSnapshot fileBefore_, backupBefore_;
  std::optional<UnreadableFile> unreadable_;
};

// Checks the one error box that names `file` and `reason`.
void expectFileErrorBox(const platform::MessageRequest& shown, const std::filesystem::path& file,
                        std::string_view reason);

// Walks a writer's failure paths: runs `attempt` once counting its file
// steps (platform::FileStepFaults), then, for each step k in turn, runs
// `prepare` and `attempt` again with step k failing and calls
// `check(k, kind)`. Returns the number of steps of the run without failure.
int walkFileStepFailures(const std::function<void()>& prepare, const std::function<void()>& attempt,
                         const std::function<void(int step, const char* kind)>& check);

}  // namespace testing_support
