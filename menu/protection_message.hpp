#pragma once

namespace menu {

struct MenuSession;

// Asks for the disk's write protection to be taken off, waits for a key, then blanks the message
// inside its box.
void showProtectionMessage(MenuSession& session);

}  // namespace menu
