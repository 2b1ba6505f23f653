#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "torvino/league/league_archive.hpp"

// The league table: counters rebuilt from the results, and the order the table is shown and
// printed in.
namespace torvino {

inline constexpr int standingsPageSize = 18;

// 0-based positions in the team table, best first; only the first teamsInUse() entries are real.
using StandingsOrder = std::array<uint8_t, maxTeams>;

// The last matchday the table counts: 38, or currentMatchday (at most 38) when standingsUpTo is set.
int lastCountedMatchday(const LeagueArchive& league);

// Clears the counters of all 38 team records and counts every played match of matchdays 1 to
// lastCountedMatchday(): a win 2 points, a draw 1; English average home win 0, home draw -1, home
// defeat -2, away win +1, away draw 0, away defeat -1. Counters are bytes and wrap. A match naming
// a team number beyond the table (a damaged file) is not counted.
void computeStandings(LeagueArchive& league);

// Two exchange passes over the 38 slots: by points, then by English average among equal points
// within the first teamCount positions (so spare slots stay behind every real team). Teams equal
// on both keys keep whatever order the passes leave them in; goals play no part.
StandingsOrder sortStandings(const LeagueArchive& league);

// Paging of the table view: PgUp from page 0 wraps to the last page, (teamCount - 1) / 18; PgDn
// past the last page wraps to 0.
int lastStandingsPage(const LeagueArchive& league);
uint8_t standingsPageUp(const LeagueArchive& league);
uint8_t standingsPageDown(const LeagueArchive& league);

// A matchday number as the table's mode text writes it: two digits, or one digit and a blank.
std::string twoCharMatchday(int matchday);

}  // namespace torvino
