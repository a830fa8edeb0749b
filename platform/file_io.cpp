#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "platform/errors.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

std::string systemMessage(int error) { return std::strerror(error); }

OpenFailureRule& openFailureRule() {
  static OpenFailureRule rule;
  return rule;
}

}  // namespace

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

std::optional<std::string> readFileBytes(const fs::path& path, std::string* error) {
  const int fd = openFile(path, O_RDONLY);
  if (fd < 0) {
    if (error) *error = "Cannot open file \"" + path.string() + "\". " + systemMessage(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    if (error) *error = "Cannot open file \"" + path.string() + "\". Not a file.";
    return std::nullopt;
  }
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int saved = errno;
      ::close(fd);
      if (error) *error = "Read error on \"" + path.string() + "\". " + systemMessage(saved);
      return std::nullopt;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

fs::path writeTempBeside(const fs::path& target, std::string_view bytes) {
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(1, '.');
    name.append(target.filename().string()).append(1, '.');
    name.append(std::to_string(random() % 1000000000ull)).append(".tmp");
    const fs::path temp = folder / name;
    const int fd = openFile(temp, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      throw FileError("Cannot create file \"" + target.string() + "\". " + systemMessage(errno));
    }
    // A replaced file keeps its permissions (a private file stays private).
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
      ::fchmod(fd, existing.st_mode & 07777);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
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
  if (::rename(from.c_str(), to.c_str()) != 0)
    throw FileError("Cannot rename \"" + from.string() + "\" to \"" + to.string() + "\". " +
                    systemMessage(errno));
}

void copyFileKeepTimes(const fs::path& from, const fs::path& to) {
  std::string error;
  const auto bytes = readFileBytes(from, &error);
  if (!bytes) throw FileError(error);
  struct stat info {};
  if (::stat(from.c_str(), &info) != 0)
    throw FileError("Cannot open file \"" + from.string() + "\". " + systemMessage(errno));
  const fs::path temp = writeTempBeside(to, *bytes);
  const struct timespec times[2] = {info.st_atim, info.st_mtim};
  if (::utimensat(AT_FDCWD, temp.c_str(), times, 0) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    throw FileError("Cannot copy \"" + from.string() + "\". " + systemMessage(saved));
  }
  try {
    replaceFile(temp, to);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
}

void removeFileQuietly(const fs::path& path) noexcept { ::unlink(path.c_str()); }

bool fileExists(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace platform
