#pragma once
#include <memory>
#include <string>

#include "torvino/league/league_archive.hpp"
#include "torvino/ui/toolkit.hpp"

namespace torvino {

inline constexpr int archiveNameLength = 64;

// One run of the program: the toolkit and the league in memory.
struct Session {
  explicit Session(pc::Machine& machine) : ui(machine), archiveName(archiveNameLength, ' ') {}

  bool archiveOpen() const { return league != nullptr; }

  ui::Ui ui;
  std::unique_ptr<LeagueArchive> league;  // the block, while a league is open
  std::string archiveName;                // blank-padded to 64 until a league is named
  bool modified = false;                  // results changed since the last save
  bool viewOnScreen = false;              // a matchday or table view was left on screen
};

}  // namespace torvino
