#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/machine/disk.hpp"
#include "torvino/league/league_archive.hpp"

// The archive file: the colour word (16 bits, little-endian) and then the league block.
namespace torvino {

inline constexpr size_t archiveFileSize = 2 + leagueBlockSize;  // 4502

inline constexpr uint16_t colourWordColour = 1;
inline constexpr uint16_t colourWordMonochrome = 2;  // any value but 1 means monochrome on reading

struct ArchiveContents {
  uint16_t colourWord = colourWordColour;
  LeagueArchive league = zeroLeague();
};

// The 4502 bytes of a file.
std::string encodeArchive(uint16_t colourWord, const LeagueArchive& league);
// The contents of a file's bytes: a short file gives what it has (a missing colour byte and the
// rest of the block are zero); bytes past 4502 are ignored.
ArchiveContents decodeArchive(std::string_view bytes);

struct LoadResult {
  pc::DosError error = pc::DosError::None;  // None: contents valid
  ArchiveContents contents;
};
// Reads the first 4502 bytes of the file (a longer file is not read further).
LoadResult loadArchive(pc::Disk& disk, std::string_view fileName);
// Replaces the file whole: a new file is written and renamed over the old one, so a failed save
// leaves the old archive as it was.
pc::DosError saveArchive(pc::Disk& disk, std::string_view fileName, uint16_t colourWord, const LeagueArchive& league);

// The file name taken from a typed name: the text up to, not including, its first blank after the
// first character ("Serie A" gives "Serie", "  abc" gives " ").
std::string archiveFileName(std::string_view typed);

}  // namespace torvino
