#include "launcher/disk_lock.hpp"
#include "pc/host/messages.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace launcher {

using pc::tr;
namespace {

// The holder's process id as it wrote it, or 0 while it has not yet.
long holderOf(int fd) {
  char text[24] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  char* end = nullptr;
  long pid = std::strtol(text, &end, 10);
  return pid > 0 && end != text && *end == '\n' ? pid : 0;
}

void writeHolder(int fd) {
  std::string text = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size())) return;
  // the lock holds without it; the one refused just cannot say by whom
}

}  // namespace

DiskLock DiskLock::take(const std::filesystem::path& folder) {
  const auto file = folder / kLockFile;
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  // A folder that takes no new file is still locked through a lock file that is there.
  if (fd < 0) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0)
    return {-1, State::Unlocked,
            tr("cannot lock the disk folder {1} ({2}); using it without the lock", {folder.string(), std::strerror(errno)})};
  int e = 0;
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    e = errno;
    if (e != EINTR) break;
    e = 0;
  }
  if (e == EWOULDBLOCK) {
    long pid = holderOf(fd);
    ::close(fd);
    return {-1, State::InUse,
            pid > 0 ? tr("another quintara (process {1}) is using the disk folder {2}", {std::to_string(pid), folder.string()})
                    : tr("another quintara is using the disk folder {1}", {folder.string()})};
  }
  if (e != 0) {
    ::close(fd);
    return {-1, State::Unlocked,
            tr("the disk folder {1} cannot be locked ({2}); using it without the lock", {folder.string(), std::strerror(e)})};
  }
  writeHolder(fd);
  return {fd, State::Held, {}};
}

DiskLock::DiskLock(DiskLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(other.state_), message_(std::move(other.message_)) {}

DiskLock& DiskLock::operator=(DiskLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    state_ = other.state_;
    message_ = std::move(other.message_);
  }
  return *this;
}

DiskLock::~DiskLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace launcher
