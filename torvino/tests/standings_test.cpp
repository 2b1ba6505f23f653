/*
 * Builds small leagues in memory, runs the standings code on them and checks counters, order and
 * paging against values worked out by hand. computeStandings turns the matchday slots into
 * counters on the team records, and sortStandings then reads the points and averages left there,
 * so real results need the two calls in that order. Slots number teams from 1, with 0 for an empty
 * side, while the team table and the resulting order count from 0. A slot stores goals plus one,
 * which leaves 0 free to mean that no result was entered.
 */
#include <gtest/gtest.h>

#include <vector>

#include "league_fixtures.hpp"
#include "torvino/league/standings.hpp"

namespace {

using league_fixtures::leagueOf;
using league_fixtures::play;
using torvino::LeagueArchive;

// One team's counters in a form that a single comparison can cover. The field order must match the
// braces in countersOf and in the expected values below.
struct Counters {
  int hw, hd, hl, aw, ad, al, gf, ga, pts, avg;
  bool operator==(const Counters&) const = default;
};
Counters countersOf(const torvino::TeamRecord& t) {
  return {t.homeWins,   t.homeDraws, t.homeLosses,   t.awayWins, t.awayDraws,
          t.awayLosses, t.goalsFor,  t.goalsAgainst, t.points,   t.englishAverage};
}
// gtest prints both sides of a failed comparison through this operator, which it finds because it
// stands in the same namespace as Counters.
std::ostream& operator<<(std::ostream& os, const Counters& c) {
  return os << c.hw << ' ' << c.hd << ' ' << c.hl << ' ' << c.aw << ' ' << c.ad << ' ' << c.al << " gf " << c.gf << " ga " << c.ga
            << " pts " << c.pts << " avg " << c.avg;
}

TEST(Standings, CountsEveryPlayedMatchAndOnlyThose) {
  LeagueArchive league = leagueOf({"Alba", "Borgo", "Colle", "Dora"});
  play(league, 1, 0, 1, 2, 3, 1);  // home win
  play(league, 1, 1, 3, 4, 0, 2);  // home defeat
  play(league, 2, 0, 2, 3, 1, 1);  // draw
  play(league, 2, 5, 4, 1, 0, 0);  // goalless draw, in a later slot
  // Not played: a result missing on one side, an empty away side, an empty home side.
  league.matchday(3).slots[0] = {1, 3, 5, 0};
  league.matchday(3).slots[1] = {2, 0, 2, 2};
  league.matchday(3).slots[2] = {0, 4, 2, 2};
  // Stale counters from an earlier computation are cleared first, spare slots included.
  league.teams[0].points = 77;
  league.teams[30].goalsFor = 9;

  torvino::computeStandings(league);
  // Alba has a home win and an away draw: 2 + 1 points, average 0 + 0. Borgo's home draw and away
  // defeat give 1 point and -1 - 1 = -2.
  EXPECT_EQ(countersOf(league.teams[0]), (Counters{1, 0, 0, 0, 1, 0, 3, 1, 3, 0}));
  EXPECT_EQ(countersOf(league.teams[1]), (Counters{0, 1, 0, 0, 0, 1, 2, 4, 1, -2}));
  EXPECT_EQ(countersOf(league.teams[2]), (Counters{0, 0, 1, 0, 1, 0, 1, 3, 1, -2}));
  EXPECT_EQ(countersOf(league.teams[3]), (Counters{0, 1, 0, 1, 0, 0, 2, 0, 3, 0}));
  EXPECT_EQ(countersOf(league.teams[30]), (Counters{}));
  EXPECT_EQ(league.teams[0].nameText(), "Alba              ");
}

TEST(Standings, PartialTableCountsUpToTheCurrentMatchday) {
  LeagueArchive league = leagueOf({"Alba", "Borgo"});
  // Alba wins at home on each of these matchdays, so her home wins equal the number of matchdays
  // that were counted.
  for (int m : {1, 7, 8, 38}) play(league, m, 0, 1, 2, 1, 0);
  struct Case {
    int upTo, current, homeWins;
  };
  // With the flag at 0 the current matchday has no effect. With it set the limit is inclusive: 6
  // reaches only matchday 1, 7 reaches matchdays 1 and 7.
  for (const Case& c : std::vector<Case>{{0, 1, 4},
                                         {0, 5, 4},
                                         {1, 1, 1},
                                         {1, 6, 1},
                                         {1, 7, 2},
                                         {1, 37, 3},
                                         {1, 38, 4},
                                         {1, 0, 0},     // damaged: counts nothing
                                         {1, 200, 4},   // damaged: no further than 38
                                         {5, 8, 3}}) {  // any non-zero flag means "up to"
    league.standingsUpTo = static_cast<uint8_t>(c.upTo);
    league.currentMatchday = static_cast<uint8_t>(c.current);
    // One league serves all the cases, which works because the counters start from zero on each
    // call; added up, the second case would show 8 home wins.
    torvino::computeStandings(league);
    EXPECT_EQ(league.teams[0].homeWins, c.homeWins) << c.upTo << " " << c.current;
    EXPECT_EQ(league.teams[1].awayLosses, c.homeWins) << c.upTo << " " << c.current;
  }
}

TEST(Standings, GoalCountsWrapPastTwoHundredFiftyFive) {
  LeagueArchive league = leagueOf({"Alba", "Borgo"});
  for (int m = 1; m <= 3; ++m) play(league, m, 0, 1, 2, 99, 98);
  torvino::computeStandings(league);
  // Goals are kept in one byte: 3 x 99 = 297 leaves 41 and 3 x 98 = 294 leaves 38. The outcome of
  // a match is not affected, hence the full 6 points.
  EXPECT_EQ(league.teams[0].goalsFor, 297 % 256);
  EXPECT_EQ(league.teams[0].goalsAgainst, 294 % 256);
  EXPECT_EQ(league.teams[1].goalsFor, 294 % 256);
  EXPECT_EQ(league.teams[1].goalsAgainst, 297 % 256);
  EXPECT_EQ(league.teams[0].points, 6);
}

TEST(Standings, MatchesNamingTeamsBeyondTheTableAreNotCounted) {
  LeagueArchive league = leagueOf({"Alba", "Borgo"});
  // Both slots hold a complete 2-0 result, but one side's number lies above 38. The valid opponent
  // gets no credit either.
  league.matchday(1).slots[0] = {1, 39, 3, 1};
  league.matchday(1).slots[1] = {255, 2, 3, 1};
  torvino::computeStandings(league);
  EXPECT_EQ(countersOf(league.teams[0]), (Counters{}));
  EXPECT_EQ(countersOf(league.teams[1]), (Counters{}));
}

TEST(Standings, SortReproducesTheTwoExchangePasses) {
  struct Case {
    const char* what;
    int teamCount;
    std::vector<int> points, averages;
    std::vector<int> order;  // leading positions of the result
  };
  // The first pass orders by points, the second by average among equal points. With points 1, 1, 2
  // the last team changes places with the first, giving 2, 1, 0, where a stable sort would give 2,
  // 0, 1.
  const std::vector<Case> cases = {
      {"no results: team-table order", 4, {}, {}, {0, 1, 2, 3, 4, 5}},
      {"by points", 4, {1, 3, 0, 2}, {}, {1, 3, 0, 2}},
      // The passes are not stable: teams equal on both keys may leave team-table order.
      {"equal points after a higher one", 3, {1, 1, 2}, {0, 0, 0}, {2, 1, 0}},
      {"equal average after a higher one", 3, {1, 1, 1}, {0, 0, 1}, {2, 1, 0}},
      {"home draw -1 behind away win +1", 2, {2, 2}, {-2, 1}, {1, 0}},
      {"average only among equal points", 3, {4, 2, 2}, {-3, -1, 5}, {0, 2, 1}},
      {"negative average still ahead of spare slots", 3, {0, 2, 0}, {-2, 1, 0}, {1, 2, 0, 3, 4}},
      {"all real teams negative", 2, {0, 0}, {-1, -2}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LeagueArchive league = torvino::newLeague();
    league.teamCount = static_cast<uint8_t>(c.teamCount);
    // An empty list leaves the zeros of a new league in place.
    for (size_t i = 0; i < c.points.size(); ++i) league.teams[i].points = static_cast<uint8_t>(c.points[i]);
    for (size_t i = 0; i < c.averages.size(); ++i) league.teams[i].englishAverage = static_cast<int8_t>(c.averages[i]);
    torvino::StandingsOrder order = torvino::sortStandings(league);
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + static_cast<long>(c.order.size())), c.order);
  }
}

