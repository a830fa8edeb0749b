/*
 * Exercises the platform file helpers inside temporary folders. It covers reading whole files with
 * an error text, writing a temporary file beside a target and renaming it over the target, copying
 * with the modification time kept, and FileReplacement, which undoes its recorded moves unless
 * committed. FileStepFaults and UnreadableFile make single steps fail, so the tests can check that
 * the old file is put back. Several tests count the folder's entries to prove that no stray
 * temporary or moved-aside file remains after success or failure.
 */
#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>

#include "platform/errors.h"
#include "tests/support/test_support.h"

namespace fs = std::filesystem;
using namespace platform;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

// Counts every entry, files and folders alike, so a leftover temporary or moved-aside file shows
// up as a larger number.
size_t filesIn(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(FileIoTest, ReadsBytesOrSaysWhyNot) {
  TempFolder folder;
  // The length 6 is passed so the embedded NUL is kept. CR LF and 0xFF are included to show that
  // no text translation happens on reading.
  const std::string bytes("a\0b\r\n\xFF", 6);
  writeFile(folder / "f.bin", bytes);
  EXPECT_EQ(readFileBytes(folder / "f.bin"), bytes);
  std::string error;
  // With an error pointer, a failed read returns an empty result and fills error with text that
  // names the file.
  EXPECT_FALSE(readFileBytes(folder / "missing.dp", &error));
  EXPECT_NE(error.find("missing.dp"), std::string::npos);
  EXPECT_FALSE(readFileBytes(folder.path(), &error));  // a folder is not a file
  EXPECT_NE(error.find("Not a file"), std::string::npos);
  EXPECT_TRUE(fileExists(folder / "f.bin"));
  // fileExists is false for a folder, matching readFileBytes refusing one.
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
  // Only a.dp remains, because the temporary file was consumed by the rename.
  EXPECT_EQ(filesIn(folder.path()), 1u);

  // Failures raise FileError. The final read shows that a failed replace leaves the target's
  // content as it was.
  EXPECT_THROW(writeTempBeside(folder / "no/such/folder/a.dp", "x"), FileError);
  EXPECT_THROW(replaceFile(folder / "gone.tmp", target), FileError);
  EXPECT_EQ(readFile(target), "new bytes");
}

TEST(FileIoTest, CopyKeepsBytesAndModificationTime) {
  TempFolder folder;
  writeFile(folder / "a.air", std::string("\x01\x02\x00\x03", 4));
  // 400 days back is far from now, so a copy that took the current time would fail the equality
  // below.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
  fs::last_write_time(folder / "a.air", old);
  // a.bak already exists, so the copy has to overwrite it.
  writeFile(folder / "a.bak", "previous backup");
  copyFileKeepTimes(folder / "a.air", folder / "a.bak");
  EXPECT_EQ(readFile(folder / "a.bak"), std::string("\x01\x02\x00\x03", 4));
  EXPECT_EQ(fs::last_write_time(folder / "a.bak"), old);
  EXPECT_THROW(copyFileKeepTimes(folder / "missing.air", folder / "b.bak"), FileError);
  // A failed copy creates no destination file.
  EXPECT_FALSE(fs::exists(folder / "b.bak"));
  removeFileQuietly(folder / "a.bak");
  removeFileQuietly(folder / "a.bak");  // twice: never raises
  // Only a.air is left once a.bak is removed.
  EXPECT_EQ(filesIn(folder.path()), 1u);
}

}  // namespace

namespace {

// FileReplacement records each move and undoes them when destroyed, unless commit() was called
// first.
TEST(FileIoTest, AReplacementIsUndoneUnlessCommittedAndNamesTheFileItCouldNotReplace) {
  TempFolder folder;
  writeFile(folder / "a.air", "old");
  writeFile(folder / "a.bak", "older");
  {
    FileReplacement replacement;
    // The temporary file holding "old" takes a.bak's place, so the replaced "older" must be kept
    // aside to be restored.
    replacement.move(writeTempBeside(folder / "a.bak", "old"), folder / "a.bak");
    replacement.move(folder / "a.air", folder / "moved.air");
    EXPECT_EQ(readFile(folder / "a.bak"), "old");
  }  // not committed: both moves undone
  EXPECT_EQ(readFile(folder / "a.air"), "old");
  EXPECT_EQ(readFile(folder / "a.bak"), "older");
  EXPECT_EQ(filesIn(folder.path()), 3u);  // a.air, a.bak and the temporary file moved back
  // The moved-back temporary has a .tmp extension; removing it leaves only a.air and a.bak for the
  // next part.
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().extension() == ".tmp") fs::remove(entry.path());

  {
    FileReplacement replacement;
    replacement.move(writeTempBeside(folder / "a.bak", "new"), folder / "a.bak");
    replacement.commit();
  }
  EXPECT_EQ(readFile(folder / "a.bak"), "new");
  EXPECT_EQ(filesIn(folder.path()), 2u);  // the replaced file is gone with the commit

