#pragma once

namespace menu {

struct Session;

// Draws the whole selection screen in the session's colour set: frame, instructions, issue banner,
// catalogue with entry 0 highlighted, magazine banner and the next advertisement page.
void drawSelectionScreen(Session& session);
// Draws the selection screen and runs its key loop until RETURN; returns the chosen entry.
int chooseEntry(Session& session);

}  // namespace menu
