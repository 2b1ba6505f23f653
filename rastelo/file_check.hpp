#pragma once

namespace rastelo {

struct Session;

// The first step of the program's life. False when a file is missing or wrong; the warning has
// been shown and answered.
bool checkFiles(Session& session);

}  // namespace rastelo