  fs::create_directory(folder / "in the way");
  FileReplacement replacement;
  try {
    // Moving a file onto a folder must fail. rfind(..., 0) checks that the message starts with
    // "Cannot replace" followed by the quoted target path.
    replacement.move(folder / "a.bak", folder / "in the way");
    ADD_FAILURE() << "a folder was replaced";
  } catch (const FileError& error) {
    EXPECT_EQ(std::string(error.what()).rfind("Cannot replace \"" + (folder / "in the way").string() + "\".", 0), 0u)
        << error.what();
  }
  // The failed move leaves the source file as it was.
  EXPECT_EQ(readFile(folder / "a.bak"), "new");
}

}  // namespace

namespace {

// With and without hard links (a FAT drive under Wine has none, so the
// replaced file itself is moved aside first).
class FileReplacementLinks : public ::testing::TestWithParam<bool> {
 protected:
  size_t files() const { return filesIn(folder.path()); }
  TempFolder folder;
};

// With step 2 the rename itself fails after the old file was kept. The checks show the old file
// back at its name, the temporary still holding the new bytes, and no third file left.
TEST_P(FileReplacementLinks, ARenameThatFailsOverAFilePutsTheOldFileBack) {
  const fs::path target = folder / "a.dp";
  writeFile(target, "old");
  const fs::path temp = writeTempBeside(target, "new");
  {
    FileStepFaults faults(2, GetParam());  // step 1 keeps the old file, step 2 is the rename
    FileReplacement replacement;
    EXPECT_THROW(replacement.move(temp, target), FileError);
  }
  EXPECT_EQ(readFile(target), "old");
  EXPECT_EQ(readFile(temp), "new");
  EXPECT_EQ(files(), 2u) << "nothing left aside";
}

TEST_P(FileReplacementLinks, UndoingMovesThatShareAPathRestoresBoth) {
  // The save's order: the file becomes the backup, the new text the file.
  const fs::path target = folder / "a.dp", backup = folder / "a.DBK";
  writeFile(target, "old");
  writeFile(backup, "older");
  const fs::path temp = writeTempBeside(target, "new");
  {
    // Step 0 is passed and both moves succeed below, so the faults object only selects the
    // hard-link mode here.
    FileStepFaults faults(0, GetParam());
    FileReplacement replacement;
    replacement.move(target, backup);
    replacement.move(temp, target);
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(readFile(backup), "old");
  }  // not committed
  // Both moves touch target, so undoing must take "new" off target before putting "old" back. The
  // checks show that backup also gets "older" back and the temporary gets "new".
  EXPECT_EQ(readFile(target), "old");
  EXPECT_EQ(readFile(backup), "older");
  EXPECT_EQ(readFile(temp), "new");
  EXPECT_EQ(files(), 3u);
}

// Runs each parameterised test twice, named WithHardLinks and WithoutHardLinks in the output.
INSTANTIATE_TEST_SUITE_P(HardLinks, FileReplacementLinks, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithHardLinks" : "WithoutHardLinks"; });

// readKeptFile gives an empty string only for a missing file. A file that exists but cannot be
// opened, or a folder, gives no value and an error naming both the path and the reason.
TEST(FileIoTest, AKeptFileReadsAsEmptyOnlyWhenItDoesNotExist) {
  TempFolder folder;
  writeFile(folder / "kept.ini", "a=1\r\n");
  fs::create_directory(folder / "folder.ini");
  struct Case {
    const char* name;
    int openError;  // through the open seam; 0: none
    std::optional<std::string> bytes;
    const char* reason;  // in the error text
  };
  const Case cases[] = {
      {"kept.ini", 0, "a=1\r\n", ""},
      {"missing.ini", 0, "", ""},
      {"kept.ini", EACCES, std::nullopt, "Permission denied"},
      {"kept.ini", EIO, std::nullopt, "Input/output error"},
      {"folder.ini", 0, std::nullopt, "Not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.openError));
    // While alive, UnreadableFile makes opening that path fail with the given errno. It is
    // emplaced only for rows with an error and ends with each iteration.
    std::optional<testing_support::UnreadableFile> unreadable;
    if (c.openError) unreadable.emplace(folder / c.name, c.openError);
    std::string error;
    EXPECT_EQ(readKeptFile(folder / c.name, &error), c.bytes);
    if (!c.bytes) {
      EXPECT_NE(error.find((folder / c.name).string()), std::string::npos) << error;
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
}

// 0000 becomes 0400 and 0200 becomes 0600, so the owner-read bit is added where it is missing.
// Modes that already let the owner read, such as 0640 and 0444, are kept unchanged.
TEST(FileIoTest, AWrittenFileStaysReadableByItsOwner) {
  // A replacement keeps the permissions of the file it replaces, but never
  // locks its owner out.
  const struct {
    mode_t before, after;
  } cases[] = {{0000, 0400}, {0200, 0600}, {0640, 0640}, {0444, 0444}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    TempFolder folder;
    writeFile(folder / "a.ini", "old");
    ::chmod((folder / "a.ini").c_str(), c.before);
    replaceFile(writeTempBeside(folder / "a.ini", "new"), folder / "a.ini");
    EXPECT_EQ(testing_support::snapshot(folder / "a.ini").mode, c.after);
  }
}

}  // namespace
