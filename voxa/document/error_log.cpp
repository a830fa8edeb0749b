#include "voxa/document/error_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/locale.h"
#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "voxa/document/text_helpers.h"

namespace fs = std::filesystem;

namespace voxa {

bool ErrorLogOn = false;

namespace {

const char* const kLogName = "Voxa_Err.log";
const char* const kTempName = "Temp_Log.tmp";
const char* const kBanner = "===== [VOXA] Version 1.10  ## Error Log ## =====";

// A run writes its lines once they fill this much, and when it ends.
constexpr size_t kRunBufferBytes = 64 * 1024;

fs::path logPath() { return platform::programFolder() / kLogName; }
fs::path tempPath() { return platform::programFolder() / kTempName; }

std::string systemMessage(int error) { return std::strerror(error); }

platform::FileError writeError(const fs::path& path, int error) {
  return platform::FileError("Write error on \"" + path.string() + "\". " + systemMessage(error));
}

// The lines of the current run not yet written, and the log they go to.
struct RunState {
  int depth = 0;              // runs alive; 0: every line is written alone
  int fd = -1;                // the log, open for appending
  fs::path path;              // the log's path when it was opened
  dev_t device = 0;           // and the file it was then
  ino_t inode = 0;
  bool created = false;       // opened by creating it (the log had been deleted)
  bool tempCleared = false;   // a leftover temporary file removed since it opened
  std::string pending;        // whole lines, in order
  std::vector<size_t> lineEnds;  // where each pending line ends in `pending`
  std::time_t stampTime = -1;    // the stamp below is for this second
  std::string stamp;             // "[" + date + " " + time + "] "
};

RunState& runState() {
  static RunState state;
  return state;
}

void dropPending(RunState& r) {
  r.pending.clear();
  r.lineEnds.clear();
}

void closeQuietly(RunState& r) {
  if (r.fd >= 0) ::close(r.fd);
  r.fd = -1;
}

// The same file still stands under the log's name (not deleted, replaced or
// moved to another folder since the run opened it).
bool stillTheLog(const RunState& r, const fs::path& log) {
  struct stat info {};
  return r.path == log && ::lstat(log.c_str(), &info) == 0 && info.st_dev == r.device &&
         info.st_ino == r.inode;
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
    throw writeError(path, written ? errno : saved);
  }
}

// The log exists but cannot be appended to in place (a read-only file, a
// link): rewrite it through the temporary file, as far as it can be read.
void rewriteThroughTemp(const fs::path& log, std::string_view lines) {
  const fs::path temp = tempPath();
  ::unlink(temp.c_str());  // an earlier run's leftover, or a planted link
  std::string bytes = readWhatCanBeRead(log);
  bytes.append(lines);
  createWith(temp, bytes);
  // rename() replaces the log in one step, so a failure leaves the old log
  // whole; the new lines then wait in the temporary file.
  if (::rename(temp.c_str(), log.c_str()) != 0) {
  }
}

// Opens the log for the run's lines: the existing regular file for appending
// (never through a link), or a new one when it is gone. False when it exists
// but cannot be appended to in place.
bool openLog(RunState& r, const fs::path& log) {
  int fd = platform::openFile(log, O_WRONLY | O_APPEND | O_NOFOLLOW);
  bool created = false;
  if (fd < 0 && errno == ENOENT) {
    // Deleted while the program runs: started again, without the banner.
    fd = platform::openFile(log, O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (fd < 0)
      throw platform::FileError("Cannot create file \"" + log.string() + "\". " +
                                systemMessage(errno));
    created = true;
  }
  if (fd < 0) return false;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return false;
  }
  r.fd = fd;
  r.path = log;
  r.device = info.st_dev;
  r.inode = info.st_ino;
  r.created = created;
  r.tempCleared = false;
  return true;
}

// Appends the pending lines to the open log. When the write fails, the log is
// cut back to the last whole line that reached it (so it only ever grows by
// whole lines, as if each line had been written alone), closed, and the
// failure raised; the lines not written are dropped.
void appendPending(RunState& r) {
  struct stat before {};
  if (::fstat(r.fd, &before) != 0) before.st_size = 0;
  if (platform::writeAll(r.fd, r.pending)) {
    if (!r.tempCleared) {
      // A temporary file left by an earlier failed rename has done its work.
      ::unlink(tempPath().c_str());
      r.tempCleared = true;
    }
    dropPending(r);
    return;
  }
  const int error = errno;
  struct stat after {};
  const off_t reached =
      ::fstat(r.fd, &after) == 0 && after.st_size > before.st_size ? after.st_size - before.st_size : 0;
  size_t kept = 0;
  for (const size_t end : r.lineEnds) {
    if (static_cast<off_t>(end) > reached) break;
    kept = end;
  }
  const off_t size = before.st_size + static_cast<off_t>(kept);
  if (::ftruncate(r.fd, size) != 0) {
    // Nothing more can be done; the error below is what the caller sees.
  }
  closeQuietly(r);
  // A log created for these lines and left empty goes, as if never created.
  if (r.created && size == 0) ::unlink(r.path.c_str());
  dropPending(r);
  throw writeError(r.path, error);
}

// Writes the pending lines, opening the log first when no log is open or the
// open one no longer stands under the log's name. Raises FileError.
void flushPending(RunState& r) {
  if (r.pending.empty()) return;
  const fs::path log = logPath();
  if (r.fd >= 0 && !stillTheLog(r, log)) closeQuietly(r);
  if (r.fd < 0) {
    bool opened = false;
    try {
      opened = openLog(r, log);
    } catch (...) {
      dropPending(r);
      throw;
    }
    if (!opened) {
      const std::string lines = std::move(r.pending);
      dropPending(r);
      rewriteThroughTemp(log, lines);
      return;
    }
  }
  appendPending(r);
}

// Closes the run's log. Raises FileError when closing fails.
void closeLog(RunState& r) {
  if (r.fd < 0) return;
  const int fd = r.fd;
  r.fd = -1;
  if (::close(fd) != 0) throw writeError(r.path, errno);
}

// Ends the outermost run: every held line is written and the log closed.
void endRun(RunState& r) {
  try {
    flushPending(r);
  } catch (...) {
    closeQuietly(r);
    throw;
  }
  closeLog(r);
}

}  // namespace

