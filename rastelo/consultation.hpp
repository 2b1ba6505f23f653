#pragma once

#include "rastelo/layouts.hpp"

namespace rastelo {

struct Session;

// The search menu of an archive (main menu items 5-7), until F10 or an archive without records.
void searchMenu(Session& s, ArchiveId id);

// The record on its form with the consultation's key-help line.
void showConsultedRecord(Session& s);

// The consultation loop on the current record of the open archive, until F10 or a deletion.
void consultRecord(Session& s);

// Removes the record from the open archive: the records after it move up one place in their
// order. The archive is rewritten into a scratch file that then takes its place, so an
// interruption leaves it whole, with or without the record. The archive handle is closed on
// success. False on a kit error, which is on row 25; the archive is then as it was.
bool deleteRecord(Session& s, double recordNumber);

// After a corrected society is saved: its name into every athlete and official with its code.
// False on a kit error (on row 25); the records not reached keep the old name.
bool updateCascade(Session& s);

}  // namespace rastelo
