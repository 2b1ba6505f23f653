/*
 * Turns a league into the bytes of its archive file and back, and moves them to and from a disk.
 * Saving encodes the colour word and league block into one string and hands it over whole; loading
 * reads into a buffer and decodes only the bytes that arrived.
 */
#include "torvino/league/archive_file.hpp"

#include <algorithm>
#include <array>
#include <cstring>

namespace torvino {

std::string encodeArchive(uint16_t colourWord, const LeagueArchive& league) {
  std::string bytes(archiveFileSize, '\0');
  bytes[0] = static_cast<char>(colourWord & 0xFF);
  bytes[1] = static_cast<char>(colourWord >> 8);
  std::memcpy(bytes.data() + 2, &league, leagueBlockSize);
  return bytes;
}

ArchiveContents decodeArchive(std::string_view bytes) {
  // The cut keeps the copy below inside the league block. A file of 102 bytes fills the block's
  // first 100 bytes and the rest stays zero.
  bytes = bytes.substr(0, std::min(bytes.size(), archiveFileSize));
  ArchiveContents contents;
  uint8_t low = bytes.size() > 0 ? static_cast<uint8_t>(bytes[0]) : 0;
  uint8_t high = bytes.size() > 1 ? static_cast<uint8_t>(bytes[1]) : 0;
  contents.colourWord = static_cast<uint16_t>(low | (high << 8));
  if (bytes.size() > 2) std::memcpy(&contents.league, bytes.data() + 2, bytes.size() - 2);
  return contents;
}

LoadResult loadArchive(pc::Disk& disk, std::string_view fileName) {
  LoadResult result;
  auto opened = disk.open(fileName, pc::Disk::Mode::Read);
  if (opened.error != pc::DosError::None) {
    result.error = opened.error;
    return result;
  }
  std::array<uint8_t, archiveFileSize> buffer{};
  auto count = opened.file.read(0, buffer);
  // Closed before the count is tested, so a failed read closes the file too.
  opened.file.close();
  if (!count) {
    result.error = pc::DosError::ReadFault;
    return result;
  }
  result.contents = decodeArchive(std::string_view(reinterpret_cast<const char*>(buffer.data()), *count));
  return result;
}

pc::DosError saveArchive(pc::Disk& disk, std::string_view fileName, uint16_t colourWord, const LeagueArchive& league) {
  return disk.writeFile(fileName, encodeArchive(colourWord, league));
}

std::string archiveFileName(std::string_view typed) {
  if (typed.empty()) return {};
  // With no blank found, npos makes substr take the whole name.
  size_t blank = typed.find(' ', 1);
  return std::string(typed.substr(0, blank));
}

}  // namespace torvino
