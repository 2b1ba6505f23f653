#pragma once

namespace rastelo {

struct Session;

enum class SocietyStep {
  Chosen,     // the record carries its society's code (and name)
  NotChosen,  // no society was chosen: nothing may be saved
  Failed,     // a kit error or a refusal is on the screen: nothing may be saved
};

// Before a record of the current archive is saved: a new society takes the next code of the
// counter file; an athlete or official is linked to the society its name starts.
SocietyStep societyStep(Session& s, bool newRecord);

}  // namespace rastelo
