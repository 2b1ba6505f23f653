/*
 * Runs DOS file operations on one host folder that stands for the disk's current directory. A
 * given name is checked and cut by dosName, matched to a host path by find, and the result is
 * opened, written, renamed or deleted with POSIX calls whose failures become DosError codes. Open
 * files share the disk's write protection, room left and change hook through shared pointers, so a
 * setting changed on the Disk reaches files that are already open. Whole-file writes fill a
 * temporary beside the target and rename it into place, while appends and DiskFile writes change
 * the file directly.
 */
#include "pc/machine/disk.hpp"

#include "pc/machine/cp437.hpp"
#include "pc/machine/host_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <functional>
#include <system_error>

namespace pc {
namespace {

// DOS names are code page 437; the host folder holds them as UTF-8, so "Citt\x85" is "Città" there.
std::string hostName(std::string_view dosName) { return cp437ToUtf8(dosName); }
// A host character without a code becomes '?', which dosName refuses, so such a file is listed but
// cannot be found by its listed name.
std::string dosNameOf(const std::filesystem::path& hostPath) { return utf8ToCp437(hostPath.filename().string()); }

// The casts keep bytes from 128 up from reaching toupper as negative values, which is undefined.
// In the default C locale only ASCII letters fold, so accented letters must match byte for byte.
bool sameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

// Characters DOS refuses in a name (the path separators aside); code page 437 letters are fine.
bool refusedCharacter(char c) {
  // Without the cast, a letter such as 0x85 would be negative where char is signed and would count
  // as a control character.
  return static_cast<unsigned char>(c) < 32 || std::string_view("*?\"+,;<=>[]|").find(c) != std::string_view::npos;
}

// Receives the name without its extension, so "con.txt" is taken for the device just as "CON" is.
bool deviceName(std::string_view base) {
  static constexpr std::string_view kDevices[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2",
                                                  "COM3", "COM4", "LPT1", "LPT2", "LPT3"};
  return std::any_of(std::begin(kDevices), std::end(kDevices), [&](std::string_view device) { return sameName(base, device); });
}

// A full host disk gives WriteFault, the same code takeRoom gives, so a program sees one kind of
// full disk.
DosError fromErrno(int e) {
  switch (e) {
    case ENOENT: return DosError::FileNotFound;
    case ENOTDIR: return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return DosError::AccessDenied;
    case EROFS: return DosError::WriteProtected;
    case EEXIST: return DosError::FileExists;
    case ENOSPC:
    case EDQUOT:
    case EIO: return DosError::WriteFault;
    default: return DosError::GeneralFailure;
  }
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped. After an
// error, the bytes already written stay in the file.
DosError writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fromErrno(errno);
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return DosError::None;
}

// The whole file in one read when its size is known; a file that grows meanwhile is read to its end.
bool readWhole(int fd, std::string& bytes) {
  struct stat st {};
  size_t want = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  bytes.resize(want + 1);  // one byte more, to see the end without another call
  size_t done = 0;
  for (;;) {
    // The buffer starts with at least one byte, so doubling makes space each time; a read into no
    // space would return 0 and look like the end. For a 100-byte file the buffer is 101: one read
    // can bring 100 bytes and the next returns 0 without any growth.
    if (done == bytes.size()) bytes.resize(bytes.size() * 2);
    ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return true;
}

// `size` bytes from the start of `in` to `out`, in the kernel when it can.
DosError copyAll(int in, int out, uint64_t size) {
  // Both ways of copying keep their place in `from` and `left`, not in the descriptor's own
  // position, so the second loop can take over exactly where the first one stopped.
  off_t from = 0;
  uint64_t left = size;
#ifndef __EMSCRIPTEN__  // the browser's file system has no kernel to copy in
  while (left > 0) {
    ssize_t n = ::copy_file_range(in, &from, out, nullptr, left, 0);
    if (n < 0 && errno == EINTR) continue;
    // These errors mean the kernel cannot copy between these two files, not that the copy is lost;
    // the loop below does what is left.
    if (n < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) break;
    if (n < 0) return fromErrno(errno);
    if (n == 0) return DosError::None;  // the file got shorter meanwhile
    left -= static_cast<uint64_t>(n);
  }
#endif
  // Where the kernel cannot copy between these files: large pieces through memory.
  std::vector<char> buffer(left > 0 ? std::min<uint64_t>(left, 1 << 20) : 0);
  while (left > 0) {
    ssize_t n = ::pread(in, buffer.data(), std::min<uint64_t>(left, buffer.size()), from);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return DosError::ReadFault;
    if (n == 0) break;
    if (auto e = writeAll(out, buffer.data(), static_cast<size_t>(n)); e != DosError::None) return e;
    from += n;
    left -= static_cast<uint64_t>(n);
  }
  return DosError::None;
}

// A full disk: growing files take room, deleting or shortening them gives it back.
DosError takeRoom(std::optional<uint64_t>& room, uint64_t bytes) {
  // No value means the room is not counted at all. Otherwise the test comes before the
  // subtraction, which would wrap around: with 1000 bytes left, a request for 1500 fails and the
  // 1000 stay.
  if (!room) return DosError::None;
  if (bytes > *room) return DosError::WriteFault;
  *room -= bytes;
  return DosError::None;
}

void giveRoom(std::optional<uint64_t>& room, uint64_t bytes) {
  if (room) *room += bytes;
}

// The rename itself reaches the disk, not only the file's data.
void syncFolder(const std::filesystem::path& folder) {
  // A failure here is not reported, because the rename has already taken place and cannot be
  // answered with an error.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// A missing file counts as 0 bytes, so callers can give back the size of a replaced file without
// asking whether there was one.
uint64_t sizeOf(const std::filesystem::path& path) {
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : size;
}

}  // namespace

DiskFile::DiskFile(DiskFile&& other) noexcept
    : fd_(other.fd_),
      writable_(other.writable_),
      diskProtected_(std::move(other.diskProtected_)),
      room_(std::move(other.room_)),
      changed_(std::move(other.changed_)) {
  // The moved-from object must forget the descriptor, or its destructor would close the file this
  // one now owns.
  other.fd_ = -1;
}

DiskFile& DiskFile::operator=(DiskFile&& other) noexcept {
  // Moving a file onto itself must do nothing: close() would drop the very descriptor about to be
  // taken over.
  if (this != &other) {
    close();
    fd_ = other.fd_;
    writable_ = other.writable_;
    diskProtected_ = std::move(other.diskProtected_);
    room_ = std::move(other.room_);
    changed_ = std::move(other.changed_);
    other.fd_ = -1;
  }
  return *this;
}

DiskFile::~DiskFile() { close(); }

// May be called repeatedly. Setting fd_ to -1 matters because the system reuses descriptor
// numbers, and a second close could hit a file opened since.
void DiskFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// The offset comes with each call, so no file position is kept between calls. Asking for 20 bytes
// at offset 90 of a 100-byte file returns 10; an error midway returns nullopt even if some bytes
// have already reached `into`.
std::optional<size_t> DiskFile::read(uint64_t offset, std::span<uint8_t> into) {
  if (fd_ < 0) return std::nullopt;
  size_t done = 0;
  while (done < into.size()) {
    ssize_t n = ::pread(fd_, into.data() + done, into.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::nullopt;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  return done;
}

DosError DiskFile::write(uint64_t offset, std::span<const uint8_t> bytes) {
  if (fd_ < 0) return DosError::InvalidHandle;
  if (!writable_) return DosError::AccessDenied;
  // Looked up at each write rather than at opening, so protecting the disk stops files that are
  // already open.
  if (diskProtected()) return DosError::WriteProtected;
  if (room_ && *room_) {
    uint64_t end = offset + bytes.size();
    uint64_t now = size().value_or(0);
    // Only growth costs room. In a 100-byte file, 30 bytes at offset 90 end at 120 and take 20;
    // the same bytes at offset 50 take none. A write beyond the end also pays for the gap before
    // it.
    if (auto e = takeRoom(*room_, end > now ? end - now : 0); e != DosError::None) return e;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fromErrno(errno);
    }
    done += static_cast<size_t>(n);
  }
  // Not durable yet: the bytes may still sit in the host's cache until flush.
  changed(false);
  return DosError::None;
}

DosError DiskFile::truncate(uint64_t size) {
  if (fd_ < 0) return DosError::InvalidHandle;
  if (!writable_) return DosError::AccessDenied;
  if (diskProtected()) return DosError::WriteProtected;
  uint64_t now = this->size().value_or(0);
  // Growth takes its room before the file changes, while shrinking gives room back only after
  // ftruncate has succeeded: going from 500 to 200 bytes returns 300.
  if (room_ && *room_ && size > now) {
    if (auto e = takeRoom(*room_, size - now); e != DosError::None) return e;
  }
  if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return fromErrno(errno);
  if (room_ && size < now) giveRoom(*room_, now - size);
  changed(false);
  return DosError::None;
}

std::optional<uint64_t> DiskFile::size() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::nullopt;
  return static_cast<uint64_t>(st.st_size);
}

DosError DiskFile::flush() {
  if (fd_ < 0) return DosError::InvalidHandle;
  if (::fsync(fd_) != 0) return fromErrno(errno);
  // The hook hears `true` only once fsync has succeeded.
  changed(true);
  return DosError::None;
}

Disk::Disk(std::filesystem::path root) : root_(std::move(root)) {}

Disk::DosName Disk::dosName(std::string_view given, bool creating) {
  // These give PathNotFound whether or not a file is being created; the refusals further down
  // depend on `creating`.
  if (given.empty() || given == "." || given == ".." || given.find_first_of("/\\:") != std::string_view::npos)
    return {DosError::PathNotFound, {}};
  const DosError refused = creating ? DosError::PathNotFound : DosError::FileNotFound;
  size_t dot = given.find('.');
  std::string_view base = given.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view{} : given.substr(dot + 1);
  // Refuses ".TXT", which has no base, and "A.B.C", which has a second dot.
  if (base.empty() || ext.find('.') != std::string_view::npos) return {refused, {}};
  // Runs on the name as given, before the cut, so a wildcard past the eighth character is still
  // refused.
  if (std::any_of(given.begin(), given.end(), refusedCharacter)) return {refused, {}};
  // "LongFileName.text" becomes "LongFile.tex" and "README." becomes "README"; the case stays as
  // given.
  base = base.substr(0, 8);
  ext = ext.substr(0, 3);
  if (deviceName(base)) return {DosError::AccessDenied, {}};
  std::string name(base);
  if (!ext.empty()) name += "." + std::string(ext);
  return {DosError::None, std::move(name)};
}

std::optional<std::filesystem::path> Disk::find(std::string_view given) const {
  auto dos = dosName(given, false);
  if (dos.error != DosError::None) return std::nullopt;
  const std::string& name = dos.name;
  std::error_code ec;
  auto exact = root_ / hostName(name);
  // A file spelled exactly as asked is found without reading the folder.
  if (std::filesystem::is_regular_file(exact, ec)) return exact;
  // A host file of a longer name (one saved before names were cut) is seen by its name cut, as
  // DOS would see it; a file of the name itself comes first.
  std::optional<std::filesystem::path> cut;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string hostDos = dosNameOf(entry.path());
    // A match of the uncut name ends the search, while a match by cut name is only remembered,
    // since a better one may follow. Asked for "LONGFILE.TXT", a folder with "longfilename.txt"
    // and "longfile.txt" gives the second, in whatever order they come.
    if (sameName(hostDos, name)) return entry.path();
    if (!cut) {
      auto seen = dosName(hostDos, false);
      if (seen.error == DosError::None && sameName(seen.name, name)) cut = entry.path();
    }
  }
  return cut;
}

// An existing file keeps its host spelling. The name must have passed dosName first: a refused one
// yields an empty name here, and the path would be the folder itself.
std::filesystem::path Disk::pathFor(std::string_view name) const {
  if (auto found = find(name)) return *found;
  return root_ / hostName(dosName(name, true).name);
}

Disk::ReadResult Disk::readFile(std::string_view name) const {
  // find answers only with a path or nothing, so the name is checked separately to keep the exact
  // code: "A/B" gives PathNotFound and "CON" gives AccessDenied.
  if (auto dos = dosName(name, false); dos.error != DosError::None) return {dos.error, {}};
  auto path = find(name);
  if (!path) return {DosError::FileNotFound, {}};
  int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {DosError::AccessDenied, {}};
  ReadResult r;
  // A failed read drops the bytes gathered so far, so a partial file is never handed out.
  if (!readWhole(fd, r.bytes)) r = {DosError::ReadFault, {}};
  ::close(fd);
  return r;
}

std::optional<std::filesystem::path> Disk::writePath(std::string_view name) const {
  std::filesystem::path path = pathFor(name);
  std::error_code ec;
  if (!std::filesystem::is_symlink(path, ec)) return path;
  // Both paths are resolved before they are compared, so a root that is itself reached through a
  // link still matches. With the root at /d, a target /d/A.DAT is "A.DAT" from there and is
  // accepted; /x/A.DAT is "../x/A.DAT" and is refused.
  std::filesystem::path target = std::filesystem::weakly_canonical(linkTarget(path), ec);
  std::filesystem::path folder = std::filesystem::weakly_canonical(root_, ec);
  std::filesystem::path inside = target.lexically_relative(folder);
  if (ec || inside.empty() || *inside.begin() == "..") return std::nullopt;
  return target;
}

DosError Disk::writeFile(std::string_view name, std::string_view bytes) {
  // writeWhole does not check the name itself, so its callers must.
  if (auto dos = dosName(name, true); dos.error != DosError::None) return dos.error;
  return writeWhole(name, bytes.size(), [&](int fd) { return writeAll(fd, bytes.data(), bytes.size()); });
}

DosError Disk::writeWhole(std::string_view name, uint64_t size, const std::function<DosError(int)>& fill) {
  if (writeProtected()) return DosError::WriteProtected;
  auto written = writePath(name);
  if (!written) return DosError::AccessDenied;
  const std::filesystem::path& target = *written;
  // The temporary lies in the target's own folder because rename cannot cross file systems.
  auto temp = temporaryFor(target);
  // The new file needs its room while the old one is still there.
  if (auto e = takeRoom(*room_, size); e != DosError::None) return e;
  // Must be measured before the rename, after which this path leads to the new file.
  uint64_t oldSize = sizeOf(target);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  DosError err = fd < 0 ? fromErrno(errno) : fill(fd);
  if (fd >= 0) {
    // Whole on the disk before it takes the old one's name.
    if (err == DosError::None && ::fsync(fd) != 0) err = fromErrno(errno);
    ::close(fd);
  }
  if (err == DosError::None && ::rename(temp.c_str(), target.c_str()) != 0) err = fromErrno(errno);
  if (err != DosError::None) {
    ::unlink(temp.c_str());
    giveRoom(*room_, size);
  } else {
    // With 1000 bytes left, replacing 300 bytes by 400 first lowers the room to 600, then returns
    // the old 300, leaving 900. A failure returns the whole new size instead, and the old file is
    // untouched.
    giveRoom(*room_, oldSize);
    changed(true);
  }
  return err;
}

DosError Disk::appendFile(std::string_view name, std::string_view bytes) {
  if (auto dos = dosName(name, true); dos.error != DosError::None) return dos.error;
  if (writeProtected()) return DosError::WriteProtected;
  auto target = writePath(name);
  if (!target) return DosError::AccessDenied;
  // Room for all the bytes is taken before the file is opened, so an append that does not fit
  // neither writes nor creates anything.
  if (auto e = takeRoom(*room_, bytes.size()); e != DosError::None) return e;
  int fd = ::open(target->c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  DosError err = fd < 0 ? fromErrno(errno) : writeAll(fd, bytes.data(), bytes.size());
  if (fd >= 0) ::close(fd);
  if (err != DosError::None) giveRoom(*room_, bytes.size());
  else changed(false);
  return err;
}

DosError Disk::remove(std::string_view name) {
  if (auto dos = dosName(name, false); dos.error != DosError::None) return dos.error;
  // Uses find rather than writePath, so deleting a link removes the link and not the file it leads
  // to.
  auto path = find(name);
  if (!path) return DosError::FileNotFound;
  if (writeProtected()) return DosError::WriteProtected;
  uint64_t size = sizeOf(*path);
  if (::unlink(path->c_str()) != 0) return fromErrno(errno);
  giveRoom(*room_, size);
  changed(false);
  return DosError::None;
}

DosError Disk::rename(std::string_view from, std::string_view to) {
  if (auto dos = dosName(from, false); dos.error != DosError::None) return dos.error;
  auto source = find(from);
  if (!source) return DosError::FileNotFound;
  auto target = dosName(to, true);
  if (target.error != DosError::None) return target.error;
  if (writeProtected()) return DosError::WriteProtected;
  // Another file of the new name blocks the rename, but the source itself may match, which lets a
  // rename change only the case, as from "readme.txt" to "README.TXT".
  if (auto existing = find(to); existing && *existing != *source) return DosError::AccessDenied;
  if (::rename(source->c_str(), (root_ / hostName(target.name)).c_str()) != 0) return fromErrno(errno);
  changed(false);
  return DosError::None;
}

DosError Disk::replace(std::string_view from, std::string_view to) {
  auto source = find(from);
  if (!source) return DosError::FileNotFound;
  if (!validName(to)) return DosError::PathNotFound;
  if (writeProtected()) return DosError::WriteProtected;
  auto written = writePath(to);
  if (!written) return DosError::AccessDenied;
  const std::filesystem::path& target = *written;
  // Replacing a file by itself ends here; going on would give back room for a file that still
  // exists.
  if (target == *source) return DosError::None;
  uint64_t replaced = sizeOf(target);
  if (::rename(source->c_str(), target.c_str()) != 0) return fromErrno(errno);
  // Only the replaced file's bytes are freed, since the source just changes its name and its room
  // was already counted.
  giveRoom(*room_, replaced);
  syncFolder(root_);
  changed(true);
  return DosError::None;
}

DosError Disk::copy(std::string_view from, std::string_view to) {
  if (auto dos = dosName(from, false); dos.error != DosError::None) return dos.error;
  auto source = find(from);
  if (!source) return DosError::FileNotFound;
  // The source stays open through the whole copy, so copying a file onto itself works: the
  // descriptor still reads the old contents until the new file is in place.
  int in = ::open(source->c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return DosError::AccessDenied;
  struct stat st {};
  DosError err = ::fstat(in, &st) != 0 ? DosError::ReadFault : dosName(to, true).error;
  if (err == DosError::None)
    err = writeWhole(to, static_cast<uint64_t>(st.st_size),
                     [&](int out) { return copyAll(in, out, static_cast<uint64_t>(st.st_size)); });
  ::close(in);
  return err;
}

std::vector<std::string> Disk::list() const {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec))
    if (entry.is_regular_file(ec) && !entry.path().filename().string().starts_with('.')) names.push_back(dosNameOf(entry.path()));
  // Sorted by byte value, so "B.TXT" comes before "a.txt". Long host names appear whole here,
  // although find also accepts them by their cut form.
  std::sort(names.begin(), names.end());
  return names;
}

// "DATA.TXT" gives ".DATA.TXT.new~" in the same folder.
std::filesystem::path Disk::temporaryFor(const std::filesystem::path& target) {
  return target.parent_path() / ("." + target.filename().string() + ".new~");
}

// The suffix alone is five characters long, so a file named just ".new~" does not count.
bool Disk::isTemporaryName(std::string_view hostName) { return hostName.size() > 5 && hostName.ends_with(".new~"); }

void Disk::removeStaleTemporaries() {
  std::error_code ec;
  // Paths are collected first and deleted afterwards, so the folder does not change while it is
  // being read. Any temporary still in use would be deleted too, so call this before
  // openTemporaryFor, not between it and replaceFromTemporary.
  std::vector<std::filesystem::path> stale;
  for (const auto& entry : std::filesystem::directory_iterator(root_, ec))
    if (entry.is_regular_file(ec) && isTemporaryName(entry.path().filename().string())) stale.push_back(entry.path());
  for (const auto& path : stale) std::filesystem::remove(path, ec);
}

Disk::OpenResult Disk::open(std::string_view name, Mode mode) {
  bool creating = mode == Mode::Create || mode == Mode::CreateNew;
  if (auto dos = dosName(name, creating); dos.error != DosError::None) return {dos.error, {}};
  bool writes = mode != Mode::Read;
  if (writes && writeProtected()) return {DosError::WriteProtected, {}};
  // Only writing modes are held to the folder; reading follows a link wherever it leads.
  auto written = writes ? writePath(name) : std::optional(pathFor(name));
  if (!written) return {DosError::AccessDenied, {}};
  const std::filesystem::path& path = *written;
  int flags = O_CLOEXEC;
  switch (mode) {
    case Mode::Read: flags |= O_RDONLY; break;
    case Mode::ReadWrite: flags |= O_RDWR; break;
    case Mode::Create: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    case Mode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL; break;
  }
  // This check goes by DOS name. O_EXCL still makes the open fail if the file appears in between,
  // and EEXIST then gives the same FileExists.
  if (mode == Mode::CreateNew && exists(name)) return {DosError::FileExists, {}};
  int fd = ::open(path.c_str(), flags, 0644);
  if (fd < 0) return {fromErrno(errno), {}};
  if (mode == Mode::Create || mode == Mode::CreateNew) changed(false);
  return {DosError::None, DiskFile(fd, writes, writeProtected_, room_, changed_)};
}

// The caller fills the returned file, then calls replaceFromTemporary or removeTemporaryFor with
// the same name, from which the temporary's path is worked out again. O_TRUNC empties any
// temporary left from before.
Disk::OpenResult Disk::openTemporaryFor(std::string_view name) {
  if (auto dos = dosName(name, true); dos.error != DosError::None) return {dos.error, {}};
  if (writeProtected()) return {DosError::WriteProtected, {}};
  auto target = writePath(name);
  if (!target) return {DosError::AccessDenied, {}};
  int fd = ::open(temporaryFor(*target).c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return {fromErrno(errno), {}};
  changed(false);
  return {DosError::None, DiskFile(fd, true, writeProtected_, room_, changed_)};
}

// The file's data is not synced here, only the folder, so the DiskFile should be flushed first.
// Its writes have already paid for the new bytes, which is why only the replaced file's size is
// given back.
DosError Disk::replaceFromTemporary(std::string_view name) {
  if (auto dos = dosName(name, true); dos.error != DosError::None) return dos.error;
  if (writeProtected()) return DosError::WriteProtected;
  auto target = writePath(name);
  if (!target) return DosError::AccessDenied;
  uint64_t replaced = sizeOf(*target);
  if (::rename(temporaryFor(*target).c_str(), target->c_str()) != 0) return fromErrno(errno);
  giveRoom(*room_, replaced);
  syncFolder(target->parent_path());
  changed(true);
  return DosError::None;
}

DosError Disk::removeTemporaryFor(std::string_view name) {
  if (auto dos = dosName(name, true); dos.error != DosError::None) return dos.error;
  auto target = writePath(name);
  if (!target) return DosError::AccessDenied;
  auto temp = temporaryFor(*target);
  // Measured before the unlink, so the room the scratch file's writes took can be returned.
  uint64_t size = sizeOf(temp);
  if (::unlink(temp.c_str()) != 0) return fromErrno(errno);
  giveRoom(*room_, size);
  changed(false);
  return DosError::None;
}

}  // namespace pc
