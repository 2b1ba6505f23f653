#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pc/testing/headless_run.hpp"
#include "rastelo/layouts.hpp"
#include "rastelo/session.hpp"

namespace rastelo::testing {

// A disk with the archives and the counter as they ship.
std::filesystem::path shippedDisk();
// Replaces one archive with one of the given layout (made by the kit), holding the records.
void writeArchive(const std::filesystem::path& disk, const ArchiveLayout& layout, const std::vector<std::string>& records = {});
// A record as the kit stores it: the deletion flag, then each value blank-padded to its field.
std::string recordImage(const ArchiveLayout& layout, const std::vector<std::string>& values);
// The record images of a dBASE III file, from its header's lengths.
std::vector<std::string> recordsOf(const std::string& fileBytes);

// Appends records to an archive of the disk: one text per field from CODICE on (dates as the
// file stores them), each blank-padded to its width; missing fields are blank.
void addRecords(const std::filesystem::path& disk, ArchiveId id, const std::vector<std::vector<std::string>>& records);

// An archive as Debian's python3-dbfread reads it: "count N" and one line per record with its
// fields joined by "|". Tests skip first when dbfread is missing (pc/testing/outside_tool.hpp).
std::string dbfread(const std::filesystem::path& file);

// Runs the program on the disk with the key script.
pc::testing::RunResult runRastelo(const std::filesystem::path& disk, const std::string& keys, double idleLimit = 2.0,
                                  double startTime = 10 * 3600.0);
// The same on a machine of the profile (a printer not ready, a full disk, ...).
pc::testing::RunResult runRastelo(const std::filesystem::path& disk, const std::string& keys, const pc::Profile& profile);

// Runs `work` on a session over the disk, in colour, with the keys (one Enter by default), and
// gives back the screen.
pc::testing::RunResult withSession(const std::filesystem::path& disk, const std::function<void(Session&)>& work,
                                   const std::string& keys = "Enter");

// Key script from the start to the main menu in colour (the title is passed with a key).
inline const std::string kToMainMenu = "\"c\" Enter ";

// The screen shows `expected` (UTF-8) at the row and column.
void expectText(const pc::testing::RunResult& r, int row, int column, const std::string& expected);
// The menu item shown selected (normal colours on the panel), 0 when none.
int selectedItem(const pc::testing::RunResult& r);

}  // namespace rastelo::testing
