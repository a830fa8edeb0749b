/*
 * Checks InstanceLock, a named lock kept as a file in a folder that the tests redirect with
 * setFolderOverride. Forked children take the lock and report through a pipe, so the parent can
 * check that a live holder blocks a second acquire. A holder that was killed, or that exited
 * without cleanup, does not block. It also covers a missing lock folder, which is created, and a
 * path that is a file, where acquire returns true but held() stays false.
 */
#include "platform/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "tests/support/test_support.h"

using platform::InstanceLock;

namespace {

// A child process that takes the lock, tells the parent, and then either
// waits to be killed or dies at once without releasing anything.
pid_t childHoldingLock(const std::string& name, bool dieAtOnce) {
  int ready[2];
  // Returns -1 if the pipe cannot be made; callers assert that the pid is positive.
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    InstanceLock lock(name);
    const char result = lock.acquire() ? '1' : '0';
    // The child reports '1' or '0', so the parent checks nothing until the lock has really been
    // taken.
    if (write(ready[1], &result, 1) != 1) _exit(2);
    if (dieAtOnce) _exit(0);  // no destructor, no unlock: a crash
    // pause loops until the signal sent by the parent kills the child.
    for (;;) pause();
  }
  close(ready[1]);
  char result = 0;
  // The read blocks until the child has written, which orders the parent's checks after the
  // child's acquire.
  if (read(ready[0], &result, 1) != 1 || result != '1') ADD_FAILURE() << "child did not lock";
  close(ready[0]);
  return pid;
}

class InstanceLockTest : public ::testing::Test {
 protected:
  void SetUp() override { InstanceLock::setFolderOverride(folder_.path()); }
  testing_support::TempFolder folder_;
};

TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstReleases) {
  InstanceLock first("Carrow Tarnwick");
  InstanceLock second("Carrow Tarnwick");
  InstanceLock other("Voxa");
  EXPECT_TRUE(first.acquire());
  // A repeated acquire by the current holder still succeeds.
  EXPECT_TRUE(first.acquire());
  EXPECT_FALSE(second.acquire());
  EXPECT_TRUE(other.acquire());
  first.release();
  EXPECT_TRUE(second.acquire());
  EXPECT_EQ(first.lockFile().parent_path(), folder_.path());
  // The lock name becomes a single file name in the lock folder, with no path separator in it.
  EXPECT_EQ(first.lockFile().filename().string().find('/'), std::string::npos);
}

TEST_F(InstanceLockTest, ALiveProcessBlocksAndADeadOneDoesNot) {
  const pid_t live = childHoldingLock("Carrow Tarnwick", false);
  ASSERT_GT(live, 0);
  InstanceLock lock("Carrow Tarnwick");
  EXPECT_FALSE(lock.acquire());
  kill(live, SIGKILL);
  waitpid(live, nullptr, 0);
  EXPECT_TRUE(lock.acquire());
  lock.release();

  // The lock file a crashed run leaves behind does not block the next start.
  const pid_t crashed = childHoldingLock("Carrow Tarnwick", true);
  ASSERT_GT(crashed, 0);
  waitpid(crashed, nullptr, 0);
  // The crashed child's lock file remains, yet acquire succeeds: what blocks is a living holder,
  // not the file itself.
  EXPECT_TRUE(std::filesystem::exists(lock.lockFile()));
  EXPECT_TRUE(lock.acquire());
}

TEST(InstanceLockFolderTest, AMissingFolderIsMadeAndAnUnusableOneNeverBlocks) {
  testing_support::TempFolder folder;
  InstanceLock::setFolderOverride(folder / "new/locks");
  InstanceLock lock("Voxa");
  EXPECT_TRUE(lock.acquire());
  EXPECT_TRUE(lock.held());
  lock.release();
  testing_support::writeFile(folder / "file", "not a folder");
  InstanceLock::setFolderOverride(folder / "file");
  // An unusable folder never blocks acquire, but held() shows that no lock was taken.
  EXPECT_TRUE(lock.acquire());
  EXPECT_FALSE(lock.held());
}

}  // namespace
