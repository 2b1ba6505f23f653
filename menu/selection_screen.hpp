#pragma once

namespace menu {

struct MenuSession;

// Draws the whole selection screen in the session's colour set: frame, instructions, issue banner,
// catalogue with entry 0 highlighted, magazine banner and the next advertisement page.
void drawSelectionScreen(MenuSession& session);
// Draws the selection screen and runs its key loop until RETURN; returns the chosen entry.
int chooseEntry(MenuSession& session);

}  // namespace menu
