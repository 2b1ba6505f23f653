#pragma once
#include <filesystem>
#include <string>

namespace launcher {

// The file in the disk folder a session locks: a name starting with a dot, which no DOS program
// can type and no listing of the disk shows.
inline constexpr const char* kLockFile = ".quintara-lock";

// One session writes a disk folder at a time. The lock is an advisory lock on the lock file, held
// while this object lives; the kernel drops it when the process dies, so a killed session leaves
// no stale lock. The holder's process id is written into the file for the one refused.
class DiskLock {
 public:
  enum class State {
    Held,      // this session holds the folder
    InUse,     // another session holds it: nothing may be written
    Unlocked,  // the folder's file system cannot lock: used without the lock
  };
  // Locks `folder`, which must exist. Never waits.
  static DiskLock take(const std::filesystem::path& folder);

  DiskLock(DiskLock&& other) noexcept;
  DiskLock& operator=(DiskLock&& other) noexcept;
  DiskLock(const DiskLock&) = delete;
  DiskLock& operator=(const DiskLock&) = delete;
  ~DiskLock();

  State state() const { return state_; }
  // The one line that says why the folder is in use or unlocked (without "quintara: ").
  const std::string& message() const { return message_; }

 private:
  DiskLock(int fd, State state, std::string message) : fd_(fd), state_(state), message_(std::move(message)) {}
  int fd_ = -1;
  State state_ = State::Unlocked;
  std::string message_;
};

}  // namespace launcher
