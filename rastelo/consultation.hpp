#pragma once

namespace rastelo {

struct Session;

// The record on its form with the consultation's key-help line.
void showConsultedRecord(Session& s);

// The consultation loop on the current record of the open archive, until F10 or a deletion.
void consultRecord(Session& s);

}  // namespace rastelo
