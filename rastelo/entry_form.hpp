#pragma once
#include <string>
#include <string_view>

namespace rastelo {

struct Session;

// The entry form of the current archive, open with its descriptors loaded, until F10. A new
// record form saves any number of records in a row; a correction rewrites the current record.
void entryForm(Session& s, bool newRecord);

// The form screen with the current record's values, without its key-help line.
void drawForm(Session& s);

// Writes the current field values as a record: appended when new (the form is then empty
// again), else over the current record. False on a kit error, which is on row 25.
bool saveRecord(Session& s, bool newRecord);

// Day, month and year of two digits each with "/", "-" or "." between them.
bool checkDate(std::string_view text);

// A typed or held date ("DD-MM-YY", any of the separators) as the file stores it: "YYYYMMDD".
// Two-digit years up to this year's are this century, the ones above the last.
std::string storedDate(std::string_view date, int thisYear);

}  // namespace rastelo
