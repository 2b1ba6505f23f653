#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// DOS error codes as the programs see them.
enum class DosError : int {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  AccessDenied = 5,
  InvalidHandle = 6,
  WriteProtected = 19,
  NotReady = 21,
  WriteFault = 29,
  ReadFault = 30,
  GeneralFailure = 31,
  FileExists = 80,
};

// Told after each change to the disk's files; `durable` where the change is on the disk for good
// (a file replaced whole, a flush), so a host that keeps the files elsewhere writes them through.
using DiskChangeHook = std::function<void(bool durable)>;

// A file opened for random access.
class DiskFile {
 public:
  DiskFile() = default;
  DiskFile(const DiskFile&) = delete;
  DiskFile& operator=(const DiskFile&) = delete;
  DiskFile(DiskFile&& other) noexcept;
  DiskFile& operator=(DiskFile&& other) noexcept;
  ~DiskFile();

  bool isOpen() const { return fd_ >= 0; }
  // Bytes read (short at the end of the file), or nullopt on an error.
  std::optional<size_t> read(uint64_t offset, std::span<uint8_t> into);
  DosError write(uint64_t offset, std::span<const uint8_t> bytes);
  DosError truncate(uint64_t size);
  std::optional<uint64_t> size() const;
  DosError flush();
  void close();

 private:
  friend class Disk;
  DiskFile(int fd, bool writable, std::shared_ptr<const bool> diskProtected, std::shared_ptr<std::optional<uint64_t>> room,
           std::shared_ptr<const DiskChangeHook> changed)
      : fd_(fd),
        writable_(writable),
        diskProtected_(std::move(diskProtected)),
        room_(std::move(room)),
        changed_(std::move(changed)) {}
  bool diskProtected() const { return diskProtected_ && *diskProtected_; }
  void changed(bool durable) const {
    if (changed_ && *changed_) (*changed_)(durable);
  }
  int fd_ = -1;
  bool writable_ = false;
  // The disk's write protection as it is now: a file opened before the disk was protected no longer writes.
  std::shared_ptr<const bool> diskProtected_;
  std::shared_ptr<std::optional<uint64_t>> room_;  // the disk's room left, shared with the disk
  std::shared_ptr<const DiskChangeHook> changed_;  // the disk's, shared with it
};

// The files of the current directory of the disk. Names are DOS names: no directories, matched
// without regard to case, cut to eight characters and three of extension as DOS cut them; a new
// file takes the name as given, once cut.
class Disk {
 public:
  explicit Disk(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  void setWriteProtected(bool p) { *writeProtected_ = p; }
  bool writeProtected() const { return *writeProtected_; }
  // A disk with this many bytes of room left (nullopt: room enough): files grow into it, and
  // deleting or shortening them gives it back. A write that needs more writes nothing and fails
  // with a write fault, as on a full disk.
  void setRoomLeft(std::optional<uint64_t> bytes) { *room_ = bytes; }
  std::optional<uint64_t> roomLeft() const { return *room_; }
  // Who is told of each change to the files (open files included).
  void setChangeHook(DiskChangeHook hook) { *changed_ = std::move(hook); }

  // A name as DOS takes it: the name cut to 8 characters and its extension to 3, a trailing dot
  // meaning none; or the error DOS gives for it: 3 for a path (or, when creating, for wildcards
  // and the other characters it refuses, which give 2 when looking a file up) and 5 for a device.
  struct DosName {
    DosError error = DosError::None;
    std::string name;
  };
  static DosName dosName(std::string_view given, bool creating);
  // A name DOS takes for a file: no path, no wildcard or refused character, no device.
  static bool validName(std::string_view name) { return dosName(name, false).error == DosError::None; }
  // The existing file of that name in any case.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  bool exists(std::string_view name) const { return find(name).has_value(); }
  // The existing file, or where a new one of that name goes.
  std::filesystem::path pathFor(std::string_view name) const;

  struct ReadResult {
    DosError error = DosError::None;
    std::string bytes;
  };
  ReadResult readFile(std::string_view name) const;
  // Replaces the file whole: a new file is written and renamed over the old one.
  DosError writeFile(std::string_view name, std::string_view bytes);
  DosError appendFile(std::string_view name, std::string_view bytes);
  DosError remove(std::string_view name);
  DosError rename(std::string_view from, std::string_view to);
  // Puts `from` in the place of `to` in one step, replacing it when it exists (which keeps its
  // name as the directory has it): anyone looking finds the old file or the new one, never neither.
  DosError replace(std::string_view from, std::string_view to);
  // A whole copy, put in place as writeFile puts a file.
  DosError copy(std::string_view from, std::string_view to);
  // File names in the directory, sorted; host files whose names start with a dot are not the disk's.
  std::vector<std::string> list() const;

  // Where a whole new copy of `target` is written before it is renamed over it: a name starting
  // with a dot, which no DOS program can type and no listing shows.
  static std::filesystem::path temporaryFor(const std::filesystem::path& target);
  // True for the names temporaryFor gives, and for those of earlier versions ("NAME.new~").
  static bool isTemporaryName(std::string_view hostName);
  // Deletes the temporaries a killed session left behind; the real files are whole.
  void removeStaleTemporaries();

  enum class Mode { Read, ReadWrite, Create /* new or emptied */, CreateNew /* fails if it exists */ };
  struct OpenResult {
    DosError error = DosError::None;
    DiskFile file;
  };
  OpenResult open(std::string_view name, Mode mode);
  // A scratch copy of the file `name`, made empty under its temporary name (which no DOS program
  // can type), to be put in the file's place in one step, or dropped.
  OpenResult openTemporaryFor(std::string_view name);
  DosError replaceFromTemporary(std::string_view name);
  DosError removeTemporaryFor(std::string_view name);

 private:
  // Where a write to the name lands: its file, or the file a link of that name leads to when that
  // is in the folder too (the link stays); nothing for a link that leads out of the folder, whose
  // files are not the disk's to write.
  std::optional<std::filesystem::path> writePath(std::string_view name) const;
  // A new file of `size` bytes filled by `fill`, flushed, then renamed over the old one.
  DosError writeWhole(std::string_view name, uint64_t size, const std::function<DosError(int fd)>& fill);
  std::filesystem::path root_;
  std::shared_ptr<bool> writeProtected_ = std::make_shared<bool>(false);  // shared with the open files
  std::shared_ptr<std::optional<uint64_t>> room_ = std::make_shared<std::optional<uint64_t>>();
  std::shared_ptr<DiskChangeHook> changed_ = std::make_shared<DiskChangeHook>();
  void changed(bool durable) const {
    if (*changed_) (*changed_)(durable);
  }
};

}  // namespace pc
