#pragma once
#include <string>
#include <vector>

#include "torvino/league/league_archive.hpp"

// Small leagues built in the tests.
namespace league_fixtures {

// A new league whose first teams carry these names.
inline torvino::LeagueArchive leagueOf(const std::vector<std::string>& names) {
  torvino::LeagueArchive league = torvino::newLeague();
  league.teamCount = static_cast<uint8_t>(names.size());
  for (size_t i = 0; i < names.size(); ++i) league.teams[i].setName(names[i]);
  return league;
}

// A played match stored as the program stores it (goals + 1).
inline void play(torvino::LeagueArchive& league, int matchday, int slot, int home, int away, int homeGoals, int awayGoals) {
  league.matchday(matchday).slots[static_cast<size_t>(slot)] = {static_cast<uint8_t>(home), static_cast<uint8_t>(away),
                                                                static_cast<uint8_t>(homeGoals + 1),
                                                                static_cast<uint8_t>(awayGoals + 1)};
}

}  // namespace league_fixtures
