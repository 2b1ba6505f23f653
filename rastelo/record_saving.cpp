/*
 * Builds the record image from the slot's values in memory, hands it to the kit and then brings
 * the slot in step with the file. The image starts as blanks and takes one field after another, so
 * the write comes last and a field that fails leaves the file as it was.
 */
#include "rastelo/record_saving.hpp"

#include <algorithm>
#include <string>

#include "pc/machine/strings.hpp"
#include "rastelo/archive_files.hpp"
#include "rastelo/field_dates.hpp"

namespace rastelo {

int saveRecord(ArchiveFiles& a, bool newRecord) {
  ArchiveSlot& slot = a.slot();
  int& handle = a.handles.archive;
  const int thisYear = dbase::hostToday().year;
  slot.recordBuffer.assign(static_cast<size_t>(slot.recordLength), ' ');
  for (int n = 1; n <= std::min(slot.fieldCount, ArchiveSlot::kMaxFields); ++n) {
    const auto i = static_cast<size_t>(n);
    int width = slot.fieldWidths[i];
    const bool known = width != 0;
    if (!known) {
      // A field after the ones the program knows: the read left its bytes as they are, and
      // they go back so, whatever its type.
      dbase::FieldInfo info;
      if (int status = a.kit().dbFieldInfo(handle, n, info); status != 0) return status;
      width = info.width;
    }
    std::string value = slot.fieldValues[i];
    if (known && slot.fieldTypes[i] == 'D' && !pc::blank(value)) {
      const std::string& stored = slot.storedDates[i];
      // The stored form goes back only while it still reads as the value in memory; a changed or
      // newly typed date is built anew from the value and the current year.
      value = !stored.empty() && dateFromFile(stored) == value ? stored : storedDate(value, thisYear);
    }
    value.resize(static_cast<size_t>(width), ' ');
    if (int status = a.kit().dbPutField(handle, n, "", value, slot.recordBuffer); status != 0) return status;
  }
  // With 12 records a new one is written as number 13, and the count is raised only once that
  // write has succeeded.
  const double number = newRecord ? slot.recordCount + 1 : a.currentRecord;
  if (int status = a.kit().dbWriteRecord(handle, number, slot.recordBuffer); status != 0) return status;
  if (newRecord) {
    slot.recordCount += 1;
    slot.fieldValues.fill({});
    slot.storedDates.fill({});
  } else {
    // The dates are taken back from the image just written, so that a second save of this record
    // compares with what the file now holds.
    for (int n = 1; n <= std::min(slot.fieldCount, ArchiveSlot::kMaxFields); ++n)
      if (slot.fieldTypes[static_cast<size_t>(n)] == 'D') {
        std::string stored;
        a.kit().dbGetField(handle, n, "", stored, slot.recordBuffer);
        slot.storedDates[static_cast<size_t>(n)] = stored;
      }
  }
  return 0;
}

}  // namespace rastelo
