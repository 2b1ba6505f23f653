/*
 * Keeps dBASE III files consistent on the disk while they are opened, read, changed, extended and
 * closed through numbered handles. An open file has its header in memory, shared between handles
 * on the same file, and record positions and limits are worked out from it. Writes are ordered so
 * that the counted records and the end byte survive a failure in between. A whole file is
 * rewritten by making a scratch file like the source, appending the records to it, closing the
 * source and then calling dbCloseReplacing; until that swap the old file is untouched.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>

#include "pc/machine/disk.hpp"
#include "pc/machine/strings.hpp"
#include "rastelo/dbase/dbase.hpp"

namespace rastelo::dbase {
namespace {

using namespace errors;

// The callers compare the result with kOk, so this relies on DosError::None being 0.
int dosStatus(pc::DosError e) { return static_cast<int>(e); }

// A record number or count given as a double: a whole number in [low, high].
bool wholeIn(double n, double low, double high) { return n >= low && n <= high && n == std::floor(n); }

std::string_view trimBlanks(std::string_view s) { return pc::trim(s, " "); }

bool dosNameCharacter(char c) {
  auto u = static_cast<unsigned char>(c);
  if (std::isalnum(u)) return true;
  return std::string_view("_-$#&@!%(){}'`^~").find(c) != std::string_view::npos;
}

// Lower case is refused, so the name must be upper-cased before the test, as dbDefineField does.
bool validFieldName(std::string_view name) {
  if (name.empty() || name.size() > 10 || !std::isupper(static_cast<unsigned char>(name[0]))) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_';
  });
}

bool validFieldSize(char type, int width, int decimals) {
  switch (type) {
    case 'C': return width >= 1 && width <= 254 && decimals == 0;
    // Decimals need room for the point and one digit before it: width 6 allows 4 decimals, as in
    // 1.2345, but not 5.
    case 'N': return width >= 1 && width <= 19 && decimals >= 0 && decimals <= 15 && (decimals == 0 || decimals <= width - 2);
    case 'D': return width == 8 && decimals == 0;
    case 'L': return width == 1 && decimals == 0;
    case 'M': return width == 10 && decimals == 0;
    default: return false;
  }
}

}  // namespace

// One handle's view of a file. A new file starts as `defining`, when only fields may be added;
// dbCreate writes the header and opens it to records, and `making` stays set until the handle is
// closed. `scratchFor` is filled only for the disk's temporary, and a file with it set is removed
// by a plain close instead of kept.
struct Kit::OpenFile {
  pc::DiskFile file;
  std::string name;
  std::filesystem::path path;
  // Handles on the same file share the header, so a count raised through one is not put back
  // by closing another.
  std::shared_ptr<DbfHeader> shared = std::make_shared<DbfHeader>();
  // Const, yet it hands out a header that can be changed: the header belongs to all handles on the
  // file, not to this one.
  DbfHeader& header() const { return *shared; }
  bool defining = false;   // created by dbOpen mode 1, header not yet written
  std::string scratchFor;  // the DOS name of the file this is the disk's temporary of
  bool writable = true;
  int writeStatus = kAccessDenied;  // what a write reports on a file opened read-only
  // Set by the writes; without it dbClose leaves the date and the count on the disk alone.
  bool dirty = false;
  // Made by this kit and not closed yet, so no one else has it: its appends leave the count in the
  // header to the close, which writes it once.
  bool making = false;

  // The field by name when one is given, else by number; nullptr when there is none.
  const FieldDescriptor* field(int number, std::string_view fieldName) const {
    auto& fields = header().fields;
    // A name of blanks counts as no name, and the number decides.
    if (!trimBlanks(fieldName).empty()) {
      auto wanted = pc::upper(trimBlanks(fieldName));
      auto it = std::find_if(fields.begin(), fields.end(), [&](const FieldDescriptor& f) { return f.name == wanted; });
      return it == fields.end() ? nullptr : &*it;
    }
    if (number < 1 || number > static_cast<int>(fields.size())) return nullptr;
    return &fields[static_cast<size_t>(number - 1)];
  }

  int writeDateAndCount() {
    // Only bytes 1 to 7 are rewritten; the version, the lengths and the descriptors stay as they
    // are.
    auto bytes = encodeDateAndCount(header());
    return dosStatus(file.write(1, bytes));
  }

  // An append writes its records and end byte before the count, so a kill between the two leaves
  // bytes past the counted end. They are no records, and readers that check the size refuse the
  // file: opened for writing, it is cut back to its records and end byte. A file that ends without
  // the end byte is left as it is.
  void trimPastTheCountedEnd(uint64_t size) {
    // With a 65-byte header and three records of 10, the end is 95 and a whole file has 96 bytes.
    // One of 106 bytes is cut back to 96; one of 95 is left alone.
    const uint64_t end = header().dataEnd();
    if (size <= end) return;
    uint8_t last = 0;
    if (size == end + 1 && file.read(end, {&last, 1}) == 1u && last == DbfHeader::kEndOfFile) return;
    endAt(end);
  }

  // The end byte at `end`, then the cut after it: a kill between the two leaves bytes past the end
  // byte, which the next open cuts, never a file that has lost its end byte.
  void endAt(uint64_t end) {
    const uint8_t eof = DbfHeader::kEndOfFile;
    // When the end byte cannot be written, the cut at `end` at least removes whatever lies after
    // the records.
    if (file.write(end, {&eof, 1}) == pc::DosError::None) file.truncate(end + 1);
    else file.truncate(end);
  }
};

// "soci" becomes "SOCI.DBF". A name with a dot gets no extension added, so "soci." stays "SOCI.",
// while "a.b.c" is refused because its extension holds a second dot.
std::string dbFileName(std::string_view given) {
  std::string name = pc::upper(trimBlanks(given));
  if (name.find('.') == std::string::npos) name += ".DBF";
  auto dot = name.find('.');
  std::string_view base = std::string_view(name).substr(0, dot);
  std::string_view ext = std::string_view(name).substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3 || ext.find('.') != std::string_view::npos) return {};
  if (!std::all_of(base.begin(), base.end(), dosNameCharacter) || !std::all_of(ext.begin(), ext.end(), dosNameCharacter))
    return {};
  return name;
}

Kit::Kit(pc::Disk& disk, Today today) : disk_(disk), today_(std::move(today)) {}

// Goes through dbClose so that changed files get their date and count, and scratch files and files
// never created are removed.
Kit::~Kit() {
  for (size_t i = 0; i < files_.size(); ++i) {
    if (!files_[i]) continue;
    int handle = static_cast<int>(i + 1);
    dbClose(handle);
  }
}

// Null for a number out of range and also for a handle that has been closed, whose place in the
// list is empty.
Kit::OpenFile* Kit::find(int handle) const {
  if (handle < 1 || handle > static_cast<int>(files_.size())) return nullptr;
  return files_[static_cast<size_t>(handle - 1)].get();
}

// The handle stays 0 on every failure; it is set only by place, after the file has passed all
// checks.
int Kit::dbOpen(int& handle, std::string_view fileName, int fileType, int mode) {
  handle = 0;
  if (fileType != kFileTypeDbase3 || (mode != kModeOpen && mode != kModeCreate)) return kBadMode;
  std::string name = dbFileName(fileName);
  if (name.empty()) return kBadFileName;
  auto slot = std::find(files_.begin(), files_.end(), nullptr);
  // Tested before the disk is touched, so that with all 15 handles in use no new file is created
  // and left behind.
  if (slot == files_.end() && files_.size() >= kMaxOpenFiles) return kTooManyOpenFiles;

  auto f = std::make_unique<OpenFile>();
  f->name = name;
  if (mode == kModeCreate) {
    if (disk_.exists(name)) return kFileExists;
    auto r = disk_.open(name, pc::Disk::Mode::CreateNew);
    if (r.error != pc::DosError::None) return dosStatus(r.error);
    f->file = std::move(r.file);
    f->path = disk_.pathFor(name);
    f->defining = true;
    f->making = true;
  } else {
    auto r = disk_.open(name, pc::Disk::Mode::ReadWrite);
    // A file that may not be written is opened for reading instead. The refusal is remembered, and
    // later writes return it.
    if (r.error == pc::DosError::WriteProtected || r.error == pc::DosError::AccessDenied) {
      f->writable = false;
      f->writeStatus = dosStatus(r.error);
      r = disk_.open(name, pc::Disk::Mode::Read);
    }
    if (r.error != pc::DosError::None) return dosStatus(r.error);
    f->file = std::move(r.file);
    auto size = f->file.size();
    if (!size) return dosStatus(pc::DosError::ReadFault);
    // The header is read twice: its first 32 bytes tell how long it is, then all of it is read for
    // the descriptors.
    std::vector<uint8_t> fixed(DbfHeader::kFixedSize);
    auto got = f->file.read(0, fixed);
    if (!got) return dosStatus(pc::DosError::ReadFault);
    // Cut to what was read, so that the parser refuses a file shorter than 32 bytes instead of
    // reading zeros as its header.
    fixed.resize(*got);
    if (!parseFixedHeader(fixed, *size, f->header())) return kNotDbf;
    std::vector<uint8_t> whole(f->header().headerLength);
    got = f->file.read(0, whole);
    if (!got) return dosStatus(pc::DosError::ReadFault);
    whole.resize(*got);
    if (!parseDescriptors(whole, f->header())) return kNotDbf;
    f->path = disk_.pathFor(name);
    // A file open under another handle has its header from there; its end is that handle's, and
    // one being made has records past the count its header on the disk still says.
    auto other =
        std::find_if(files_.begin(), files_.end(), [&](const auto& o) { return o && !o->defining && o->path == f->path; });
    // The header just parsed is dropped for the shared one, which may count records this file's
    // header on the disk does not have yet.
    if (other != files_.end()) f->shared = (*other)->shared;
    else if (f->writable) f->trimPastTheCountedEnd(*size);
  }
  return place(std::move(f), handle);
}

// Takes ownership of the file, which is destroyed when there is no room. The lowest free handle is
// used again: with 1, 2 and 3 open and 2 closed, the next file gets 2.
int Kit::place(std::unique_ptr<OpenFile> f, int& handle) {
  auto slot = std::find(files_.begin(), files_.end(), nullptr);
  if (slot == files_.end() && files_.size() >= kMaxOpenFiles) return kTooManyOpenFiles;
  if (slot == files_.end()) {
    files_.push_back(std::move(f));
    handle = static_cast<int>(files_.size());
  } else {
    *slot = std::move(f);
    handle = static_cast<int>(slot - files_.begin()) + 1;
  }
  return kOk;
}

int Kit::dbInfo(int handle, FileInfo& info) const {
  const OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  info.fileType = kFileTypeDbase3;
  info.hasMemo = f->header().version == DbfHeader::kVersionWithMemo;
  // The count comes from memory, so in a file being made it includes records its header on the
  // disk does not count yet.
  info.recordCount = f->header().recordCount;
  info.fieldCount = static_cast<int>(f->header().fields.size());
  info.recordLength = f->header().recordLength;
  info.lastUpdate = f->header().lastUpdate;
  return kOk;
}

int Kit::dbFieldInfo(int handle, int fieldNumber, FieldInfo& info) const {
  const OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  const FieldDescriptor* d = f->field(fieldNumber, {});
  if (!d) return kBadField;
  info = {d->name, d->type, d->width, d->decimals, d->offset};
  return kOk;
}

int Kit::dbReadRecord(int handle, double recordNumber, std::string& buffer) {
  OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  if (f->defining) return kBadMode;
  if (!wholeIn(recordNumber, 1, f->header().recordCount)) return kBadRecordNumber;
  // Read into a string of its own, so that the caller's buffer is unchanged after a failure.
  std::string record(f->header().recordLength, ' ');
  auto got = f->file.read(f->header().recordOffset(static_cast<uint64_t>(recordNumber)),
                          {reinterpret_cast<uint8_t*>(record.data()), record.size()});
  // Short only when the file was cut behind the kit's back.
  if (!got || *got != record.size()) return dosStatus(pc::DosError::ReadFault);
  buffer = std::move(record);
  return kOk;
}

int Kit::dbWriteRecord(int handle, double recordNumber, std::string_view buffer) {
  OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  if (f->defining) return kBadMode;
  auto& h = f->header();
  // Checked before anything is written: a buffer of another length would run into the next record
  // or leave part of the old one.
  if (buffer.size() != h.recordLength) return kBadRecordLength;
  if (!wholeIn(recordNumber, 1, static_cast<double>(h.recordCount) + 1)) return kBadRecordNumber;
  if (!f->writable) return f->writeStatus;
  auto number = static_cast<uint64_t>(recordNumber);
  // The range check lets through only one number above the count, the next free one.
  if (number > h.recordCount) return append(*f, buffer);
  std::span<const uint8_t> bytes{reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size()};
  // Marked before the write, so that the close still stamps the file when the write fails part of
  // the way.
  f->dirty = true;
  return dosStatus(f->file.write(h.recordOffset(number), bytes));
}

int Kit::dbReadRecords(int handle, double first, double count, std::string& buffer) {
  const OpenFile* f = find(handle);
  // The buffer is sized only for a valid handle and count. Otherwise it stays empty, and the call
  // below finds the fault and returns its code before any large allocation.
  std::string records(f && wholeIn(count, 0, f->header().recordCount) ? static_cast<size_t>(count) * f->header().recordLength : 0,
                      ' ');
  int status = dbReadRecords(handle, first, count, std::span<char>(records));
  if (status == kOk) buffer = std::move(records);
  return status;
}

int Kit::dbReadRecords(int handle, double first, double count, std::span<char> into) {
  OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  if (f->defining) return kBadMode;
  const auto& h = f->header();
  // The last start that fits is count of the file - count + 1: with 10 records, three can be read
  // from record 8 but not from 9. When none are asked for, `first` is not looked at.
  if (!wholeIn(count, 0, h.recordCount) || (count > 0 && !wholeIn(first, 1, h.recordCount - count + 1))) return kBadRecordNumber;
  if (into.size() != static_cast<size_t>(count) * h.recordLength) return kBadRecordLength;
  if (count == 0) return kOk;
  auto got = f->file.read(h.recordOffset(static_cast<uint64_t>(first)), {reinterpret_cast<uint8_t*>(into.data()), into.size()});
  if (!got || *got != into.size()) return dosStatus(pc::DosError::ReadFault);
  return kOk;
}

int Kit::dbAppendRecords(int handle, std::string_view records) {
  OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  if (f->defining) return kBadMode;
  // Only whole records: a remainder would shift every record appended later.
  if (records.size() % f->header().recordLength != 0) return kBadRecordLength;
  if (!f->writable) return f->writeStatus;
  if (records.empty()) return kOk;
  return append(*f, records);
}

int Kit::append(OpenFile& f, std::string_view records) {
  // The records and a new end byte go beyond the counted data first, then the count (in a file
  // being made, at its close). On any failure the file is put back to its old end, which the header
  // still describes.
  auto& h = f.header();
  // Taken before the count is raised, because dataEnd moves with it; restoreEnd needs the old end.
  uint64_t at = h.dataEnd();
  auto restoreEnd = [&] { f.endAt(at); };
  const uint8_t eof = DbfHeader::kEndOfFile;
  auto e = f.file.write(at, {reinterpret_cast<const uint8_t*>(records.data()), records.size()});
  if (e == pc::DosError::None) e = f.file.write(at + records.size(), {&eof, 1});
  if (e != pc::DosError::None) {
    restoreEnd();
    return dosStatus(e);
  }
  uint64_t end = at + records.size() + 1;
  if (auto size = f.file.size(); size && *size > end) f.file.truncate(end);  // stale bytes after the data
  const auto added = static_cast<uint32_t>(records.size() / h.recordLength);
  // Raised in memory first, since writeDateAndCount encodes the header from there, and taken back
  // if that write fails. With records of 10 bytes, 30 bytes add 3.
  h.recordCount += added;
  if (int s = f.making ? kOk : f.writeDateAndCount(); s != kOk) {
    h.recordCount -= added;
    restoreEnd();
    return s;
  }
  f.dirty = true;
  return kOk;
}

int Kit::dbGetField(int handle, int fieldNumber, std::string_view fieldName, std::string& value, std::string_view buffer) const {
  const OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  const FieldDescriptor* d = f->field(fieldNumber, fieldName);
  if (!d) return kBadField;
  if (buffer.size() != f->header().recordLength) return kBadRecordLength;
  // The value keeps its full width, padding blanks included.
  value.assign(buffer.substr(static_cast<size_t>(d->offset), static_cast<size_t>(d->width)));
  return kOk;
}

int Kit::dbPutField(int handle, int fieldNumber, std::string_view fieldName, std::string_view value, std::string& buffer) const {
  const OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  const FieldDescriptor* d = f->field(fieldNumber, fieldName);
  if (!d) return kBadField;
  if (buffer.size() != f->header().recordLength) return kBadRecordLength;
  // The value must already be padded to the field's width; a shorter or longer one would move the
  // fields after it and change the record's length.
  if (value.size() != static_cast<size_t>(d->width)) return kBadFieldLength;
  buffer.replace(static_cast<size_t>(d->offset), value.size(), value);
  return kOk;
}

int Kit::dbDefineField(int handle, int fieldNumber, std::string_view name, char type, int width, int decimals) {
  OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  if (!f->defining) return kBadMode;
  auto& fields = f->header().fields;
  // Fields are defined in order without gaps: after two, only number 3 is accepted.
  if (fieldNumber != static_cast<int>(fields.size()) + 1 || fields.size() >= DbfHeader::kMaxFields) return kBadField;
  std::string fieldName = pc::upper(trimBlanks(name));
  if (!validFieldName(fieldName)) return kBadField;
  type = static_cast<char>(std::toupper(static_cast<unsigned char>(type)));
  if (std::string_view("CNDLM").find(type) == std::string_view::npos) return kBadFieldType;
  if (!validFieldSize(type, width, decimals)) return kBadFieldLength;
  // The record length already holds the deletion flag and the fields so far, because layOut runs
  // after each one.
  if (f->header().recordLength + width > DbfHeader::kMaxRecordLength) return kBadFieldLength;
  // The offset of 0 is only a placeholder; layOut sets it on the next line.
  fields.push_back({fieldName, type, width, decimals, 0});
  layOut(f->header());
  return kOk;
}

int Kit::dbCreate(int handle) {
  OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  if (!f->defining) return kBadMode;
  if (f->header().fields.empty()) return kBadField;
  f->header().version = DbfHeader::kVersion;
  f->header().recordCount = 0;
  f->header().lastUpdate = today_();
  layOut(f->header());
  auto bytes = encodeHeader(f->header());
  // Header and end byte go out in one write, so an empty table has its end byte from the start.
  bytes.push_back(DbfHeader::kEndOfFile);
  if (auto e = f->file.write(0, bytes); e != pc::DosError::None) {
    // The file is emptied and stays in its defining state, so dbCreate may be called again or the
    // close removes it.
    f->file.truncate(0);
    return dosStatus(e);
  }
  f->defining = false;
  f->dirty = true;
  return kOk;
}

int Kit::dbTruncate(int handle, double newCount) {
  OpenFile* f = find(handle);
  if (!f) return kInvalidHandle;
  if (f->defining) return kBadMode;
  auto& h = f->header();
  // The present count is allowed too; it changes no record and only writes the end again.
  if (!wholeIn(newCount, 0, h.recordCount)) return kBadRecordNumber;
  if (!f->writable) return f->writeStatus;
  // The count first: until the file is cut, the records after it are only unused bytes.
  uint32_t oldCount = h.recordCount;
  h.recordCount = static_cast<uint32_t>(newCount);
  if (int s = f->writeDateAndCount(); s != kOk) {
    h.recordCount = oldCount;
    return s;
  }
  f->dirty = true;
  // The end byte over the first record cut off, then the cut: the file never ends without it.
  uint64_t end = h.dataEnd();
  const uint8_t eof = DbfHeader::kEndOfFile;
  if (auto e = f->file.write(end, {&eof, 1}); e != pc::DosError::None) return dosStatus(e);
  return dosStatus(f->file.truncate(end + 1));
}

int Kit::dbClose(int& handle) {
  OpenFile* f = find(handle);
  int number = handle;
  handle = 0;
  if (!f) return kInvalidHandle;
  int status = kOk;
  // Tested first: a scratch file closed this way has not taken its target's place, so it is
  // removed even when its records are complete.
  if (!f->scratchFor.empty()) {
    f->file.close();
    disk_.removeTemporaryFor(f->scratchFor);
  } else if (f->defining) {
    // Nothing was created: the empty file made to hold the name goes.
    f->file.close();
    disk_.remove(f->name);
  } else if (f->dirty && f->writable) {
    // For a file the kit has made, this is where the count of its appended records reaches the
    // disk.
    f->header().lastUpdate = today_();
    status = f->writeDateAndCount();
    // Flushed even when the count could not be written; the first failure is the one returned.
    if (auto e = f->file.flush(); status == kOk) status = dosStatus(e);
    f->file.close();
  }
  files_[static_cast<size_t>(number - 1)].reset();
  return status;
}

}  // namespace rastelo::dbase

namespace rastelo::dbase {

// A scratch file made by dbCreateScratchFor has no path set, so it does not make its own target
// look open.
bool Kit::isOpen(const std::filesystem::path& path) const {
  return std::any_of(files_.begin(), files_.end(), [&](const auto& f) { return f && f->path == path; });
}

int Kit::dbCreateLike(int& handle, int source, std::string_view scratchName) {
  handle = 0;
  const OpenFile* from = find(source);
  if (!from) return kInvalidHandle;
  if (from->defining) return kBadMode;
  std::string name = dbFileName(scratchName);
  if (name.empty()) return kBadFileName;
  if (disk_.exists(name)) {
    // A leftover of the scratch name is removed, but not while one of this kit's handles has it
    // open.
    if (isOpen(disk_.pathFor(name))) return kAccessDenied;
    if (auto e = disk_.remove(name); e != pc::DosError::None) return dosStatus(e);
  }
  const auto fields = from->header().fields;
  if (int status = dbOpen(handle, name, kFileTypeDbase3, kModeCreate); status != kOk) return status;
  // The fields are put in directly, past the checks of dbDefineField, so a source with field types
  // that it refuses can still be copied. dbCreate lays them out again.
  find(handle)->header().fields = fields;
  if (int status = dbCreate(handle); status != kOk) {
    // Removes the new file and sets the handle back to 0.
    dbDiscard(handle);
    return status;
  }
  return kOk;
}

int Kit::dbCreateScratchFor(int& handle, int source) {
  handle = 0;
  const OpenFile* from = find(source);
  if (!from) return kInvalidHandle;
  // A scratch file cannot be a source here: it bears its target's name, and the temporary for that
  // name is the file itself.
  if (from->defining || !from->scratchFor.empty()) return kBadMode;
  auto r = disk_.openTemporaryFor(from->name);
  if (r.error != pc::DosError::None) return dosStatus(r.error);
  auto f = std::make_unique<OpenFile>();
  // The name is that of the source, not of a file of its own; `scratchFor` is what tells the two
  // apart at the close.
  f->name = from->name;
  f->scratchFor = from->name;
  f->file = std::move(r.file);
  f->defining = true;
  f->making = true;
  f->header().fields = from->header().fields;
  if (int status = place(std::move(f), handle); status != kOk) {
    // Without a handle nobody could close the temporary, so it is removed here.
    disk_.removeTemporaryFor(from->name);
    return status;
  }
  if (int status = dbCreate(handle); status != kOk) {
    dbDiscard(handle);
    return status;
  }
  return kOk;
}

// The checks and the last writes come first, while the scratch file can still be discarded; only
// then is it closed and swapped in.
int Kit::dbCloseReplacing(int& handle, std::string_view target) {
  OpenFile* f = find(handle);
  const int number = handle;
  if (!f) {
    handle = 0;
    return kInvalidHandle;
  }
  std::string name = dbFileName(target);
  int status = kOk;
  if (f->defining) {
    // The temporary made for one file may replace only that file, and no open file is replaced,
    // since its handle would go on using the old contents.
    status = kBadMode;
  } else if (name.empty() || (!f->scratchFor.empty() && disk_.pathFor(name) != disk_.pathFor(f->scratchFor))) {
    status = kBadFileName;
  } else if (isOpen(disk_.pathFor(name))) {
    status = kAccessDenied;
  } else {
    // The appends left the count to this point, so it has to be written and flushed before the
    // swap; otherwise the target would become a file that counts no records.
    f->header().lastUpdate = today_();
    status = f->writeDateAndCount();
    if (auto e = f->file.flush(); status == kOk) status = dosStatus(e);
  }
  if (status != kOk) {
    dbDiscard(handle);
    return status;
  }
  // Kept aside because resetting the slot destroys the object `f` points to.
  const std::string scratch = f->name;
  const bool temporary = !f->scratchFor.empty();
  f->file.close();
  files_[static_cast<size_t>(number - 1)].reset();
  handle = 0;
  auto e = temporary ? disk_.replaceFromTemporary(name) : disk_.replace(scratch, name);
  if (e != pc::DosError::None) {
    // The swap failed, so the scratch file is removed under whichever kind of name it has.
    temporary ? disk_.removeTemporaryFor(name) : disk_.remove(scratch);
    return dosStatus(e);
  }
  return kOk;
}

int Kit::dbDiscard(int& handle) {
  OpenFile* f = find(handle);
  const int number = handle;
  handle = 0;
  if (!f) return kInvalidHandle;
  f->file.close();
  std::string name = f->name;
  const bool temporary = !f->scratchFor.empty();
  files_[static_cast<size_t>(number - 1)].reset();
  auto e = temporary ? disk_.removeTemporaryFor(name) : disk_.remove(name);
  // A file that is already gone is what the caller wanted, so it counts as success.
  return e == pc::DosError::FileNotFound ? kOk : dosStatus(e);
}

}  // namespace rastelo::dbase
