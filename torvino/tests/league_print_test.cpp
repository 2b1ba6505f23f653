#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league_fixtures.hpp"
#include "pc/machine/cp437.hpp"
#include "torvino/league/league_print.hpp"
#include "torvino/league/standings.hpp"

namespace {

using league_fixtures::leagueOf;
using league_fixtures::play;
using torvino::LeagueArchive;

const std::string crlf = "\n\r";  // the printer's line end: LF then CR

std::string lines(const std::vector<std::string>& utf8Lines) {
  std::string bytes;
  for (const std::string& l : utf8Lines) bytes += pc::utf8ToCp437(l) + crlf;
  return bytes;
}

// The bytes sent when ESC arrives at the n-th check (counted from 0).
std::string sentUntilEsc(const torvino::Printout& printout, int escAt) {
  std::string sent;
  int checks = 0;
  for (const torvino::PrintChunk& chunk : printout) {
    if (chunk.escCheck && checks++ == escAt) break;
    sent += chunk.bytes;
  }
  return sent;
}

int escChecks(const torvino::Printout& printout) {
  int n = 0;
  for (const auto& chunk : printout) n += chunk.escCheck ? 1 : 0;
  return n;
}

// The printed lines (LF CR removed), as UTF-8.
std::vector<std::string> printedLines(const std::string& bytes) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t end; (end = bytes.find(crlf, start)) != std::string::npos; start = end + 2)
    out.push_back(pc::cp437ToUtf8(bytes.substr(start, end - start)));
  EXPECT_EQ(start, bytes.size()) << "every line ends with LF CR";
  return out;
}

LeagueArchive matchdayLeague() {
  LeagueArchive league = leagueOf({"Alba", "Borgo", "Colle", "Dora", "Elba"});
  play(league, 3, 0, 1, 2, 2, 1);
  league.matchday(3).slots[1] = {3, 4, 0, 0};  // result not entered
  league.matchday(3).slots[3] = {5, 0, 0, 0};  // only a home team
  play(league, 3, 18, 4, 3, 10, 10);
  league.matchday(3).slots[5] = {2, 1, 4, 0};  // home score alone: sign from the stored bytes
  return league;
}

TEST(MatchdayPrint, OneMatchdayBox) {
  torvino::Printout printout = torvino::matchdayPrintout(matchdayLeague(), 3, 3);
  std::string expected = crlf +
                         lines({
                             "╔═════════════════════════════════════════════════════════╗",
                             "║               G i o r n a t a   n.  3                   ║",
                             "╠════════════════════╤════════════════════╤═════════╤═════╣",
                             "║ Alba               │ Borgo              │  2 -  1 │  1  ║",
                             "║ Colle              │ Dora               │    -    │     ║",
                             "║ Elba               │                    │    -    │     ║",
                             "║ Borgo              │ Alba               │  3 - -1 │  1  ║",
                             "║ Dora               │ Colle              │ 10 - 10 │  X  ║",
                             "╚════════════════════╧════════════════════╧═════════╧═════╝",
                         }) +
                         crlf + crlf;
  EXPECT_EQ(torvino::printoutBytes(printout), expected);
  EXPECT_EQ(escChecks(printout), 19);  // one per slot, empty ones included
}

TEST(MatchdayPrint, RangesAndTheirMatchdays) {
  LeagueArchive league = matchdayLeague();
  play(league, 38, 0, 2, 1, 0, 3);
  EXPECT_EQ(torvino::printoutBytes(torvino::matchdayPrintout(league, 5, 2)), crlf);

  std::vector<std::string> printed = printedLines(torvino::printoutBytes(torvino::matchdayPrintout(league, 37, 38)));
  // Two boxes: four frame lines each, no slots on 37, one on 38, and three line ends after each.
  ASSERT_EQ(printed.size(), 1u + (4 + 3 - 1) + (5 + 3 - 1));
  EXPECT_EQ(printed[2], "║               G i o r n a t a   n. 37                   ║");
  EXPECT_EQ(printed[8], "║               G i o r n a t a   n. 38                   ║");
  EXPECT_EQ(printed[10], "║ Borgo              │ Alba               │  0 -  3 │  2  ║");
}

TEST(MatchdayPrint, EscStopsBeforeAMatchLine) {
  torvino::Printout printout = torvino::matchdayPrintout(matchdayLeague(), 3, 4);
  std::string all = torvino::printoutBytes(printout);
  std::vector<std::string> printed = printedLines(all);
  // The first check comes after the box's three heading lines.
  EXPECT_EQ(printedLines(sentUntilEsc(printout, 0)).size(), 1u + 3);
  // ESC at slot 4 leaves the lines of slots 0, 1 and 3 (slot 2 is empty) and no bottom line.
  std::vector<std::string> stopped = printedLines(sentUntilEsc(printout, 4));
  ASSERT_EQ(stopped.size(), 1u + 3 + 3);
  EXPECT_EQ(stopped.back(), printed[6]);
  // ESC on the next matchday's first slot: the first box is whole.
  EXPECT_EQ(printedLines(sentUntilEsc(printout, 19)).size(), 1u + 3 + 5 + 1 + 2 + 3);
  EXPECT_EQ(sentUntilEsc(printout, 100), all);
}

