#pragma once
#include <string>
#include <string_view>

namespace menu {

struct CatalogueEntry;
struct Session;

inline constexpr std::string_view kBatchFileName = "program.bat";

// program.bat for a program entry: the chosen program, then the disk's start-up batch file again.
std::string programBatch(const CatalogueEntry& entry);
// program.bat for "FINE": only the farewell text.
std::string farewellBatch();

// Shows the loading panel and writes program.bat and menu.ini, asking again while the disk is
// write-protected. True when both are written and the menu is to end (on a screen cleared in the
// waiting colour); false after any other failure, so the caller goes back to the selection screen.
bool loadProgram(Session& session, const CatalogueEntry& entry);
// The same for the last entry: the files for the farewell, on a screen cleared in its colour.
bool sayFarewell(Session& session);

}  // namespace menu
