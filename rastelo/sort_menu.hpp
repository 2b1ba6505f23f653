#pragma once

namespace rastelo {

struct Session;

// Main menu item 11: the kinds of sort, until F10.
void sortMenu(Session& session);

}  // namespace rastelo
