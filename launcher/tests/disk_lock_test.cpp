/*
 * Tests that one session at a time can hold a disk folder, and that the lock goes with its holder,
 * whether that leaves its scope or is killed. The first test plays both sessions in one process;
 * the second uses a child process as the holder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "launcher/disk_lock.hpp"
#include "pc/machine/disk.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

using launcher::DiskLock;

TEST(DiskLock, ASecondSessionIsRefusedWithTheHoldersProcessUntilTheFirstEnds) {
  auto folder = pc::testing::freshDisk();
  {
    DiskLock first = DiskLock::take(folder);
    ASSERT_EQ(first.state(), DiskLock::State::Held) << first.message();
    // Both locks belong to this process, so the refusal must work within one process too, and the
    // process named is the test's own.
    DiskLock second = DiskLock::take(folder);
    EXPECT_EQ(second.state(), DiskLock::State::InUse);
    EXPECT_EQ(second.message(),
              "another quintara (process " + std::to_string(::getpid()) + ") is using the disk folder " + folder.string());
    // the programs on the disk never see the lock file, nor can they touch it
    pc::Disk disk(folder);
    EXPECT_EQ(disk.list(), std::vector<std::string>{});
    EXPECT_FALSE(disk.exists(launcher::kLockFile));
    EXPECT_NE(disk.remove(launcher::kLockFile), pc::DosError::None);
    EXPECT_NE(disk.open(launcher::kLockFile, pc::Disk::Mode::Create).error, pc::DosError::None);
    EXPECT_TRUE(std::filesystem::exists(folder / launcher::kLockFile));
  }
  EXPECT_EQ(DiskLock::take(folder).state(), DiskLock::State::Held);
}

TEST(DiskLock, ASessionKilledLeavesNoStaleLock) {
  auto folder = pc::testing::freshDisk();
  // The pipe makes the parent wait until the child has tried for the lock; without it the parent
  // could take the folder first.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DiskLock held = DiskLock::take(folder);
    char c = held.state() == DiskLock::State::Held ? 'y' : 'n';
    (void)!::write(ready[1], &c, 1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  DiskLock whileAlive = DiskLock::take(folder);
  EXPECT_EQ(whileAlive.state(), DiskLock::State::InUse);
  EXPECT_NE(whileAlive.message().find("(process " + std::to_string(child) + ")"), std::string::npos) << whileAlive.message();
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  // SIGKILL runs no destructors, so the lock must go with the process itself; waitpid has made
  // sure that the child is gone.
  EXPECT_EQ(DiskLock::take(folder).state(), DiskLock::State::Held);
}

}  // namespace
