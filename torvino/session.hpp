#pragma once
#include <memory>
#include <string>

#include "torvino/colour_sets.hpp"
#include "torvino/league/league_archive.hpp"
#include "torvino/menus.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino {

inline constexpr int archiveNameLength = 64;

// One run of the program: the toolkit with torvino's menus and colours, and the league in memory.
struct Session {
  explicit Session(pc::Machine& machine)
      : ui(machine, torvinoMenus(), paletteOf(ColourSet::Colour)), archiveName(archiveNameLength, ' ') {}

  bool archiveOpen() const { return league != nullptr; }
  uint16_t colourWord() const { return colourWordOf(colourSet); }

  ui::Ui ui;
  ColourSet colourSet = ColourSet::Colour;
  ScreenColours colours = screenColoursOf(ColourSet::Colour);
  std::unique_ptr<LeagueArchive> league;  // the block, while a league is open
  std::string archiveName;                // blank-padded to 64 until a league is named
  bool modified = false;                  // results changed since the last save
  bool viewOnScreen = false;              // a matchday or table view was left on screen
};

}  // namespace torvino
