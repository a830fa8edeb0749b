#include "voxa/document/error_log.h"

#include <gtest/gtest.h>
#include <fcntl.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/locale.h"
#include "platform/program_folder.h"
#include "tests/support/test_support.h"
#include "tests/voxa/document/logging_fixture.h"

namespace fs = std::filesystem;
using testing_support::readFile;
using testing_support::TempFolder;
using testing_support::writeFile;

namespace {

const std::string kBannerLine = "===== [VOXA] Version 1.10  ## Error Log ## =====\r\n";

class ErrorLog : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setProgramFolder(folder.path());
    voxa::ErrorLogOn = true;
    started = std::time(nullptr);
  }
  void TearDown() override {
    voxa::ErrorLogOn = false;
    platform::setOpenFailureRule(nullptr);
    voxa::ResetErrorLog();  // leaves the log usable for the next test
    platform::setProgramFolder(std::nullopt);
  }
  fs::path log() const { return folder / "Voxa_Err.log"; }
  fs::path temp() const { return folder / "Temp_Log.tmp"; }

  // The log split into lines, each checked to end with CR LF.
  std::vector<std::string> lines() const {
    const std::string text = readFile(log());
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << "line without CR LF";
      if (end == std::string::npos) break;
      out.push_back(text.substr(start, end - start));
      start = end + 2;
    }
    return out;
  }

  // "[" + short date + " " + long time + "] " + message, stamped at some
  // second since the test started.
  void expectLogLine(const std::string& line, const std::string& message) const {
    const std::time_t now = std::time(nullptr);
    std::string stamps;
    for (std::time_t t = started; t <= now; ++t) {
      std::string stamp = "[";
      stamp += platform::shortDateText(t);
      stamp += ' ';
      stamp += platform::longTimeText(t);
      stamp += "] ";
      if (line == stamp + message) return;
      stamps += "\n  " + stamp;
    }
    ADD_FAILURE() << "log line \"" << line << "\" is not \"" << message
                  << "\" behind one of the stamps" << stamps;
  }

  // Opens fail with `error` where `failing` says so, as they do for a
  // read-only file or folder, but for every user (permissions do not bind
  // root).
  void failOpens(int error, std::function<bool(const fs::path&, int flags)> failing) {
    platform::setOpenFailureRule([error, failing](const fs::path& path, int flags) {
      return failing(path, flags) ? error : 0;
    });
  }
  static bool writing(int flags) { return (flags & O_ACCMODE) != O_RDONLY; }

  TempFolder folder;
  std::time_t started = 0;
};

TEST_F(ErrorLog, ResetWritesOnlyTheBannerAndReplacesAnOldLog) {
  writeFile(log(), "old run\r\n");
  voxa::ResetErrorLog();
  EXPECT_EQ(readFile(log()), kBannerLine);
}

TEST_F(ErrorLog, MessagesAppendInOrderOnlyWhileEnabled) {
  voxa::ResetErrorLog();
  voxa::WriteErrorLog("(A.MDL) first");
  voxa::ErrorLogOn = false;
  voxa::WriteErrorLog("(A.MDL) not logged");
  voxa::ErrorLogOn = true;
  voxa::WriteErrorLog("");
  voxa::WriteErrorLog("(A.MDL) third");
  const auto got = lines();
  ASSERT_EQ(got.size(), 4u);
  EXPECT_EQ(got[0] + "\r\n", kBannerLine);
  expectLogLine(got[1], "(A.MDL) first");
  expectLogLine(got[2], "");  // an empty message still gives its stamp
  EXPECT_EQ(got[2].back(), ' ');
  expectLogLine(got[3], "(A.MDL) third");
}

TEST_F(ErrorLog, DisabledLogStillGetsItsBanner) {
  voxa::ErrorLogOn = false;
  voxa::ResetErrorLog();
  voxa::WriteErrorLog("ignored");
  EXPECT_EQ(readFile(log()), kBannerLine);
}

TEST_F(ErrorLog, LogDeletedWhileRunningIsStartedAgainWithoutBanner) {
  voxa::ResetErrorLog();
  voxa::WriteErrorLog("one");
  fs::remove(log());
  voxa::WriteErrorLog("two");
  const auto got = lines();
  ASSERT_EQ(got.size(), 1u);
  expectLogLine(got[0], "two");
}

TEST_F(ErrorLog, LeftoverTemporaryFileDisappears) {
  voxa::ResetErrorLog();
  writeFile(temp(), "left from an earlier run");
  voxa::WriteErrorLog("msg");
  EXPECT_FALSE(fs::exists(temp()));
  EXPECT_EQ(lines().size(), 2u);
}

