// The three files Voxa replaces with a backup (*.dp with *.DBK, VOXA.INI with
// VOXA.~IN, ARMS.DAT with ARMS.OLD): a write that fails half way, as on a
// full disk, leaves the previous file and its backup exactly as they were.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "platform/errors.h"
#include "platform/messages.h"
#include "platform/program_folder.h"
#include "tests/support/test_support.h"
#include "voxa/document/arms_file.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/file_history.h"
#include "voxa/document/headless_windows.h"
#include "voxa/document/settings_file.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

// Files may grow to `limit` bytes while it lives: a longer write fails with
// EFBIG, as a full disk would fail it (root included).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit lowered = previous_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

struct Case {
  const char* name;
  const char* file;
  const char* backup;
  std::function<void(const fs::path& folder)> write;
};

std::vector<Case> writers() {
  return {
      {"damage profile", "p.dp", "p.DBK",
       [](const fs::path& folder) {
         voxa::HeadlessWindows windows;
         voxa::WriteDPFile((folder / "p.dp").string(), windows);
       }},
      {"settings", "VOXA.INI", "VOXA.~IN", [](const fs::path&) { voxa::WriteSettings(); }},
      {"weapons template", "ARMS.DAT", "ARMS.OLD", [](const fs::path&) { voxa::WriteArms(); }},
  };
}

TEST(SafeWrite, AWriteThatFailsHalfWayKeepsTheFileAndItsBackup) {
  const std::vector<Case> cases = writers();
  // Enough to write, far more than the two small files below.
  voxa::ResetDocumentState();
  voxa::RemLines.assign(200, std::string(60, ';'));
  voxa::DataARMS.assign(200, voxa::RECARM{});
  for (auto& arm : voxa::DataARMS) arm.Title = std::string(60, 'A');
  voxa::FileHistory.assign(5, std::string(200, '/'));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    platform::setProgramFolder(folder.path());
    platform::ScriptedMessages messages;
    messages.answer(platform::MsgOk);  // the overwrite question
    writeFile(folder / c.file, "previous");
    writeFile(folder / c.backup, "backup");
    {
      const FileSizeLimit limit(1024);
      EXPECT_THROW(c.write(folder.path()), platform::FileError);
    }
    EXPECT_EQ(readFile(folder / c.file), "previous");
    EXPECT_EQ(readFile(folder / c.backup), "backup");
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(folder.path())) {
      (void)entry;
      ++files;
    }
    EXPECT_EQ(files, 2u) << "no temporary file left behind";
    platform::setProgramFolder(std::nullopt);
  }
  voxa::ResetDocumentState();
  voxa::DataARMS.clear();
  voxa::FileHistory.clear();
}

TEST(SafeWrite, AWriteThatFailsAtAnyStepKeepsTheFileAndItsBackup) {
  voxa::ResetDocumentState();
  for (const Case& c : writers()) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    platform::setProgramFolder(folder.path());
    platform::ScriptedMessages messages;
    testing_support::FolderState before;
    bool raised = false;
    auto prepare = [&] {
      for (const auto& entry : fs::directory_iterator(folder.path())) fs::remove_all(entry.path());
      writeFile(folder / c.file, "previous");
      writeFile(folder / c.backup, "backup");
      const auto now = fs::file_time_type::clock::now();
      fs::last_write_time(folder / c.file, now - std::chrono::hours(5));
      fs::last_write_time(folder / c.backup, now - std::chrono::hours(50));
      before = testing_support::folderState(folder.path());
      messages.clear();
      messages.answer(platform::MsgOk);  // the overwrite question
    };
    auto attempt = [&] {
      raised = false;
      try {
        c.write(folder.path());
      } catch (const platform::FileError&) {
        raised = true;
      }
    };
    const int steps = testing_support::walkFileStepFailures(prepare, attempt, [&](int step, const char* kind) {
      SCOPED_TRACE(testing::Message() << "step " << step << " (" << kind << ") fails");
      const auto after = testing_support::folderState(folder.path());
      if (raised) {
        EXPECT_EQ(after, before) << testing_support::describe(after);
      } else {
        // Only a settings or template write goes on without its backup, and
        // then the backup is the one that was there.
        EXPECT_NE(c.backup, std::string("p.DBK"));
        EXPECT_EQ(after.at(c.backup), before.at(c.backup));
        EXPECT_EQ(after.size(), 2u) << testing_support::describe(after);
      }
    });
    EXPECT_GE(steps, 4);
    platform::setProgramFolder(std::nullopt);
  }
  voxa::ResetDocumentState();
}

}  // namespace
