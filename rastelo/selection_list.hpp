#pragma once

namespace rastelo {

struct Session;

// The eight-line list of the matches from the current record (which must match) on. True with
// the chosen record current and read; false when the user left with F10 (no choice).
bool selectionList(Session& s);

}  // namespace rastelo
