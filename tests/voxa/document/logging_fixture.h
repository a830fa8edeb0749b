#pragma once
// A test whose error log is switched on and started anew in a program folder
// of its own, with the logged messages handed back without banner and time.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "platform/program_folder.h"
#include "tests/support/test_support.h"
#include "voxa/document/error_log.h"

namespace voxa_test {

// While one lives, no file of this process grows past `bytes`: the write that
// reaches the limit is cut short there and the next one fails, as on a full
// disk. The signal the system sends with the failure is ignored, so the
// limit ends nothing.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(size_t bytes) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved_;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = SIG_DFL;
};

class LoggingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::setProgramFolder(logFolder.path());
    voxa::ErrorLogOn = true;
    voxa::ResetErrorLog();
  }
  void TearDown() override {
    voxa::ErrorLogOn = false;
    platform::setProgramFolder(std::nullopt);
  }

  std::vector<std::string> logged() const {
    const std::string text = testing_support::readFile(logFolder / "Voxa_Err.log");
    std::vector<std::string> out;
    size_t start = text.find("\r\n") + 2;  // past the banner
    while (start < text.size()) {
      const size_t end = text.find("\r\n", start);
      const std::string line = text.substr(start, end - start);
      out.push_back(line.substr(line.find("] ") + 2));
      start = end + 2;
    }
    return out;
  }

  testing_support::TempFolder logFolder;
};

}  // namespace voxa_test
