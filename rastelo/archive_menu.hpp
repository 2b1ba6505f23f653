#pragma once
#include <functional>
#include <string>
#include <vector>

#include "rastelo/layouts.hpp"

namespace rastelo {

struct Session;
class ScreenPainter;

// A sub-menu of the main menu whose items each work on one archive: the print and sort menus.
struct ArchiveMenu {
  std::vector<std::string> items;
  std::string title;                             // row 3, under it a rule
  std::string prompt;                            // row 5
  std::function<void(ScreenPainter&)> moreText;  // below, if anything
  std::function<ArchiveId(int item)> archiveOf;
  // Runs with the archive open and its descriptors loaded; closing it is left to the menu.
  std::function<void(int item)> work;
};

// Until F10. On Enter the item's archive is opened: without records the notice at row 14 and
// back to the main menu; otherwise the work, the archive closed and the menu drawn again.
void runArchiveMenu(Session& session, const ArchiveMenu& menu);

}  // namespace rastelo
