/*
 * Writes bytes to host paths, after finding out what a path names. targetOf sorts the path into a
 * kind, and the public calls switch on it: a regular or missing file is replaced through a
 * temporary and a rename, or appended to in place, while a stream is opened directly and other
 * kinds are turned down. hostFileProblem takes the same decisions with permission checks alone.
 * Failures travel as text made from errno, which is therefore copied before a later call can
 * change it.
 */
#include "pc/machine/host_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "pc/machine/disk.hpp"

namespace pc {
namespace {

enum class Kind { Missing, Regular, Stream, Other, Unknown };

struct Target {
  Kind kind = Kind::Unknown;
  std::filesystem::path path;  // where the bytes go: a link followed to the file it names
  mode_t mode = 0;
  int error = 0;  // for Unknown
};

// stat follows links, so the kind is that of the file at the end of them. Only ENOENT counts as
// missing; another error, such as a folder that may not be searched, is kept for the message.
Target targetOf(const std::filesystem::path& file) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    if (errno != ENOENT) return {Kind::Unknown, file, 0, errno};
    return {Kind::Missing, linkTarget(file), 0, 0};  // a link to nothing names the file it makes
  }
  if (S_ISREG(st.st_mode)) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::canonical(file, ec);
    // The resolved path makes a later rename replace the file itself and not the link to it.
    return {Kind::Regular, ec ? file : real, st.st_mode, 0};
  }
  if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode)) return {Kind::Stream, file, st.st_mode, 0};
  return {Kind::Other, file, st.st_mode, 0};
}

std::string cannot(const std::filesystem::path& file, const std::string& why) {
  return "cannot write " + file.string() + ": " + why;
}

std::string otherProblem(const std::filesystem::path& file, mode_t mode) {
  if (S_ISDIR(mode)) return cannot(file, std::strerror(EISDIR));
  return cannot(file, "neither a file, a character device nor a FIFO");
}

// Making a temporary and renaming it need write and search permission on the folder. A bare name
// such as out.txt has an empty parent, which stands for the current folder. `file` serves only the
// message.
std::string folderProblem(const std::filesystem::path& file, const std::filesystem::path& target) {
  std::filesystem::path folder = target.parent_path().empty() ? "." : target.parent_path();
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return cannot(file, std::strerror(errno));
  if (!S_ISDIR(st.st_mode)) return cannot(file, std::strerror(ENOTDIR));
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return cannot(file, std::strerror(errno));
  return {};
}

// Opened with these flags and written whole, or why not.
std::string writeThrough(const std::filesystem::path& file, const std::filesystem::path& path, int flags,
                         std::string_view bytes) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) return cannot(file, std::strerror(errno));
  bool ok = writeAll(fd, bytes);
  // Saved because close may change errno. A close error counts only when the writing went well, so
  // the first failure is the one reported.
  int writeErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    writeErrno = errno;
  }
  return ok ? std::string() : cannot(file, std::strerror(writeErrno));
}

}  // namespace

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes ends the loop too, as trying again might never get further.
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

std::filesystem::path linkTarget(const std::filesystem::path& file) {
  std::filesystem::path at = file;
  std::error_code ec;
  // The limit of 40 ends a circle of links. A relative link is read from its own folder: /a/b
  // pointing to c/d gives /a/c/d.
  for (int hops = 0; hops < 40 && std::filesystem::is_symlink(at, ec); ++hops) {
    std::filesystem::path next = std::filesystem::read_symlink(at, ec);
    if (ec) break;
    at = next.is_absolute() ? next : at.parent_path() / next;
  }
  return at;
}

std::string hostFileProblem(const std::filesystem::path& file, HostWrite how) {
  Target t = targetOf(file);
  switch (t.kind) {
    case Kind::Unknown: return cannot(file, std::strerror(t.error));
    case Kind::Other: return otherProblem(file, t.mode);
    case Kind::Stream: return ::access(file.c_str(), W_OK) == 0 ? std::string() : cannot(file, std::strerror(errno));
    case Kind::Regular:
      if (::access(t.path.c_str(), W_OK) != 0) return cannot(file, std::strerror(errno));
      // Appending needs only the file; replacing also needs its folder.
      return how == HostWrite::Append ? std::string() : folderProblem(file, t.path);
    case Kind::Missing: return folderProblem(file, t.path);
  }
  return {};
}

std::string writeHostFile(const std::filesystem::path& file, std::string_view bytes, HostDurability durability) {
  Target t = targetOf(file);
  switch (t.kind) {
    case Kind::Unknown: return cannot(file, std::strerror(t.error));
    case Kind::Other: return otherProblem(file, t.mode);
    case Kind::Stream: return writeThrough(file, file, O_WRONLY, bytes);
    case Kind::Regular:
    case Kind::Missing: break;
  }
  // A rename asks for no write permission on the file it replaces, so without this test a
  // read-only file would be overwritten.
  if (t.kind == Kind::Regular && ::access(t.path.c_str(), W_OK) != 0) return cannot(file, std::strerror(errno));
  std::filesystem::path temp = Disk::temporaryFor(t.path);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return cannot(file, std::strerror(errno));
  // The file keeps its permissions when it is replaced.
  bool ok = (t.kind != Kind::Regular || ::fchmod(fd, t.mode & 07777) == 0) && writeAll(fd, bytes) &&
            (durability == HostDurability::Kernel || ::fsync(fd) == 0);
  int writeErrno = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    writeErrno = errno;
  }
  // Renamed only once the bytes are written, synced if asked for, and closed, so the name never
  // leads to a partial file.
  if (ok && ::rename(temp.c_str(), t.path.c_str()) != 0) {
    ok = false;
    writeErrno = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return cannot(file, std::strerror(writeErrno));
  }
  return {};
}

// O_APPEND puts each write at the current end of the file, and O_CREAT makes a missing one, at the
// end of its link if there is one.
std::string appendHostFile(const std::filesystem::path& file, std::string_view bytes) {
  Target t = targetOf(file);
  switch (t.kind) {
    case Kind::Unknown: return cannot(file, std::strerror(t.error));
    case Kind::Other: return otherProblem(file, t.mode);
    case Kind::Stream: return writeThrough(file, file, O_WRONLY, bytes);
    case Kind::Regular:
    case Kind::Missing: return writeThrough(file, t.path, O_WRONLY | O_CREAT | O_APPEND, bytes);
  }
  return {};
}

}  // namespace pc
