#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace pc {
class Disk;
}

namespace pastuga {

// The ten best scores, entry 1 (index 0) the lowest, entry 10 the best. Names are capital letters
// and blanks, at most ten.
struct Records {
  std::array<std::string, 10> recordNames;
  std::array<float, 10> recordScores{};
};

inline constexpr std::string_view kRecordFile = "pastuga.rec";

// The table as read, or the one-line report (Italian, UTF-8) of why it cannot be: missing,
// unreadable or shorter than twenty lines.
struct RecordsRead {
  std::optional<Records> records;
  std::string problem;
};
RecordsRead readRecords(const pc::Disk& disk);

// The file's twenty CR LF lines, entry 1 first.
std::string recordFileText(const Records& records);
// Written as a new file put over the old one; "" or the report of the failure.
std::string writeRecords(pc::Disk& disk, const Records& records);

// Whether a score enters the table: strictly above the lowest.
bool entersTable(const Records& records, float score);
// The new entry takes the lowest one's place and the table is sorted again, ascending; a score
// equal to one already there lands below it.
void enterScore(Records& records, float score, std::string name);

}  // namespace pastuga
