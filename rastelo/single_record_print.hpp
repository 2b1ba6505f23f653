#pragma once

namespace rastelo {

struct Session;

// F4 in consultation, "S" after an athlete or official of a society: the current record alone.
void printSingleRecord(Session& session);

}  // namespace rastelo
