#pragma once

namespace rastelo {

struct Session;

// The main menu and what its items open, until the user leaves the program.
void runMainMenu(Session& session);

}  // namespace rastelo