LeagueArchive tableLeague() {
  LeagueArchive league = leagueOf({"Alba", "Borgo", "Colle"});
  // Counters as the last computation left them; the print must not recompute.
  league.teams[1].points = 3;
  league.teams[1].homeWins = 1;
  league.teams[1].awayDraws = 1;
  league.teams[1].goalsFor = 250;
  league.teams[1].goalsAgainst = 7;
  league.teams[1].englishAverage = -3;
  league.teams[2].points = 12;
  league.teams[2].awayWins = 6;
  league.teams[2].englishAverage = 6;
  league.teams[0].points = 3;
  league.teams[0].englishAverage = -4;
  league.teams[0].homeLosses = 11;
  play(league, 1, 0, 1, 2, 9, 0);  // a result not yet counted
  return league;
}

TEST(TablePrint, CurrentTableFromTheCountersAsTheyStand) {
  LeagueArchive league = tableLeague();
  std::string expected = crlf + lines({
                                    "╔════╤════════════════════╤═════╤══════════════╤══════════════╤═════════╤═════╗",
                                    "║    │    Classifica      │     │   IN  CASA   │  FUORI CASA  │  RETI   │ Med ║",
                                    "║    │      attuale       │Punti├────┬────┬────┼────┬────┬────┼────┬────┤     ║",
                                    "║    │   S Q U A D R A    │     │Vit.│Par.│Sco.│Vit.│Par.│Sco.│Fat.│Sub.│ Ing ║",
                                    "╟────┼────────────────────┼─────┼────┼────┼────┼────┼────┼────┼────┼────┼─────╢",
                                    "║  1 │ Colle              │ 12  │  0 │  0 │  0 │  6 │  0 │  0 │  0 │  0 │   6 ║",
                                    "║  2 │ Borgo              │  3  │  1 │  0 │  0 │  0 │  1 │  0 │250 │  7 │  -3 ║",
                                    "║  3 │ Alba               │  3  │  0 │  0 │ 11 │  0 │  0 │  0 │  0 │  0 │  -4 ║",
                                    "╚════╧════════════════════╧═════╧════╧════╧════╧════╧════╧════╧════╧════╧═════╝",
                                });
  torvino::Printout printout = torvino::tablePrintout(league);
  EXPECT_EQ(torvino::printoutBytes(printout), expected);

  // ESC before the third row: two rows sent, no bottom line.
  std::vector<std::string> stopped = printedLines(sentUntilEsc(printout, 2));
  ASSERT_EQ(stopped.size(), 1u + 5 + 2);
  EXPECT_EQ(stopped.back().rfind("║  2 │ Borgo  ", 0), 0u);
}

TEST(TablePrint, UpToModeNamesTheMatchday) {
  LeagueArchive league = tableLeague();
  struct Case {
    int upTo, matchday;
    std::string text;
  };
  // a flag other than 1 (a damaged file) reads "attuale", as on the screen
  for (const Case& c :
       std::vector<Case>{{1, 7, "alla giornata n.7 "}, {1, 38, "alla giornata n.38"}, {2, 7, "     attuale      "}}) {
    league.standingsUpTo = static_cast<uint8_t>(c.upTo);
    league.currentMatchday = static_cast<uint8_t>(c.matchday);
    const std::string& text = c.text;
    std::vector<std::string> printed = printedLines(torvino::printoutBytes(torvino::tablePrintout(league)));
    EXPECT_EQ(printed.at(3), "║    │ " + text + " │Punti├────┬────┬────┼────┬────┬────┼────┬────┤     ║");
  }
}

TEST(TablePrint, TwentyTeamsInOneTableInTheViewOrder) {
  std::vector<std::string> names;
  names.reserve(20);
  for (int i = 0; i < 20; ++i) names.push_back("Squadra " + std::to_string(10 + i));
  LeagueArchive league = leagueOf(names);
  for (int i = 0; i < 20; i += 2) play(league, 1 + i / 2, 0, i + 1, i + 2, i % 3, 1);
  torvino::computeStandings(league);  // the table view computes before it prints
  // Worked out by hand with the two exchange passes: the away winners (2 points, +1), the home
  // winners (2, 0), the away sides of the draws (1, 0), the home sides (1, -1), the away losers
  // (0, -1), the home losers (0, -2); within a group, the order the passes leave.
  const int order[20] = {11, 17, 23, 29, 12, 24, 18, 21, 15, 27, 26, 14, 20, 13, 19, 25, 16, 10, 28, 22};

  torvino::Printout printout = torvino::tablePrintout(league);
  EXPECT_EQ(escChecks(printout), 20);
  std::vector<std::string> printed = printedLines(torvino::printoutBytes(printout));
  ASSERT_EQ(printed.size(), 1u + 5 + 20 + 1);
  for (int k = 0; k < 20; ++k) {
    std::string position = (k + 1 < 10 ? " " : "") + std::to_string(k + 1);
    std::string lead = "║ " + position + " │ Squadra " + std::to_string(order[k]) + std::string(8, ' ') + " │";
    EXPECT_EQ(printed[6 + k].substr(0, lead.size()), lead) << k;
  }
  EXPECT_EQ(printed.back().substr(0, 3), "╚");
}

}  // namespace
