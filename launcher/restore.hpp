#pragma once
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace launcher {

// `quintara restore`: copies the named shipped files (all of them when none is named) back into
// the disk folder, never over a file that is there unless `force`. Says on `out` what it copied
// and on `err` what it refused. Returns the exit status: 0, 1 when a named file was kept or a copy
// failed, 2 when a name is no file the disk ships.
int restoreShipped(const std::filesystem::path& folder, const std::filesystem::path& shipped,
                   const std::vector<std::string>& names, bool force, std::ostream& out, std::ostream& err);

}  // namespace launcher
