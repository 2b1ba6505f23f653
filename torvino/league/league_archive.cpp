/*
 * Holds the operations on the league structures that are stored byte for byte in the archive.
 * Matches are addressed by cell, two to a slot, and teams by numbers from 1, with lookups that
 * tolerate counts and numbers out of range.
 */
#include "torvino/league/league_archive.hpp"

#include <algorithm>
#include <cstring>

namespace torvino {

std::string_view TeamRecord::nameText() const {
  std::string_view all(name, teamNameLength);
  return all.substr(0, std::min(all.find('\0'), all.size()));
}

// A long text is cut and a short one padded with blanks, which nameText then returns as part of
// the name.
void TeamRecord::setName(std::string_view text) {
  std::memset(name, ' ', teamNameLength);
  std::memcpy(name, text.data(), std::min(text.size(), static_cast<size_t>(teamNameLength)));
  nameEnd = 0;
}

void TeamRecord::clearCounters() {
  auto* bytes = reinterpret_cast<uint8_t*>(this);
  // Clears everything from nameEnd to the end of the record, so the name survives only because it
  // lies before nameEnd.
  std::memset(bytes + offsetof(TeamRecord, nameEnd), 0, sizeof(TeamRecord) - offsetof(TeamRecord, nameEnd));
}

char MatchRecord::resultSign() const {
  if (homeGoals == 0) return ' ';
  if (awayGoals < homeGoals) return '1';
  if (homeGoals < awayGoals) return '2';
  return 'X';
}

// Cell 5 is the away side of slot 2; at() throws for a cell past the last slot.
uint8_t Matchday::cellTeam(int cell) const {
  const MatchRecord& slot = slots.at(static_cast<size_t>(cell / 2));
  return cell % 2 == 0 ? slot.homeTeam : slot.awayTeam;
}

uint8_t Matchday::cellGoals(int cell) const {
  const MatchRecord& slot = slots.at(static_cast<size_t>(cell / 2));
  return cell % 2 == 0 ? slot.homeGoals : slot.awayGoals;
}

uint8_t& Matchday::cellGoals(int cell) {
  MatchRecord& slot = slots.at(static_cast<size_t>(cell / 2));
  return cell % 2 == 0 ? slot.homeGoals : slot.awayGoals;
}

// Limits a count read from a file to the size of the teams array.
int LeagueArchive::teamsInUse() const { return std::min<int>(teamCount, maxTeams); }

const TeamRecord* LeagueArchive::teamNumber(int t) const {
  if (t < 1 || t > maxTeams) return nullptr;
  return &teams[static_cast<size_t>(t - 1)];
}

TeamRecord* LeagueArchive::teamNumber(int t) {
  return const_cast<TeamRecord*>(static_cast<const LeagueArchive&>(*this).teamNumber(t));
}

LeagueArchive zeroLeague() {
  LeagueArchive league;
  // Clears any padding as well, so no stray memory reaches the saved file.
  std::memset(&league, 0, sizeof league);
  return league;
}

LeagueArchive newLeague() {
  LeagueArchive league = zeroLeague();
  league.teamCount = 0;
  std::fill(std::begin(league.reserved), std::end(league.reserved), uint8_t{1});
  for (TeamRecord& team : league.teams) {
    team.setName("");
    team.clearCounters();
  }
  league.standingsPage = 0;
  league.standingsUpTo = 0;
  league.currentMatchday = 1;
  return league;
}

}  // namespace torvino
