#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace platform {
namespace {

std::optional<fs::path>& folderOverride() {
  static std::optional<fs::path> folder;
  return folder;
}

fs::path lockFolder() {
  if (folderOverride()) return *folderOverride();
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime == '/') return runtime;
  return fs::temp_directory_path();
}

// A name safe as a file name: anything but letters, digits, '-' and '.'
// becomes '_'.
std::string fileName(const std::string& name) {
  std::string safe;
  for (char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                       (c >= '0' && c <= '9') || c == '-' || c == '.';
    safe += plain ? c : '_';
  }
  // /tmp is shared by every user: one lock per user.
  return "voxa-quillet-" + std::to_string(getuid()) + "-" + safe + ".lock";
}

}  // namespace

InstanceLock::InstanceLock(std::string name) : name_(std::move(name)) {}

InstanceLock::~InstanceLock() { release(); }

fs::path InstanceLock::lockFile() const { return lockFolder() / fileName(name_); }

bool InstanceLock::acquire() {
  if (fd_ >= 0) return true;
  const fs::path file = lockFile();
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  // Where no lock file can be made there is no guard, but that must not stop
  // the program from starting: only a lock held by another process refuses.
  if (fd < 0) return true;
  int result;
  do {
    result = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    ::close(fd);
    return false;
  }
  // The holder's process id, for a person looking at the file; the lock
  // itself is the flock, which the kernel drops when the process ends.
  const std::string pid = std::to_string(getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0) {
    const ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    (void)written;
  }
  fd_ = fd;
  return true;
}

void InstanceLock::release() {
  if (fd_ < 0) return;
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
}

void InstanceLock::setFolderOverride(fs::path folder) { folderOverride() = std::move(folder); }

}  // namespace platform
