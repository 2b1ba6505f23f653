/*
 * Reads a whole file or standard input into memory through one shared loop, which sets either
 * bytes or problem. For a named file, the opened descriptor is examined first, and folders and
 * devices other than /dev/null are turned away unread.
 */
#include "launcher/input_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace launcher {

namespace {

void readAll(int fd, InputFile& result) {
  std::string bytes;
  char chunk[65536];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // What was read so far is dropped and bytes stays unset, so part of a file is not taken for
    // the whole.
    if (n < 0) {
      result.problem = std::strerror(errno);
      return;
    }
    if (n == 0) {
      result.bytes = std::move(bytes);
      return;
    }
    bytes.append(chunk, static_cast<size_t>(n));
  }
}

}  // namespace

InputFile readStandardInput() {
  InputFile result;
  readAll(STDIN_FILENO, result);
  return result;
}

InputFile readInputFile(const std::filesystem::path& file) {
  // The open comes before the device check, so O_NOCTTY keeps a terminal named here from becoming
  // the controlling one.
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {std::nullopt, std::strerror(errno)};
  InputFile result;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    result.problem = std::strerror(errno);
  } else if (S_ISDIR(st.st_mode)) {
    result.problem = "is a folder";
  } else if ((S_ISCHR(st.st_mode) && st.st_rdev != makedev(1, 3)) || S_ISBLK(st.st_mode)) {
    // a terminal would wait for ever and /dev/zero never ends; /dev/null is the empty file
    result.problem = "is a device";
  } else {
    readAll(fd, result);
  }
  ::close(fd);
  return result;
}

}  // namespace launcher