TEST_F(ErrorLog, ReadOnlyLogIsRewrittenThroughTheTemporaryFile) {
  voxa::ResetErrorLog();
  voxa::WriteErrorLog("one");
  // A read-only log: it cannot be opened for appending.
  failOpens(EACCES, [this](const fs::path& path, int flags) { return path == log() && writing(flags); });
  voxa::WriteErrorLog("two");
  const auto got = lines();
  ASSERT_EQ(got.size(), 3u);
  expectLogLine(got[1], "one");
  expectLogLine(got[2], "two");
  EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(ErrorLog, LinksAreNeverFollowed) {
  TempFolder elsewhere;
  const fs::path victim = elsewhere / "victim.txt";
  writeFile(victim, "precious");
  voxa::ResetErrorLog();
  voxa::WriteErrorLog("one");
  // A temporary file planted as a link, and the log itself replaced by one.
  fs::create_symlink(victim, temp());
  voxa::WriteErrorLog("two");
  EXPECT_EQ(readFile(victim), "precious");
  fs::remove(log());
  fs::create_symlink(victim, log());
  voxa::WriteErrorLog("three");
  EXPECT_EQ(readFile(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(log()));
  const auto got = lines();
  ASSERT_FALSE(got.empty());
  expectLogLine(got.back(), "three");
}

// A log that cannot be started is the platform's file error, naming the log;
// each later line still goes where a line goes: raised when it cannot be
// written, left in the temporary file when the rename fails.
TEST_F(ErrorLog, ALogThatCannotBeStartedIsAnErrorAndLaterLinesAreNotDropped) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    const char* reason;
    bool laterLinesRaise;  // else they wait in the temporary file
  };
  const std::vector<Case> cases = {
      {"a folder in the log's place", [this] { fs::create_directories(log() / "inside"); },
       "Is a directory", false},
      {"no new file in the program folder",
       [this] {
         writeFile(log(), "previous run\r\n");
         failOpens(EACCES, [](const fs::path&, int flags) { return (flags & O_CREAT) != 0; });
       },
       "Permission denied", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    try {
      voxa::ResetErrorLog();
      ADD_FAILURE() << "no error";
    } catch (const platform::FileError& error) {
      const std::string text = error.what();
      EXPECT_NE(text.find("\"" + log().string() + "\""), std::string::npos) << text;
      EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    }
    for (const char* message : {"one", "two"}) {
      SCOPED_TRACE(message);
      if (c.laterLinesRaise) {
        EXPECT_THROW(voxa::WriteErrorLog(message), platform::FileError);
        EXPECT_FALSE(fs::exists(temp()));
      } else {
        EXPECT_NO_THROW(voxa::WriteErrorLog(message));
        // Each line's copy starts from the log, which cannot be read.
        const std::string text = readFile(temp());
        ASSERT_GT(text.size(), 2u);
        expectLogLine(text.substr(0, text.size() - 2), message);
      }
    }
    platform::setOpenFailureRule(nullptr);
    fs::remove_all(log());
    fs::remove(temp());
  }
}

TEST_F(ErrorLog, AWriteThatFailsAfterStartRaises) {
  voxa::ResetErrorLog();
  platform::setProgramFolder(folder / "gone");
  EXPECT_THROW(voxa::WriteErrorLog("lost"), platform::FileError);
  platform::setProgramFolder(folder.path());
}

TEST_F(ErrorLog, AFailedWriteRaisesAndKeepsEarlierLines) {
  voxa::ResetErrorLog();
  voxa::WriteErrorLog("kept");
  const std::string before = readFile(log());
  // Neither appendable nor replaceable: a read-only log in a read-only folder.
  failOpens(EACCES, [](const fs::path&, int flags) { return writing(flags); });
  EXPECT_THROW(voxa::WriteErrorLog("lost"), platform::FileError);
  platform::setOpenFailureRule(nullptr);
  EXPECT_EQ(readFile(log()), before);
  EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(ErrorLog, ManyLinesCostLinearTime) {
  voxa::ResetErrorLog();
  const std::string message(200, 'x');
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 5000; ++i) voxa::WriteErrorLog(message);
  const auto elapsed = std::chrono::steady_clock::now() - start;
  // Rewriting the whole log per line would copy about 2.5 GB here.
  EXPECT_LT(elapsed, std::chrono::seconds(5));
  EXPECT_EQ(lines().size(), 5001u);
}

// Messages a run must keep whole and in order: empty ones, long ones, ones
// with a line feed inside (a model file's name may hold one), enough to fill
// a run's buffer several times.
std::vector<std::string> manyMessages() {
  std::vector<std::string> out;
  for (int i = 0; i < 4000; ++i) {
    const std::string n = std::to_string(i);
    switch (i % 4) {
      case 0: out.push_back("(A.MDL) Unknown Function A000 at #" + n); break;
      case 1: out.push_back(""); break;
      case 2: out.push_back("(B\nC.MDL) " + std::string(static_cast<size_t>(i % 300), 'x')); break;
      default: out.push_back("(A.MDL) 2A Error! At plygon #" + n + " sequence = 25 : Offset 1F"); break;
    }
  }
  return out;
}

TEST_F(ErrorLog, ARunWritesWhatLinesWrittenAloneWrite) {
  const std::vector<std::string> messages = manyMessages();
  struct Case {
    const char* name;
    size_t limit;  // bytes the log may grow to; 0: no limit
  };
  const std::vector<Case> cases = {
      {"room for every line", 0},
      {"full after the first line", kBannerLine.size() + 70},
      {"full within the third buffer", 150001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> kept[2];
    bool threw[2] = {false, false};
    for (const bool inRun : {false, true}) {
      SCOPED_TRACE(inRun ? "in one run" : "each alone");
      voxa::ResetErrorLog();
      {
        std::optional<voxa_test::FileSizeLimit> limit;
        if (c.limit) limit.emplace(c.limit);
        try {
          // As a walk does: the first line that cannot be written ends it.
          std::optional<voxa::ErrorLogRun> run;
          if (inRun) run.emplace();
          for (const std::string& message : messages) voxa::WriteErrorLog(message);
          if (run) run->Close();
        } catch (const platform::FileError&) {
          threw[inRun] = true;
        }
      }
      const std::string bytes = readFile(log());
      EXPECT_LE(bytes.size(), c.limit ? c.limit : bytes.size());
      const auto got = lines();
      ASSERT_GE(got.size(), 1u);
      EXPECT_EQ(got[0] + "\r\n", kBannerLine);
      ASSERT_LE(got.size() - 1, messages.size());
      for (size_t i = 1; i < got.size(); ++i) expectLogLine(got[i], messages[i - 1]);
      kept[inRun] = got;
      const size_t count = got.size() - 1;
      if (!c.limit) {
        EXPECT_EQ(count, messages.size());
      } else {
        // Every line that fitted is there: the next one would not have.
        ASSERT_LT(count, messages.size());
        ASSERT_GE(count, 1u);
        const size_t stamp = got[1].size() - messages[0].size();
        EXPECT_GT(bytes.size() + stamp + messages[count].size() + 2, c.limit);
      }
    }
    EXPECT_EQ(threw[0], c.limit != 0);
    EXPECT_EQ(threw[1], threw[0]);
    EXPECT_EQ(kept[1].size(), kept[0].size());
  }
}

TEST_F(ErrorLog, ARunEndedByAnExceptionLeavesEveryLineBeforeIt) {
  voxa::ResetErrorLog();
  const std::vector<std::string> messages = manyMessages();
  try {
    voxa::ErrorLogRun run;
    for (const std::string& message : messages) voxa::WriteErrorLog(message);
    throw std::runtime_error("the walk stops");
  } catch (const std::runtime_error&) {
  }
  auto got = lines();
  ASSERT_EQ(got.size(), messages.size() + 1);
  for (size_t i = 0; i < messages.size(); ++i) expectLogLine(got[i + 1], messages[i]);
  // The log was closed with the run: a line written alone comes next.
  voxa::WriteErrorLog("after");
  got = lines();
  ASSERT_EQ(got.size(), messages.size() + 2);
  expectLogLine(got.back(), "after");
}

TEST_F(ErrorLog, ARunFollowsTheLogReplacedWhileItRuns) {
  TempFolder elsewhere;
  const fs::path victim = elsewhere / "victim.txt";
  struct Case {
    const char* name;
    std::function<void()> replace;
    bool banner;                        // the log still starts with it
    std::vector<std::string> expected;  // the log's messages after the run
  };
  const std::vector<Case> cases = {
      // Started again without the banner, as by a line written alone.
      {"deleted", [this] { fs::remove(log()); }, false, {"two", "three"}},
      // Never written through: rewritten in place of the link.
      {"replaced by a link", [&] { fs::remove(log()); fs::create_symlink(victim, log()); },
       false, {"two", "three"}},
      {"kept", [] {}, true, {"one", "two", "three"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(victim, "precious");
    voxa::ResetErrorLog();
    {
      voxa::ErrorLogRun run;
      voxa::WriteErrorLog("one");
      c.replace();
      voxa::WriteErrorLog("two");
      voxa::WriteErrorLog("three");
      run.Close();
    }
    EXPECT_EQ(readFile(victim), "precious");
    EXPECT_FALSE(fs::is_symlink(log()));
    auto got = lines();
    if (c.banner) {
      ASSERT_FALSE(got.empty());
      EXPECT_EQ(got[0] + "\r\n", kBannerLine);
      got.erase(got.begin());
    }
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) expectLogLine(got[i], c.expected[i]);
  }
}

}  // namespace
