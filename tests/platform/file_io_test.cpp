#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/errors.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using namespace platform;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

size_t filesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileIoTest, ReadsBytesOrSaysWhyNot) {
  TempFolder folder;
  const std::string bytes("a\0b\r\n\xFF", 6);
  writeFile(folder / "f.bin", bytes);
  EXPECT_EQ(readFileBytes(folder / "f.bin"), bytes);
  std::string error;
  EXPECT_FALSE(readFileBytes(folder / "missing.dp", &error));
  EXPECT_NE(error.find("missing.dp"), std::string::npos);
  EXPECT_FALSE(readFileBytes(folder.path(), &error));  // a folder is not a file
  EXPECT_NE(error.find("Not a file"), std::string::npos);
  EXPECT_TRUE(fileExists(folder / "f.bin"));
  EXPECT_FALSE(fileExists(folder.path()));
}

TEST(FileIoTest, SafeReplaceKeepsPermissionsAndLeavesNoTemporaryFile) {
  TempFolder folder;
  const fs::path target = folder / "a.dp";
  writeFile(target, "old");
  ::chmod(target.c_str(), 0600);
  const fs::path temp = writeTempBeside(target, "new bytes");
  EXPECT_EQ(temp.parent_path(), folder.path());
  EXPECT_EQ(readFile(target), "old");  // untouched until replaced
  replaceFile(temp, target);
  EXPECT_EQ(readFile(target), "new bytes");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(filesIn(folder.path()), 1u);

  EXPECT_THROW(writeTempBeside(folder / "no/such/folder/a.dp", "x"), FileError);
  EXPECT_THROW(replaceFile(folder / "gone.tmp", target), FileError);
  EXPECT_EQ(readFile(target), "new bytes");
}

TEST(FileIoTest, CopyKeepsBytesAndModificationTime) {
  TempFolder folder;
  writeFile(folder / "a.air", std::string("\x01\x02\x00\x03", 4));
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(folder / "a.air", old);
  writeFile(folder / "a.bak", "previous backup");
  copyFileKeepTimes(folder / "a.air", folder / "a.bak");
  EXPECT_EQ(readFile(folder / "a.bak"), std::string("\x01\x02\x00\x03", 4));
  EXPECT_EQ(fs::last_write_time(folder / "a.bak"), old);
  EXPECT_THROW(copyFileKeepTimes(folder / "missing.air", folder / "b.bak"), FileError);
  EXPECT_FALSE(fs::exists(folder / "b.bak"));
  removeFileQuietly(folder / "a.bak");
  removeFileQuietly(folder / "a.bak");  // twice: never raises
  EXPECT_EQ(filesIn(folder.path()), 1u);
}

}  // namespace
