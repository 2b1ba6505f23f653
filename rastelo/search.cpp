#include "rastelo/search.hpp"

#include "rastelo/field_dates.hpp"
#include "rastelo/record_blocks.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

// The value's first key-length characters, blanks trimmed off both ends, equal the key only when
// nothing was trimmed: the key stands at the value's start and neither ends in a blank.
[[gnu::always_inline]] inline bool matches(std::string_view value, std::string_view key, bool exact) {
  if (exact) return value == key;
  if (key.empty()) return true;
  return key.front() != ' ' && key.back() != ' ' && !value.empty() && value.front() == key.front() &&
         value.substr(0, key.size()) == key;
}

// The search field in a record image: where it is and whether it is held in memory as a date.
struct KeyField {
  size_t offset = 0;
  size_t width = 0;
  bool date = false;
};

// False when the field is one the records' decoding does not fill: those are scanned the old way.
bool keyFieldOf(Archives& a, int number, KeyField& key) {
  const ArchiveSlot& slot = a.slot();
  if (number < 1 || number > std::min(slot.fieldCount, ArchiveSlot::kMaxFields)) return false;
  dbase::FieldInfo info;
  if (a.kit().dbFieldInfo(a.handles.archive, number, info) != 0) return false;
  key = {static_cast<size_t>(info.offset), static_cast<size_t>(info.width), slot.fieldTypes[static_cast<size_t>(number)] == 'D'};
  return true;
}

// Record by record from the current one, each read and decoded.
bool scanOneByOne(Session& s, int step, double start) {
  Archives& a = s.archives;
  SearchState& search = s.search;
  const double count = a.slot().recordCount;
  while (a.currentRecord >= 1 && a.currentRecord <= count) {
    if (!a.readRecord(a.handles.archive, a.currentRecord)) {
      search.searchFailed = true;
      return false;
    }
    const auto& value = a.slot().fieldValues[static_cast<size_t>(search.searchField)];
    if (fieldMatches(value, search.searchKey, search.exactMatch)) {
      search.searchFound = true;
      return true;
    }
    a.currentRecord += step;
  }
  // Left on the last record scanned, never outside the archive.
  if (a.currentRecord != start) a.currentRecord -= step;
  return false;
}

// The same scan on blocks of records: only the search field is looked at, in place, and only the
// record the scan stops on is decoded. Where a block cannot be read the scan goes on record by
// record from its start, so a kit error shows at the record it always did.
bool scan(Session& s, int step) {
  Archives& a = s.archives;
  SearchState& search = s.search;
  const double count = a.slot().recordCount;
  search.searchFound = false;
  search.searchFailed = false;
  const double start = a.currentRecord;
  KeyField key;
  if (start < 1 || start > count || !keyFieldOf(a, search.searchField, key)) return scanOneByOne(s, step, start);

  RecordBlocks blocks(a.kit(), a.handles.archive, a.slot().recordLength, start, step > 0 ? count : 1);
  const std::string_view wanted = search.searchKey;
  const bool exact = search.exactMatch;
  std::string lastScanned;
  std::string date;
  while (blocks.next()) {
    for (size_t k = 0; k < blocks.count(); ++k) {
      const size_t i = step > 0 ? k : blocks.count() - 1 - k;
      const std::string_view image = blocks.image(i);
      std::string_view value(image.data() + key.offset, key.width);
      if (key.date) value = date = dateFromFile(value);
      if (matches(value, wanted, exact)) {
        a.currentRecord = blocks.first() + static_cast<double>(i);
        search.searchFound = a.holdRecord(a.handles.archive, image);
        search.searchFailed = !search.searchFound;
        return search.searchFound;
      }
    }
    lastScanned.assign(blocks.image(step > 0 ? blocks.count() - 1 : 0));
  }
  const bool scanned = !lastScanned.empty();
  if (scanned && !a.holdRecord(a.handles.archive, lastScanned)) {
    a.currentRecord = blocks.nextRecord() - step;
    search.searchFailed = true;
    return false;
  }
  if (blocks.status() != 0) {
    a.currentRecord = blocks.nextRecord();
    return scanOneByOne(s, step, start);
  }
  a.currentRecord = scanned ? blocks.nextRecord() - step : start;
  return false;
}

}  // namespace

bool fieldMatches(std::string_view value, std::string_view key, bool exact) { return matches(value, key, exact); }

bool searchForward(Session& s) { return scan(s, 1); }
bool searchBackward(Session& s) { return scan(s, -1); }

bool anotherMatchFollows(Session& s) {
  Archives& a = s.archives;
  const double found = a.currentRecord;
  bool another = false;
  if (found < a.slot().recordCount) {
    a.currentRecord = found + 1;
    another = searchForward(s);
  }
  a.currentRecord = found;
  // The look-ahead overwrote the field values, so the found record is read again. When a second
  // scan ran, searchFound holds its answer, not the first one's.
  const bool failed = s.search.searchFailed || !a.readRecord(a.handles.archive, found);
  s.search.searchFailed = failed;
  return another && !failed;
}

}  // namespace rastelo
