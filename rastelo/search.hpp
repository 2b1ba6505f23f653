#pragma once
#include <string>
#include <string_view>

namespace rastelo {

struct Session;

// What the scans compare and what the last one found; one set for the whole run.
struct SearchState {
  std::string searchKey;  // upper case as typed; may be empty
  int searchField = 2;
  bool exactMatch = false;  // whole value instead of prefix (society codes)
  bool searchFound = false;
  bool searchFailed = false;  // the last scan stopped on a kit error, not at the end
  int listLayout = 1;         // the columns of the selection list, 1 to 4
};

// Prefix: the value's first key-length characters, trimmed, equal the key (an empty key matches
// everything). Exact: the whole value, field width long, equals the key.
bool fieldMatches(std::string_view value, std::string_view key, bool exact);

// Scans the archive open under the archive handle from the current record number up (or down),
// record by record, until the search field matches. Found: true, the record current and read.
// Callers start within 1 to the record count. A kit error ends the scan as not found.
bool searchForward(Session& s);
bool searchBackward(Session& s);
// After a scan that found: whether a further match follows; the found record is current and read
// again either way (searchFailed when a read failed).
bool anotherMatchFollows(Session& s);

}  // namespace rastelo
