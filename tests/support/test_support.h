#pragma once
// Small helpers every test folder uses.
#include <filesystem>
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

}  // namespace testing_support
