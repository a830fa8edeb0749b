#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "platform/errors.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string systemMessage(int error) { return std::strerror(error); }

struct FaultState {
  bool active = false;
  int failAt = 0;
  std::vector<FileStep> taken;
  bool hardLinks = true;
};

FaultState& faults() {
  static FaultState state;
  return state;
}

// Counts a step while a FileStepFaults lives; true (errno EIO) for the step
// that is to fail.
bool stepFails(FileStep step) {
  FaultState& state = faults();
  if (!state.active) return false;
  state.taken.push_back(step);
  if (static_cast<int>(state.taken.size()) != state.failAt) return false;
  errno = EIO;
  return true;
}

// A second name for a file; fails (EPERM) where the file system has none.
bool linkFile(const fs::path& from, const fs::path& to) {
  if (!faults().hardLinks) {
    errno = EPERM;
    return false;
  }
  return ::link(from.c_str(), to.c_str()) == 0;
}

// A name beside `target` that nothing holds yet: "." + name + "." + n + suffix.
fs::path freeNameBeside(const fs::path& target, const char* suffix) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  static std::mt19937_64 random(std::random_device{}());
  for (;;) {
    std::string name(1, '.');
    name.append(target.filename().string()).append(1, '.');
    name.append(std::to_string(random() % 1000000000ull)).append(suffix);
    struct stat info {};
    if (::lstat((folder / name).c_str(), &info) != 0) return folder / name;
  }
}

FileError cannotRename(const fs::path& from, const fs::path& to, int error) {
  return FileError("Cannot rename \"" + from.string() + "\" to \"" + to.string() + "\". " +
                   systemMessage(error));
}

// The user knows the file being replaced, not the temporary names around it.
FileError cannotReplace(const fs::path& file, int error) {
  return FileError("Cannot replace \"" + file.string() + "\". " + systemMessage(error));
}

// Permissions a written file takes from another: its own, with the owner's
// read bit.
mode_t ownerReadable(mode_t mode) { return (mode & 07777) | S_IRUSR; }

OpenFailureRule& openFailureRule() {
  static OpenFailureRule rule;
  return rule;
}

}  // namespace

FileStepFaults::FileStepFaults(int failAt, bool hardLinks) {
  faults() = FaultState{true, failAt, {}, hardLinks};
}
FileStepFaults::~FileStepFaults() { faults() = FaultState{}; }
int FileStepFaults::steps() const { return static_cast<int>(faults().taken.size()); }
const std::vector<FileStep>& FileStepFaults::taken() const { return faults().taken; }

int openFile(const fs::path& path, int flags, mode_t mode) {
  if (const auto& rule = openFailureRule()) {
    if (const int error = rule(path, flags)) {
      errno = error;
      return -1;
    }
  }
  return ::open(path.c_str(), flags | O_CLOEXEC, mode);
}

void setOpenFailureRule(OpenFailureRule rule) { openFailureRule() = std::move(rule); }

bool writeAll(int fd, std::string_view bytes) {
  if (stepFails(FileStep::Write)) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {  // no progress: a full device that does not say so
      errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

namespace {

// `missing`: set when the file does not exist.
std::optional<std::string> readBytes(const fs::path& path, std::string* error, bool* missing) {
  const int fd = openFile(path, O_RDONLY);
  if (fd < 0) {
    const int saved = errno;
    if (missing) *missing = saved == ENOENT;
    if (error) *error = "Cannot open file \"" + path.string() + "\". " + systemMessage(saved) + ".";
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    if (error) *error = "Cannot open file \"" + path.string() + "\". Not a file.";
    return std::nullopt;
  }
  // One buffer of the file's size, read into directly: a large file costs
  // its size once, not a growing copy. A file that grows meanwhile is read
  // on in steps.
  std::string bytes;
  bytes.resize(static_cast<size_t>(std::max<off_t>(info.st_size, 0)));
  size_t filled = 0;
  char more[65536];
  for (;;) {
    // Past the size the file had, a small buffer finds the end (or the bytes
    // it gained) without growing the large one first.
    const bool full = filled == bytes.size();
    const ssize_t n = full ? ::read(fd, more, sizeof more)
                           : ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      if (error) *error = "Read error on \"" + path.string() + "\". " + systemMessage(saved) + ".";
      return std::nullopt;
    }
    if (n == 0) break;
    if (full) bytes.append(more, static_cast<size_t>(n));
    filled += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes.resize(filled);
  return bytes;
}

}  // namespace

std::optional<std::string> readFileBytes(const fs::path& path, std::string* error) {
  return readBytes(path, error, nullptr);
}

std::optional<std::string> readKeptFile(const fs::path& path, std::string* error) {
  bool missing = false;
  auto bytes = readBytes(path, error, &missing);
  if (!bytes && missing) return std::string();
  return bytes;
}

fs::path writeTempBeside(const fs::path& target, std::string_view bytes) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const fs::path temp = freeNameBeside(target, ".tmp");
    const int fd = openFile(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      throw FileError("Cannot create file \"" + target.string() + "\". " + systemMessage(errno));
    }
    // A replaced file keeps its permissions (a private file stays private),
    // but never leaves its owner unable to read it again.
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
      ::fchmod(fd, ownerReadable(existing.st_mode));
    const bool written = writeAll(fd, bytes) && !stepFails(FileStep::Sync) && ::fsync(fd) == 0;
    const int saved = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
      ::unlink(temp.c_str());
      throw FileError("Write error on \"" + target.string() + "\". " +
                      systemMessage(written ? errno : saved));
    }
    return temp;
  }
  throw FileError("Cannot create file \"" + target.string() + "\".");
}

