#pragma once
// Single-instance guard in place of a global atom: an flock() on a file in the
// user's runtime folder. The kernel drops the lock when a process dies, so a
// crashed run never blocks the next start.
#include <filesystem>
#include <string>

namespace platform {

class InstanceLock {
 public:
  explicit InstanceLock(std::string name);
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // false only when another process holds the lock. true when this process
  // now holds it (or already did), and also when no lock file can be made
  // at all (held() then stays false): a missing guard never blocks a start.
  bool acquire();
  void release();
  bool held() const { return fd_ >= 0; }

  std::filesystem::path lockFile() const;
  // Folder of the lock files; tests point it elsewhere.
  static void setFolderOverride(std::filesystem::path folder);

 private:
  std::string name_;
  int fd_ = -1;
};

}  // namespace platform
