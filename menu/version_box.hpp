#pragma once

namespace menu {

struct Session;

// The version box over the selection screen; waits for one key. The caller redraws the screen.
void showVersionBox(Session& session);

}  // namespace menu