TEST(Standings, SortOfComputedResults) {
  // Alba loses at home (0 points, -2), Borgo wins away, Colle and Dora draw (Colle -1 at home).
  LeagueArchive league = leagueOf({"Alba", "Borgo", "Colle", "Dora"});
  play(league, 1, 0, 1, 2, 0, 1);
  play(league, 1, 1, 3, 4, 2, 2);
  torvino::computeStandings(league);
  torvino::StandingsOrder order = torvino::sortStandings(league);
  // Colle and Dora have 1 point each, so Dora's average of 0 puts it before Colle's -1. The
  // closing 4 is the first spare slot, which stays behind Alba in spite of her -2.
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{1, 3, 2, 0, 4}));
}

TEST(Standings, PagingWrapsOverTheTeamsInUse) {
  struct Case {
    int teamCount, page, up, down;
  };
  // A page holds 18 teams, so 19 need two pages and 37 need three. Up from page 0 goes to the last
  // page, down from the last page to 0.
  for (const Case& c : std::vector<Case>{{0, 0, 0, 0},
                                         {18, 0, 0, 0},
                                         {19, 0, 1, 1},
                                         {20, 1, 0, 0},
                                         {37, 0, 2, 1},
                                         {38, 2, 1, 0},
                                         {20, 5, 4, 0}}) {  // a stored page beyond the last
    LeagueArchive league = torvino::newLeague();
    league.teamCount = static_cast<uint8_t>(c.teamCount);
    league.standingsPage = static_cast<uint8_t>(c.page);
    // Both calls work from the stored page and leave it unchanged: with 19 teams on page 0, down
    // still gives 1 after up has given 1.
    EXPECT_EQ(torvino::standingsPageUp(league), c.up) << c.teamCount << " " << c.page;
    EXPECT_EQ(torvino::standingsPageDown(league), c.down) << c.teamCount << " " << c.page;
  }
}

TEST(Standings, MatchdayAsTwoCharacters) {
  EXPECT_EQ(torvino::twoCharMatchday(7), "7 ");
  EXPECT_EQ(torvino::twoCharMatchday(38), "38");
}

}  // namespace
