#pragma once

namespace menu {

struct Session;

// Says over the subscription screen that the printer is not ready, in a warning box, and waits
// for a key; the selection screen drawn next takes the box away.
void showPrinterNotReady(Session& session);

}  // namespace menu
