/*
 * Reads dBase archives through the kit and decodes their records into the slot of the selected
 * archive. The order is select, open, readDescriptors, then read or hold: decoding needs the field
 * count from open and the field types from readDescriptors. A kit code other than 0 ends a step at
 * once and is handed back.
 */
#include "rastelo/archive_files.hpp"

#include <algorithm>

#include "rastelo/field_dates.hpp"

namespace rastelo {

ArchiveFiles::ArchiveFiles(dbase::Kit& kit) : kit_(kit) {
  for (int i = 1; i <= 3; ++i) slot(i).expectedLayout = &archiveLayout(static_cast<ArchiveId>(i));
  select(ArchiveId::Societies);
}

void ArchiveFiles::select(ArchiveId id) {
  current_ = id;
  currentFile_ = archiveLayout(id).fileName;
}

int ArchiveFiles::open(int& handle) {
  handle = 0;
  ArchiveSlot& s = slot();
  // Cleared before the kit is asked, so a failed open does not leave an earlier file's count.
  s.recordCount = 0;
  if (int status = kit_.dbOpen(handle, currentFile_, dbase::kFileTypeDbase3, dbase::kModeOpen); status != 0) return status;
  dbase::FileInfo info;
  if (int status = kit_.dbInfo(handle, info); status != 0) {
    // Closed as well as forgotten, so the kit's handle is not lost.
    kit_.dbClose(handle);
    return status;
  }
  s.recordCount = info.recordCount;
  s.fieldCount = info.fieldCount;
  s.recordLength = info.recordLength;
  return 0;
}

int ArchiveFiles::readDescriptors(int& handle) {
  ArchiveSlot& s = slot();
  s.fieldValues.fill({});
  s.storedDates.fill({});
  s.fieldTypes.fill(0);
  s.fieldWidths.fill(0);
  // The layout decides how many fields are asked for, not the file; fields count from 1.
  const int expected = static_cast<int>(expectedLayout().fields.size());
  for (int n = 1; n <= expected; ++n) {
    dbase::FieldInfo info;
    if (int status = kit_.dbFieldInfo(handle, n, info); status != 0) {
      // Closed as well as forgotten, so the kit's handle is not lost.
      kit_.dbClose(handle);
      handle = 0;
      return status;
    }
    s.fieldTypes[static_cast<size_t>(n)] = info.type;
    s.fieldWidths[static_cast<size_t>(n)] = info.width;
  }
  return 0;
}

int ArchiveFiles::read(int& handle, double recordNumber) {
  if (int status = kit_.dbReadRecord(handle, recordNumber, slot().recordBuffer); status != 0) return status;
  return decodeFields(handle);
}

int ArchiveFiles::hold(int handle, std::string_view image) {
  slot().recordBuffer.assign(image);
  return decodeFields(handle);
}

int ArchiveFiles::decodeFields(int handle) {
  ArchiveSlot& s = slot();
  // Index 128 is the last in the slot's arrays, so further fields are not decoded.
  const int count = std::min(s.fieldCount, ArchiveSlot::kMaxFields);
  for (int n = 1; n <= count; ++n) {
    auto& value = s.fieldValues[static_cast<size_t>(n)];
    if (int status = kit_.dbGetField(handle, n, "", value, s.recordBuffer); status != 0) return status;
    if (s.fieldTypes[static_cast<size_t>(n)] == 'D') {
      // The raw date is saved first because the next line overwrites it with the converted form.
      s.storedDates[static_cast<size_t>(n)] = value;
      value = dateFromFile(value);
    }
  }
  return 0;
}

// Only what is open is closed: after a failed open the kit's own reason stands alone.
int ArchiveFiles::close(int& handle) { return handle == 0 ? 0 : kit_.dbClose(handle); }

}  // namespace rastelo
