#pragma once
#include <array>
#include <string>
#include <vector>

#include "rastelo/archive_files.hpp"

namespace rastelo {

struct Session;
class PrintRun;

// The lines of the record block of a record of the archive: its values as held in memory.
std::vector<std::string> recordBlock(ArchiveId archive, const std::array<std::string, ArchiveSlot::kMaxFields + 1>& values);
// The current record of the current archive.
bool printRecordBlock(Session& session, PrintRun& run);
// A line of 78 "=" and a form feed with no line end.
bool sheetEnd(PrintRun& run);

}  // namespace rastelo
