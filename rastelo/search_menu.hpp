#pragma once

#include "rastelo/layouts.hpp"

namespace rastelo {

struct Session;

// The search menu of an archive (main menu items 5-7), until F10 or an archive without records.
void searchMenu(Session& s, ArchiveId id);

}  // namespace rastelo
