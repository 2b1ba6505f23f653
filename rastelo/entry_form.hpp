#pragma once

namespace rastelo {

struct Session;

// The entry form of the current archive, open with its descriptors loaded, until F10. A new
// record form saves any number of records in a row; a correction rewrites the current record.
void entryForm(Session& s, bool newRecord);

// The form screen with the current record's values, without its key-help line.
void drawForm(Session& s);

}  // namespace rastelo
