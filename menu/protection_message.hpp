#pragma once

namespace menu {

struct Session;

// Asks for the disk's write protection to be taken off, waits for a key, then blanks the message
// inside its box.
void showProtectionMessage(Session& session);

}  // namespace menu
