#pragma once

namespace rastelo {

struct Session;

// The program's name in block letters, until a key or eight seconds.
void showTitle(Session& session);

}  // namespace rastelo
