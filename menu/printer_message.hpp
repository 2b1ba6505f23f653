#pragma once

namespace menu {

struct MenuSession;

// Says over the subscription screen that the printer is not ready, in a warning box, and waits
// for a key; the selection screen drawn next takes the box away.
void showPrinterNotReady(MenuSession& session);

}  // namespace menu
