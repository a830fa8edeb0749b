#include "voxa/document/error_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"

namespace fs = std::filesystem;

namespace voxa {

bool ErrorLogOn = false;

namespace {

const char* const kLogName = "Voxa_Err.log";
const char* const kTempName = "Temp_Log.tmp";
const char* const kBanner = "===== [VOXA] Version 1.10  ## Error Log ## =====";

// False when the log could not be started: the program then runs without one.
bool logUsable = true;

fs::path logPath() { return platform::programFolder() / kLogName; }
fs::path tempPath() { return platform::programFolder() / kTempName; }

std::string systemMessage(int error) { return std::strerror(error); }

// Appends `line` to an existing regular log without following a link.
// Returns false (errno set) when the log cannot be opened that way; raises
// FileError when the write itself fails, after cutting off any partial line so
// the earlier lines stay exactly as they were.
bool appendToLog(const fs::path& log, std::string_view line) {
  const int fd = platform::openFile(log, O_WRONLY | O_APPEND | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return false;
  }
  const bool written = platform::writeAll(fd, line);
  const int saved = errno;
  if (!written && ::ftruncate(fd, info.st_size) != 0) {
    // Nothing more can be done; the error below is what the caller sees.
  }
  const bool closed = ::close(fd) == 0;
  if (!written || !closed)
    throw platform::FileError("Write error on \"" + log.string() + "\". " +
                              systemMessage(written ? errno : saved));
  return true;
}

// The bytes of the log as far as they can be read (never through a link).
std::string readWhatCanBeRead(const fs::path& log) {
  std::string bytes;
  const int fd = platform::openFile(log, O_RDONLY | O_NOFOLLOW);
  if (fd < 0) return bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      bytes.append(buffer, static_cast<size_t>(n));
    }
  }
  ::close(fd);
  return bytes;
}

// Creates `path` afresh (no link followed, no existing file reused) with
// `bytes` in it. Raises FileError.
void createWith(const fs::path& path, std::string_view bytes) {
  const int fd = platform::openFile(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
  if (fd < 0)
    throw platform::FileError("Cannot create file \"" + path.string() + "\". " +
                              systemMessage(errno));
  const bool written = platform::writeAll(fd, bytes);
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    ::unlink(path.c_str());
    throw platform::FileError("Write error on \"" + path.string() + "\". " +
                              systemMessage(written ? errno : saved));
  }
}

// The log exists but cannot be appended to in place (a read-only file, a
// link): rewrite it through the temporary file, as far as it can be read.
void rewriteThroughTemp(const fs::path& log, std::string_view line) {
  const fs::path temp = tempPath();
  ::unlink(temp.c_str());  // an earlier run's leftover, or a planted link
  std::string bytes = readWhatCanBeRead(log);
  bytes.append(line);
  createWith(temp, bytes);
  // rename() replaces the log in one step, so a failure leaves the old log
  // whole; the new line then waits in the temporary file.
  if (::rename(temp.c_str(), log.c_str()) != 0) {
  }
}

}  // namespace

void ResetErrorLog() {
  const fs::path log = logPath();
  ::unlink(log.c_str());
  try {
    createWith(log, std::string(kBanner) + "\r\n");
    logUsable = true;
  } catch (const platform::FileError&) {
    logUsable = false;
  }
}

void WriteErrorLog(const std::string& message) {
  if (!ErrorLogOn || !logUsable) return;
  const std::string date = platform::shortDateText(std::time(nullptr));
  const std::string time = platform::longTimeText(std::time(nullptr));
  const std::string line = "[" + date + " " + time + "] " + message + "\r\n";

  const fs::path log = logPath();
  if (appendToLog(log, line)) {
    // A temporary file left by an earlier failed rename has done its work.
    ::unlink(tempPath().c_str());
    return;
  }
  if (errno == ENOENT) {
    // Deleted while the program runs: started again, without the banner.
    createWith(log, line);
    ::unlink(tempPath().c_str());
    return;
  }
  rewriteThroughTemp(log, line);
}

}  // namespace voxa
