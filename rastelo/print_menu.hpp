#pragma once

namespace rastelo {

struct Session;

// The print run of the print menu on the open archive: every record, or those whose society's
// name starts with a name typed in.
void printList(Session& session, bool bySociety);
// Main menu item 9.
void printMenu(Session& session);

}  // namespace rastelo
