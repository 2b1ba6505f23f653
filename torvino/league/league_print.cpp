/*
 * Turns the league into the text of the two prints, the matchday boxes and the table, without
 * touching the printer. The two box structs hold the line patterns already converted to code page
 * 437; format() fills them, addLine() closes each line, and the chunks go into the Printout in
 * sending order. The league is only read: the table rows take the counters as they stand and the
 * order that sortStandings() gives.
 */
#include "torvino/league/league_print.hpp"

#include <cstdio>
#include <string_view>

#include "pc/cp437.hpp"
#include "torvino/league/standings.hpp"

namespace torvino {
namespace {

constexpr std::string_view lineEnd = "\n\r";

// printf into a string; the fields are bounded by the byte values they print.
template <typename... Args>
std::string format(const std::string& pattern, Args... args) {
  // The widest line is 79 bytes, since a box character takes one byte in code page 437; snprintf
  // would cut a longer text, not overrun the buffer.
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, pattern.c_str(), args...);
  return buffer;
}

std::string cp437(std::string_view utf8) { return pc::utf8ToCp437(utf8); }

// A team's name for "%s": the name text; 18 blanks' worth of nothing for an empty side.
std::string nameOf(const LeagueArchive& league, int teamNumber) {
  // The lookup gives nullptr for team number 0, so an empty side must be caught before the name is
  // read.
  const TeamRecord* team = league.teamNumber(teamNumber);
  return team == nullptr ? std::string() : std::string(team->nameText());
}

struct MatchdayBox {
  std::string top = cp437("╔═════════════════════════════════════════════════════════╗");
  std::string title = cp437("║               G i o r n a t a   n. %2d                   ║");
  std::string rule = cp437("╠════════════════════╤════════════════════╤═════════╤═════╣");
  // The width of 18 holds the column even for an empty name: a missing away team prints as 18
  // blanks.
  std::string teams = cp437("║ %18s │ %18s │ ");
  std::string result = cp437("%2d - %2d │  %c  ║");
  std::string noResult = cp437("   -    │     ║");
  std::string bottom = cp437("╚════════════════════╧════════════════════╧═════════╧═════╝");
};

struct TableBox {
  std::string top = cp437("╔════╤════════════════════╤═════╤══════════════╤══════════════╤═════════╤═════╗");
  std::string heading = cp437("║    │    Classifica      │     │   IN  CASA   │  FUORI CASA  │  RETI   │ Med ║");
  std::string mode = cp437("║    │ %s │Punti├────┬────┬────┼────┬────┬────┼────┬────┤     ║");
  std::string columns = cp437("║    │   S Q U A D R A    │     │Vit.│Par.│Sco.│Vit.│Par.│Sco.│Fat.│Sub.│ Ing ║");
  std::string rule = cp437("╟────┼────────────────────┼─────┼────┼────┼────┼────┼────┼────┼────┼────┼─────╢");
  std::string homeRow = cp437("║ %2d │ %s │ %2d  │ %2d │ %2d │ %2d │");
  // Goals get three places because a byte can reach 255; the wins, draws and losses get two.
  std::string awayRow = cp437(" %2d │ %2d │ %2d │%3d │%3d │");
  std::string averageRow = cp437(" %3d ║");
  std::string bottom = cp437("╚════╧════════════════════╧═════╧════╧════╧════╧════╧════╧════╧════╧════╧═════╝");
};

void addLine(PrintChunk& chunk, const std::string& text) {
  chunk.bytes += text;
  chunk.bytes += lineEnd;
}

std::string slotLine(const LeagueArchive& league, const MatchRecord& match, const MatchdayBox& box) {
  // The strings from nameOf() live until format() has returned, so both pointers stay valid while
  // they are printed.
  std::string line = format(box.teams, nameOf(league, match.homeTeam).c_str(), nameOf(league, match.awayTeam).c_str());
  // The home byte alone picks the pattern, as it does for the blank in resultSign(). Stored bytes
  // 3 and 1 print as 2 and 0 with sign '1'.
  if (match.homeGoals != 0)
    line += format(box.result, match.homeGoals - 1, match.awayGoals - 1, match.resultSign());
  else
    line += box.noResult;
  return line;
}

}  // namespace

Printout matchdayPrintout(const LeagueArchive& league, int from, int to) {
  const MatchdayBox box;
  Printout out;
  out.push_back({false, std::string(lineEnd)});
  for (int m = from; m <= to; ++m) {
    // The skip must come before matchday(m), whose at() throws for a number outside 1 to 38.
    if (m < 1 || m > matchdayCount) continue;
    PrintChunk head;
    addLine(head, box.top);
    addLine(head, format(box.title, m));
    addLine(head, box.rule);
    out.push_back(std::move(head));
    for (const MatchRecord& match : league.matchday(m).slots) {
      PrintChunk slot{true, {}};
      // A slot without a home team adds no row, so the box shrinks: 3 home teams give 3 rows, but
      // still 19 chunks.
      if (match.homeTeam != 0) addLine(slot, slotLine(league, match, box));
      out.push_back(std::move(slot));
    }
    // The closing chunk is not marked escCheck, so once the last slot has gone out ESC can no
    // longer leave the box open. The two extra line ends put two empty lines after it.
    PrintChunk tail;
    addLine(tail, box.bottom);
    for (int i = 0; i < 2; ++i) tail.bytes += lineEnd;
    out.push_back(std::move(tail));
  }
  return out;
}

Printout tablePrintout(const LeagueArchive& league) {
  const TableBox box;
  // the same test as the table view's mode text, so screen and paper say the same
  const std::string modeText = league.standingsUpTo == 1
                                   ? "alla giornata n." + twoCharMatchday(league.currentMatchday)
                                   : "     attuale      ";
  Printout out;
  PrintChunk head{false, std::string(lineEnd)};
  addLine(head, box.top);
  addLine(head, box.heading);
  // The %s in this pattern has no width, so both mode texts must be exactly 18 characters: "alla
  // giornata n." is 16, plus two from twoCharMatchday().
  addLine(head, format(box.mode, modeText.c_str()));
  addLine(head, box.columns);
  addLine(head, box.rule);
  out.push_back(std::move(head));

  const StandingsOrder order = sortStandings(league);
  // The order covers all 38 slots, but the loop ends at the teams in use, which keeps spare slots
  // off the paper. order[k] is a 0-based index into teams, not a team number.
  for (int k = 0; k < league.teamsInUse(); ++k) {
    const TeamRecord& t = league.teams[order[k]];
    PrintChunk row{true, {}};
    // nameText() is a view with no promised zero at its end, so it is copied before c_str() is
    // used.
    std::string name(t.nameText());
    // The byte counters reach snprintf as int, which is what %d needs; a negative English average
    // keeps its sign.
    addLine(row, format(box.homeRow, k + 1, name.c_str(), t.points, t.homeWins, t.homeDraws, t.homeLosses) +
                     format(box.awayRow, t.awayWins, t.awayDraws, t.awayLosses, t.goalsFor, t.goalsAgainst) +
                     format(box.averageRow, t.englishAverage));
    out.push_back(std::move(row));
  }
  PrintChunk tail;
  addLine(tail, box.bottom);
  out.push_back(std::move(tail));
  return out;
}

std::string printoutBytes(const Printout& printout) {
  std::string bytes;
  for (const PrintChunk& chunk : printout) bytes += chunk.bytes;
  return bytes;
}

}  // namespace torvino
