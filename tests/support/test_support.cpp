/*
 * Implements the shared test helpers: a temporary folder made with mkdtemp and removed recursively
 * on destruction, binary file writing and reading that report failures as non-fatal gtest
 * failures, and snapshots of a single path or a whole folder for before-and-after comparison.
 * UnreadableFile installs a rule in platform's open seam for its lifetime. LaidOutProgramFile
 * combines that rule with snapshots, so a test can lay out a case, run the program and check that
 * nothing at the path changed. walkFileStepFailures uses platform::FileStepFaults first to count a
 * writer's file steps and then to fail each step in turn.
 */
#include "tests/support/test_support.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/file_io.h"

namespace fs = std::filesystem;

namespace testing_support {

TempFolder::TempFolder() {
  // mkdtemp replaces the six X's in place with a unique suffix and creates the folder, so the
  // pattern string itself becomes the folder's path.
  std::string pattern = (fs::temp_directory_path() / "vqtest-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing when removal fails; whatever cannot
  // be removed stays behind.
  fs::remove_all(path_, ec);
}

void writeFile(const fs::path& file, std::string_view bytes) {
  // Creating the parent folders first lets tests name deep paths, such as a prefix's drive_c
  // folders, without making each level themselves.
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Checked after the write, so a failed open and a failed write both end up here; the test goes
  // on with a non-fatal failure.
  if (!out) ADD_FAILURE() << "cannot write " << file;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    ADD_FAILURE() << "cannot read " << file;
    return {};
  }
  // istreambuf_iterator on a binary stream keeps every byte, zero bytes included, which the
  // flight-model data needs.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path testData(std::string_view name) {
  const char* dir = std::getenv("TEST_DATA_DIR");
  // Without TEST_DATA_DIR the path is relative, so it then depends on the working directory the
  // tests run in.
  return fs::path(dir ? dir : "tests/data") / name;
}

// testData("") ends in an empty last part, e.g. "tests/data/"; the first parent_path drops that
// empty part and the second climbs to "tests".
fs::path testSource(std::string_view relative) {
  // The data folder sits in the tests' source folder; __FILE__ would do only
  // where the compiler is given absolute source paths.
  return testData("").parent_path().parent_path() / relative;
}

FileSnapshot snapshot(const fs::path& path) {
  FileSnapshot file;
  struct stat info {};
  // Anything lstat cannot find is reported as Missing, with mode 0 and no bytes.
  if (::lstat(path.c_str(), &info) != 0) return file;
  // Keeps the permission, setuid, setgid and sticky bits and drops the file-type bits, e.g. an
  // st_mode of 0100640 gives 0640.
  file.mode = info.st_mode & 07777;
  if (S_ISDIR(info.st_mode)) {
    file.kind = FileSnapshot::Kind::Folder;
    return file;
  }
  file.kind = FileSnapshot::Kind::File;
  // Read past the permissions (the test may run as any user).
  if (::chmod(path.c_str(), file.mode | S_IRUSR) == 0) {
    // The original mode is restored right after the read, so taking a snapshot leaves the
    // permission bits as it found them.
    file.bytes = readFile(path);
    ::chmod(path.c_str(), file.mode);
  } else {
    ADD_FAILURE() << "cannot read " << path;
  }
  return file;
}

std::string describe(const FileSnapshot& file) {
  std::ostringstream out;
  switch (file.kind) {
    case FileSnapshot::Kind::Missing: return "missing";
    case FileSnapshot::Kind::Folder: out << "folder"; break;
    case FileSnapshot::Kind::File: out << "file of " << file.bytes.size() << " bytes"; break;
  }
  // The mode is printed in octal, so 0640 shows as "640", the way permissions are usually written.
  out << ", mode " << std::oct << file.mode;
  return out.str();
}

UnreadableFile::UnreadableFile(fs::path file, int error) {
  // The rule owns a moved copy of the path and the error. It returns the error only for an exact
  // path match opened read-only, and returns 0, meaning no injected failure, for writes,
  // read-write opens and other paths.
  platform::setOpenFailureRule([file = std::move(file), error](const fs::path& path, int flags) {
    return path == file && (flags & O_ACCMODE) == O_RDONLY ? error : 0;
  });
}

UnreadableFile::~UnreadableFile() { platform::setOpenFailureRule(nullptr); }

const std::vector<ProgramFileCase>& programFileCases() {
  using Make = ProgramFileCase::Make;
  // Built once on the first call and returned by reference. reason is nullptr for the missing
  // case, where no message is expected.
  static const std::vector<ProgramFileCase> cases = {
      {"missing", Make::Missing, 0, nullptr},
      {"no permission", Make::File, EACCES, "Permission denied"},
      {"I/O error", Make::File, EIO, "Input/output error"},
      {"a folder in its place", Make::Folder, 0, "Not a file"},
  };
  return cases;
}

LaidOutProgramFile::LaidOutProgramFile(const ProgramFileCase& c, fs::path file, std::string_view text,
                                       fs::path backup)
    : file_(std::move(file)), backup_(std::move(backup)) {
  // Clears whatever stood at the path, file or folder, so each case starts from the same state
  // even when cases reuse one path.
  fs::remove_all(file_);
  if (c.make == ProgramFileCase::Make::File) writeFile(file_, text);
  if (c.make == ProgramFileCase::Make::Folder) fs::create_directories(file_);
  // A fixed mode of 0640 gives the snapshot known permission bits to compare; a missing path has
  // nothing to chmod.
  if (c.make != ProgramFileCase::Make::Missing) ::chmod(file_.c_str(), 0640);
  if (!backup_.empty()) {
    writeFile(backup_, "; the file before\r\n[END]\r\n");
    ::chmod(backup_.c_str(), 0600);
    // Taken after the chmod, so expectBackupKept compares against mode 0600.
    backupBefore_ = snapshot(backup_);
  }
  // Records the file as laid out, before any open failure is installed on the next line.
  fileBefore_ = snapshot(file_);
  // An openError of 0 installs no rule. The optional lets makeReadable, or this object's
  // destruction, remove the rule.
  if (c.openError) unreadable_.emplace(file_, c.openError);
}

void LaidOutProgramFile::expectKept() const {
  // Compares kind, bytes and mode; on a mismatch, gtest prints both sides through PrintTo as
  // describe's text.
  EXPECT_EQ(snapshot(file_), fileBefore_) << file_;
  expectBackupKept();
}

void LaidOutProgramFile::expectBackupKept() const {
  if (backup_.empty()) return;
  EXPECT_EQ(snapshot(backup_), backupBefore_) << backup_;
}

void expectFileErrorBox(const platform::MessageRequest& shown, const fs::path& file,
                        std::string_view reason) {
  // Matched by substring, so any wording around the path and the reason passes; e.g. "Permission
  // denied" only has to appear somewhere in the text.
  EXPECT_NE(shown.text.find(file.string()), std::string::npos) << shown.text;
  EXPECT_NE(shown.text.find(reason), std::string::npos) << shown.text;
  EXPECT_EQ(shown.icon, platform::MsgIcon::Error) << shown.text;
}

FolderState folderState(const fs::path& folder) {
  FolderState state;
  // Lists only direct entries, keyed by file name, so comparing two maps also catches added or
  // removed entries; a subfolder contributes its time but no bytes.
  for (const auto& entry : fs::directory_iterator(folder)) {
    FileState file;
    file.time = entry.last_write_time();
    if (entry.is_regular_file()) file.bytes = readFile(entry.path());
    state[entry.path().filename().string()] = std::move(file);
  }
  return state;
}

std::string describe(const FolderState& state) {
  std::ostringstream out;
  for (const auto& [name, file] : state)
    out << name << " (" << file.bytes.size() << " bytes, time "
        << file.time.time_since_epoch().count() << ")\n";
  return out.str();
}

int walkFileStepFailures(const std::function<void()>& prepare, const std::function<void()>& attempt,
                         const std::function<void(int, const char*)>& check) {
  std::vector<platform::FileStep> steps;
  prepare();
  {
    const platform::FileStepFaults counting;
    attempt();
    steps = counting.taken();
  }
  static const char* const kNames[] = {"rename", "copy", "write", "sync"};
  // Steps are numbered from 1. E.g. a counting run of rename, write, sync leads to three more
  // runs, failing the rename, then the write, then the sync.
  for (size_t k = 1; k <= steps.size(); ++k) {
    // prepare runs before every attempt, so each failing run starts from the same files as the
    // counting run.
    prepare();
    {
      const platform::FileStepFaults failing(static_cast<int>(k));
      attempt();
    }
    // check runs after the failing scope has ended, so its own file reads are not failed. kNames
    // is indexed by the step's enum value.
    check(static_cast<int>(k), kNames[static_cast<int>(steps[k - 1])]);
  }
  return static_cast<int>(steps.size());
}

}  // namespace testing_support
