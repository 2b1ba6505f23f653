#include "rastelo/search.hpp"

#include "pc/machine/strings.hpp"
#include "rastelo/session.hpp"

namespace rastelo {
namespace {

bool scan(Session& s, int step) {
  Archives& a = s.archives;
  SearchState& search = s.search;
  const double count = a.slot().recordCount;
  search.searchFound = false;
  search.searchFailed = false;
  const double start = a.currentRecord;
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

}  // namespace

bool fieldMatches(const std::string& value, const std::string& key, bool exact) {
  if (exact) return value == key;
  return pc::trim(std::string_view(value).substr(0, key.size()), " ") == key;
}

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
  const bool failed = s.search.searchFailed || !a.readRecord(a.handles.archive, found);
  s.search.searchFailed = failed;
  return another && !failed;
}

}  // namespace rastelo
