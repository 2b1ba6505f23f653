#pragma once
#include "torvino/colour_sets.hpp"

namespace torvino {

struct Session;

// Takes every role from the set's table and ticks it in "Colore"; the caller redraws.
void useColours(Session& session, ColourSet set);
// "Colore": the set taken, rows 1-24 cleared, the bar redrawn.
void switchColours(Session& session, ColourSet set);

}  // namespace torvino
