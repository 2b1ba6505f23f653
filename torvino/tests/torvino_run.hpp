#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "pc/cp437.hpp"
#include "pc/disk.hpp"
#include "pc/testing/headless_run.hpp"
#include "torvino/league/archive_file.hpp"
#include "torvino/torvino.hpp"

// Runs torvino headless and reads its screen with torvino's own 0-based rows and columns.
namespace torvino_run {

// Opens menu `letter` while ALT is held ("A" Archivio, "V" Visualizza, ...).
inline std::string menu(const std::string& letter) { return " alt-down Alt+" + letter + " alt-up "; }

inline pc::testing::RunResult run(const std::string& keys, const std::filesystem::path& disk = {},
                                  pc::Profile profile = {}) {
  pc::testing::RunOptions options;
  options.keys = keys;
  options.disk = disk;
  options.profile = profile;
  return pc::testing::runHeadless(torvino::run, options);
}

// Row r (0-24) as UTF-8.
inline std::string row(const pc::testing::RunResult& r, int rowIndex) { return r.row(rowIndex + 1); }
// The part of row r from column c (0-79), n characters (UTF-8 is fine for plain text).
inline std::string text(const pc::testing::RunResult& r, int rowIndex, int col, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += static_cast<char>(r.at(rowIndex + 1, col + i + 1).ch);
  return out;
}
// The same as UTF-8, for box characters.
inline std::string utf8(const pc::testing::RunResult& r, int rowIndex, int col, int n) {
  return pc::cp437ToUtf8(text(r, rowIndex, col, n));
}
inline uint8_t attr(const pc::testing::RunResult& r, int rowIndex, int col) { return r.at(rowIndex + 1, col + 1).attr; }

// Writes an archive file into the disk folder.
inline void writeLeague(const std::filesystem::path& disk, const std::string& name, const torvino::LeagueArchive& league,
                        uint16_t colourWord = torvino::colourWordColour) {
  pc::Disk d(disk);
  d.writeFile(name, torvino::encodeArchive(colourWord, league));
}

}  // namespace torvino_run