void replaceFile(const fs::path& from, const fs::path& to) {
  if (stepFails(FileStep::Rename) || ::rename(from.c_str(), to.c_str()) != 0)
    throw cannotRename(from, to, errno);
}

fs::path copyToTempBeside(const fs::path& from, const fs::path& to) {
  if (stepFails(FileStep::Copy))
    throw FileError("Cannot copy \"" + from.string() + "\" to \"" + to.string() + "\". " +
                    systemMessage(errno));
  std::string error;
  const auto bytes = readFileBytes(from, &error);
  if (!bytes) throw FileError(error);
  struct stat info {};
  if (::stat(from.c_str(), &info) != 0)
    throw FileError("Cannot open file \"" + from.string() + "\". " + systemMessage(errno));
  const fs::path temp = writeTempBeside(to, *bytes);
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  if (::utimensat(AT_FDCWD, temp.c_str(), times, 0) != 0 || ::chmod(temp.c_str(), ownerReadable(info.st_mode)) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    throw FileError("Cannot copy \"" + from.string() + "\" to \"" + to.string() + "\". " +
                    systemMessage(saved));
  }
  return temp;
}

void copyFileKeepTimes(const fs::path& from, const fs::path& to) {
  const fs::path temp = copyToTempBeside(from, to);
  try {
    replaceFile(temp, to);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

FileReplacement::~FileReplacement() { undo(); }

void FileReplacement::move(const fs::path& from, const fs::path& to) {
  Move step{from, to, {}, false};
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) throw cannotReplace(to, EISDIR);
    // A second name keeps the replaced file; where the file system has no
    // hard links the file itself moves aside.
    step.aside = freeNameBeside(to, ".kept");
    if (stepFails(FileStep::Rename)) throw cannotReplace(to, errno);
    if (linkFile(to, step.aside)) step.asideIsLink = true;
    else if (::rename(to.c_str(), step.aside.c_str()) != 0) throw cannotReplace(to, errno);
  }
  if (stepFails(FileStep::Rename) || ::rename(from.c_str(), to.c_str()) != 0) {
    const int saved = errno;
    if (step.asideIsLink) ::unlink(step.aside.c_str());
    else if (!step.aside.empty()) ::rename(step.aside.c_str(), to.c_str());
    throw cannotReplace(to, saved);
  }
  moves_.push_back(std::move(step));
}

void FileReplacement::commit() noexcept {
  for (const Move& step : moves_)
    if (!step.aside.empty()) ::unlink(step.aside.c_str());
  moves_.clear();
}

void FileReplacement::undo() noexcept {
  for (auto step = moves_.rbegin(); step != moves_.rend(); ++step) {
    ::rename(step->to.c_str(), step->from.c_str());
    if (!step->aside.empty()) ::rename(step->aside.c_str(), step->to.c_str());
  }
  moves_.clear();
}

void removeFileQuietly(const fs::path& path) noexcept { ::unlink(path.c_str()); }

bool fileExists(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace platform