void ResetErrorLog() {
  RunState& r = runState();
  closeQuietly(r);
  dropPending(r);
  const fs::path log = logPath();
  // Whatever stands under the log's name goes first: the new log is created
  // afresh, never written through what was there. When that cannot go (a
  // folder in its place, a program folder that is not writable), no new log
  // can be started.
  if (::unlink(log.c_str()) != 0 && errno != ENOENT)
    throw platform::FileError("Cannot create file \"" + log.string() + "\". " + systemMessage(errno));
  createWith(log, std::string(kBanner) + "\r\n");
}

void WriteErrorLog(const std::string& message) {
  if (!ErrorLogOn) return;
  RunState& r = runState();
  const std::time_t now = std::time(nullptr);
  if (r.depth == 0 || now != r.stampTime) {
    r.stamp = JoinText({"[", platform::shortDateText(now), " ", platform::longTimeText(now), "] "});
    r.stampTime = r.depth == 0 ? -1 : now;
  }
  r.pending += r.stamp;
  r.pending += message;
  r.pending += "\r\n";
  r.lineEnds.push_back(r.pending.size());
  if (r.depth == 0) {
    endRun(r);  // a line alone: opened, written, closed
  } else if (r.fd < 0 || r.pending.size() >= kRunBufferBytes) {
    // The run's first line opens the log, so that a log that cannot be
    // written stops the caller at that line.
    flushPending(r);
  }
}

ErrorLogRun::ErrorLogRun() : owner_(runState().depth++ == 0) {}

ErrorLogRun::~ErrorLogRun() {
  if (closed_) return;
  RunState& r = runState();
  --r.depth;
  if (!owner_) return;
  try {
    flushPending(r);
  } catch (...) {
    // The exception that ends the run is the one the caller sees.
  }
  closeQuietly(r);
  r.stampTime = -1;
}

void ErrorLogRun::Close() {
  if (closed_) return;
  closed_ = true;
  RunState& r = runState();
  --r.depth;
  if (!owner_) return;
  r.stampTime = -1;
  endRun(r);
}

}  // namespace voxa
