#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace testing_support {

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "vqtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void writeFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) ADD_FAILURE() << "cannot write " << file;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << file;
    return {};
  }
  return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path testData(std::string_view name) {
  const char* dir = std::getenv("TEST_DATA_DIR");
  return fs::path(dir ? dir : "tests/data") / name;
}

fs::path testSource(std::string_view relative) {
  // The data folder sits in the tests' source folder; __FILE__ would do only
  // where the compiler is given absolute source paths.
  return testData("").parent_path().parent_path() / relative;
}

}  // namespace testing_support
