#pragma once

namespace rastelo {

struct Session;

// After a corrected society is saved: its name into every athlete and official with its code.
// False on a kit error (on row 25); the records not reached keep the old name.
bool updateCascade(Session& s);

}  // namespace rastelo
