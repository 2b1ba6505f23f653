#pragma once

namespace rastelo {

struct Session;

// Removes the record from the open archive: the records after it move up one place in their
// order. The archive is rewritten into a scratch file that then takes its place, so an
// interruption leaves it whole, with or without the record. The archive handle is closed on
// success. False on a kit error, which is on row 25; the archive is then as it was.
bool deleteRecord(Session& s, double recordNumber);

}  // namespace rastelo
