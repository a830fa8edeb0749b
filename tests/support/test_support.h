#pragma once
// Small helpers every test folder uses.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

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

// Walks a writer's failure paths: runs `attempt` once counting its file
// steps (platform::FileStepFaults), then, for each step k in turn, runs
// `prepare` and `attempt` again with step k failing and calls
// `check(k, kind)`. Returns the number of steps of the run without failure.
int walkFileStepFailures(const std::function<void()>& prepare, const std::function<void()>& attempt,
                         const std::function<void(int step, const char* kind)>& check);

}  // namespace testing_support
