/*
 * Rebuilds the team counters from the match results, ranks the teams and works out the paging of
 * the table. The counters are derived data: computeStandings() must run after results change,
 * because sortStandings() reads only the stored points and averages.
 */
#include "torvino/league/standings.hpp"

#include <algorithm>
#include <utility>

namespace torvino {

int lastCountedMatchday(const LeagueArchive& league) {
  if (league.standingsUpTo == 0) return matchdayCount;
  // The bound keeps matchday() within its array. A current matchday of 0 counts no matches at all.
  return std::min<int>(league.currentMatchday, matchdayCount);
}

void computeStandings(LeagueArchive& league) {
  for (TeamRecord& team : league.teams) team.clearCounters();
  const int last = lastCountedMatchday(league);
  for (int m = 1; m <= last; ++m) {
    for (const MatchRecord& match : league.matchday(m).slots) {
      if (!match.played()) continue;
      TeamRecord* home = league.teamNumber(match.homeTeam);
      TeamRecord* away = league.teamNumber(match.awayTeam);
      if (home == nullptr || away == nullptr) continue;
      // Goals are stored plus one. Bytes 3 and 2 mean 2-1: the home side gains 2 points, the away
      // side loses 1 from its average.
      const int h = match.homeGoals - 1;
      const int a = match.awayGoals - 1;
      if (h > a) {
        ++home->homeWins;
        ++away->awayLosses;
        home->points += 2;
        --away->englishAverage;
      } else if (h < a) {
        ++home->homeLosses;
        ++away->awayWins;
        away->points += 2;
        home->englishAverage -= 2;
        ++away->englishAverage;
      } else {
        ++home->homeDraws;
        ++away->awayDraws;
        ++home->points;
        ++away->points;
        --home->englishAverage;
      }
      home->goalsFor += h;
      away->goalsAgainst += h;
      away->goalsFor += a;
      home->goalsAgainst += a;
    }
  }
}

StandingsOrder sortStandings(const LeagueArchive& league) {
  StandingsOrder order;
  for (int i = 0; i < maxTeams; ++i) order[i] = static_cast<uint8_t>(i);
  // Both lambdas read through order, so they see the swaps already made.
  auto points = [&](int p) { return league.teams[order[p]].points; };
  auto average = [&](int p) { return league.teams[order[p]].englishAverage; };
  for (int p = 0; p < maxTeams; ++p)
    for (int q = p + 1; q < maxTeams; ++q)
      if (points(q) > points(p)) std::swap(order[p], order[q]);
  // Only teams level on points are swapped, so the order by points survives this pass. As p is
  // below q, the test on q bounds both positions.
  for (int p = 0; p < maxTeams; ++p)
    for (int q = p + 1; q < maxTeams; ++q)
      if (points(q) == points(p) && average(q) > average(p) && q < league.teamCount) std::swap(order[p], order[q]);
  return order;
}

int lastStandingsPage(const LeagueArchive& league) {
  // 18 teams give page 0, 19 give page 1 and 38 give page 2.
  return league.teamCount == 0 ? 0 : (league.teamCount - 1) / standingsPageSize;
}

uint8_t standingsPageUp(const LeagueArchive& league) {
  if (league.standingsPage == 0) return static_cast<uint8_t>(lastStandingsPage(league));
  return static_cast<uint8_t>(league.standingsPage - 1);
}

uint8_t standingsPageDown(const LeagueArchive& league) {
  // A stored page already beyond the last also goes to 0.
  if (league.standingsPage + 1 > lastStandingsPage(league)) return 0;
  return static_cast<uint8_t>(league.standingsPage + 1);
}

std::string twoCharMatchday(int matchday) {
  std::string text = std::to_string(matchday);
  if (text.size() < 2) text += ' ';
  return text;
}

}  // namespace torvino
