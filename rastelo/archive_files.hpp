#pragma once
#include <array>
#include <string>
#include <string_view>

#include "rastelo/dbase/dbase.hpp"
#include "rastelo/layouts.hpp"

namespace rastelo {

// What the program holds of one archive while it works on it.
struct ArchiveSlot {
  static constexpr int kMaxFields = 128;  // fields 0 to 128

  const ArchiveLayout* expectedLayout = nullptr;
  double recordCount = 0;
  int recordLength = 0;
  int fieldCount = 0;
  std::array<char, kMaxFields + 1> fieldTypes{};
  std::array<int, kMaxFields + 1> fieldWidths{};
  std::string recordBuffer;
  std::array<std::string, kMaxFields + 1> fieldValues;  // the current record; blank fields empty
  // The D fields of the record as the file has them, so that a date rewritten unchanged keeps
  // the century its two-digit form in memory has lost.
  std::array<std::string, kMaxFields + 1> storedDates;
};

// The separate handle variables: each activity keeps its own file open under its own.
struct Handles {
  int archive = 0;  // the archive being worked on
  int startup = 0;
  int sort = 0;
  int counter = 0;
};

// The archive state of the whole run and the steps that open, read and close archives through
// the kit. Each step gives the kit's code, 0 when it went well, and leaves the screen alone.
class ArchiveFiles {
 public:
  explicit ArchiveFiles(dbase::Kit& kit);

  dbase::Kit& kit() { return kit_; }
  Handles handles;
  double currentRecord = 0;

  // Makes the archive current: its slot and its file name.
  void select(ArchiveId id);
  ArchiveId current() const { return current_; }
  const std::string& currentFile() const { return currentFile_; }
  void setCurrentFile(std::string name) { currentFile_ = std::move(name); }
  ArchiveSlot& slot() { return slots_[static_cast<size_t>(slotOf(current_) - 1)]; }
  ArchiveSlot& slot(int index) { return slots_[static_cast<size_t>(index - 1)]; }
  // The layout the current archive must have (the counter's while it borrows slot 3).
  const ArchiveLayout& expectedLayout() const { return archiveLayout(current_); }

  // The current file under the handle, its record count, field count and record length in the
  // slot. After a failure nothing is left open.
  int open(int& handle);
  // The types and widths of the fields the layout expects; the slot's values emptied. After a
  // failure the file is closed and the handle 0.
  int readDescriptors(int& handle);
  int read(int& handle, double recordNumber);
  // What read does once the record is read: the image becomes the record buffer and its fields
  // are decoded into the slot.
  int hold(int handle, std::string_view image);
  int close(int& handle);  // a handle of 0 has nothing open: 0

 private:
  int decodeFields(int handle);

  dbase::Kit& kit_;
  std::array<ArchiveSlot, 3> slots_;
  ArchiveId current_ = ArchiveId::Societies;
  std::string currentFile_;
};

}  // namespace rastelo
