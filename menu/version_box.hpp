#pragma once

namespace menu {

struct MenuSession;

// The version box over the selection screen; waits for one key. The caller redraws the screen.
void showVersionBox(MenuSession& session);

}  // namespace menu
