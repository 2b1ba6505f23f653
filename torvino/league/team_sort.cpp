/*
 * Sorts the 38 name fields alphabetically, closes the gap left by blank names and sets teamCount.
 * Counters stay in their slots while names move, so counters filled before the sort would end up
 * beside other names.
 */
#include "torvino/league/team_sort.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace torvino {
namespace {

unsigned char folded(char c) {
  // Without the unsigned type, bytes above 127 would compare as negative where char is signed, and
  // sort before the blank.
  auto u = static_cast<unsigned char>(c);
  return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

std::string_view nameBytes(const TeamRecord& team) { return std::string_view(team.name, teamNameLength); }

void swapNames(TeamRecord& a, TeamRecord& b) {
  char held[teamNameLength];
  std::memcpy(held, a.name, teamNameLength);
  std::memcpy(a.name, b.name, teamNameLength);
  std::memcpy(b.name, held, teamNameLength);
}

}  // namespace

int compareTeamNames(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (folded(a[i]) != folded(b[i])) return folded(a[i]) < folded(b[i]) ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool blankTeamName(std::string_view name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c == ' ' || c == '\0'; });
}

void sortTeamNames(LeagueArchive& league) {
  auto& teams = league.teams;
  for (int i = 0; i < maxTeams; ++i)
    for (int j = i + 1; j < maxTeams; ++j)
      if (compareTeamNames(nameBytes(teams[i]), nameBytes(teams[j])) > 0) swapNames(teams[i], teams[j]);

  // Blank names now stand first, so the length of the leading run is their number.
  int blanks = 0;
  while (blanks < maxTeams && blankTeamName(nameBytes(teams[blanks]))) ++blanks;
  // With 18 blanks, teams[18] moves to teams[0] and so on, slots 20 to 37 are blanked, and
  // teamCount becomes 20. Reading ahead of the write position makes the move in place work.
  for (int i = 0; i < maxTeams - blanks; ++i) std::memcpy(teams[i].name, teams[i + blanks].name, teamNameLength);
  for (int i = maxTeams - blanks; i < maxTeams; ++i) teams[i].setName("");
  league.teamCount = static_cast<uint8_t>(maxTeams - blanks);
}

}  // namespace torvino
