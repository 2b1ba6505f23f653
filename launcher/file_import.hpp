#pragma once
#include <filesystem>
#include <ostream>
#include <string>

namespace launcher {

// Brings a file from outside (a club's own archive, a league kept elsewhere) into the disk folder
// as `name`. A file of that name already there and unlike the new one is first kept as NAME.001
// (the first number free), so nothing is written over without a copy. Says on `out` what it did
// and on `err` what it refused. Returns 0, 1 when the file could not be read or put in place, 2
// for a name DOS refuses.
int importFile(const std::filesystem::path& folder, const std::filesystem::path& source, const std::string& name,
               std::ostream& out, std::ostream& err);

}  // namespace launcher
