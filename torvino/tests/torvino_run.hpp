#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "pc/machine/cp437.hpp"
#include "pc/machine/disk.hpp"
#include "pc/testing/headless_run.hpp"
#include "torvino/league/archive_file.hpp"
#include "torvino/torvino.hpp"

// Runs torvino headless; pc::testing::zeroBased reads its screen with torvino's own 0-based rows and
// columns.
namespace torvino_run {

// Opens menu `letter` while ALT is held ("A" Archivio, "V" Visualizza, ...).
inline std::string menu(const std::string& letter) { return " alt-down Alt+" + letter + " alt-up "; }

inline pc::testing::RunResult run(const std::string& keys, const std::filesystem::path& disk = {}, pc::Profile profile = {}) {
  pc::testing::RunOptions options;
  options.keys = keys;
  options.disk = disk;
  options.profile = profile;
  return pc::testing::runHeadless(torvino::run, options);
}

// Writes an archive file into the disk folder.
inline void writeLeague(const std::filesystem::path& disk, const std::string& name, const torvino::LeagueArchive& league,
                        uint16_t colourWord = torvino::colourWordColour) {
  pc::Disk d(disk);
  d.writeFile(name, torvino::encodeArchive(colourWord, league));
}

}  // namespace torvino_run
