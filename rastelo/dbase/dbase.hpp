#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rastelo/dbase/dbf_header.hpp"

namespace pc {
class Disk;
}

namespace rastelo::dbase {

// Status codes. Zero is success; DOS error numbers pass through unchanged.
namespace errors {
inline constexpr int kOk = 0;
inline constexpr int kFileNotFound = 2;
inline constexpr int kPathNotFound = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kAccessDenied = 5;
inline constexpr int kFileExists = 80;
inline constexpr int kBadFileName = 102;
inline constexpr int kInvalidHandle = 104;
inline constexpr int kBadFieldLength = 110;
inline constexpr int kBadField = 111;  // field number or field name
inline constexpr int kBadFieldType = 112;
inline constexpr int kBadRecordNumber = 113;
inline constexpr int kBadRecordLength = 114;
inline constexpr int kNotDbf = 115;
inline constexpr int kBadMode = 117;
}  // namespace errors

inline constexpr int kFileTypeDbase3 = 3;
inline constexpr int kModeOpen = 0;
inline constexpr int kModeCreate = 1;
inline constexpr int kMaxOpenFiles = 15;

struct FileInfo {
  int fileType = 0;
  bool hasMemo = false;
  double recordCount = 0;
  int fieldCount = 0;
  int recordLength = 0;
  Date lastUpdate;
};

struct FieldInfo {
  std::string name;
  char type = 0;
  int width = 0;
  int decimals = 0;
  int offset = 0;  // its first byte in a record image; byte 0 is the deletion flag
};

using Today = std::function<Date()>;
// Today's date from the host's calendar (the virtual PC keeps only the time of day).
Date hostToday();

// The kit's text for a status code.
std::string dbErrorText(int code);

// Upper-cases the name and adds ".DBF" when it has no extension; empty when it is no valid DOS
// file name (eight characters, a dot, three characters).
std::string dbFileName(std::string_view name);

// dBASE III data files on the machine's disk. Handles are small positive numbers; 0 is no file.
// The file on disk is consistent after every operation: the header's record count, the file length
// and the end-of-file byte agree, and a write that fails leaves the file as it was before it. A file
// the kit is making (created by mode 1, or a scratch file) is no one else's until it is closed or
// takes another's place, and only then gets the count of the records appended to it.
class Kit {
 public:
  explicit Kit(pc::Disk& disk, Today today = hostToday);
  virtual ~Kit();
  Kit(const Kit&) = delete;
  Kit& operator=(const Kit&) = delete;

  // Mode 0 opens an existing file, mode 1 creates a new one (fields then come from
  // dbDefineField and dbCreate).
  int dbOpen(int& handle, std::string_view fileName, int fileType, int mode);
  // Fails only on a handle that is not open; virtual so that a test can make it fail after an open.
  virtual int dbInfo(int handle, FileInfo& info) const;
  int dbFieldInfo(int handle, int fieldNumber, FieldInfo& info) const;
  // The buffer becomes the record: deletion flag and fields, record length long.
  int dbReadRecord(int handle, double recordNumber, std::string& buffer);
  // Record count + 1 appends.
  int dbWriteRecord(int handle, double recordNumber, std::string_view buffer);
  // Many records in one go, for work on a whole file: `count` records from `first` one after
  // another in the buffer, and records (a whole number of them) appended after the last.
  int dbReadRecords(int handle, double first, double count, std::string& buffer);
  // The same into the caller's memory, which must be exactly `count` records long (what it holds
  // after a failure is undefined), so that reading a file block by block reuses one buffer.
  int dbReadRecords(int handle, double first, double count, std::span<char> into);
  int dbAppendRecords(int handle, std::string_view records);
  // The field is chosen by name when one is given, else by number.
  int dbGetField(int handle, int fieldNumber, std::string_view fieldName, std::string& value, std::string_view buffer) const;
  int dbPutField(int handle, int fieldNumber, std::string_view fieldName, std::string_view value, std::string& buffer) const;
  int dbDefineField(int handle, int fieldNumber, std::string_view name, char type, int width, int decimals);
  int dbCreate(int handle);
  int dbTruncate(int handle, double newCount);
  // Sets the handle to 0 whatever the outcome.
  int dbClose(int& handle);

  // Rewriting a file whole without ever leaving it half done: the new contents go into a scratch
  // file, which then takes the old file's place in one step.
  // Creates the scratch file (a leftover of that name is replaced) with the fields of the open
  // file `source`, ready for records.
  int dbCreateLike(int& handle, int source, std::string_view scratchName);
  // The same under the disk's own temporary name for the file of `source`, which no DOS program
  // can type, so no file of the user's is taken for scratch; it can replace only that file.
  int dbCreateScratchFor(int& handle, int source);
  // Writes the scratch file out to the disk and puts it in the place of `target`, which must not be
  // open. On any failure the scratch file goes and `target` stays as it was. Sets the handle to 0.
  int dbCloseReplacing(int& handle, std::string_view target);
  // Closes a scratch file and removes it. Sets the handle to 0.
  int dbDiscard(int& handle);

 private:
  struct OpenFile;
  OpenFile* find(int handle) const;
  // The file under a free handle, or kTooManyOpenFiles.
  int place(std::unique_ptr<OpenFile> f, int& handle);
  int append(OpenFile& f, std::string_view records);
  bool isOpen(const std::filesystem::path& path) const;

  pc::Disk& disk_;
  Today today_;
  std::vector<std::unique_ptr<OpenFile>> files_;  // handle h is files_[h - 1]
};

}  // namespace rastelo::dbase
