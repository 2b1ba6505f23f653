/*
 * Builds the printed matchday boxes and league table as lists of byte chunks, without touching a
 * printer. Each line is made by filling a box pattern through format() and is ended by addLine(),
 * which appends to a chunk; the chunk boundaries decide where the caller may stop. The table takes
 * its row order from sortStandings() and its figures from the stored counters, so these must have
 * been computed beforehand.
 */
#include "torvino/league/league_print.hpp"

#include <cstdio>
#include <string_view>

#include "pc/machine/cp437.hpp"
#include "torvino/league/standings.hpp"

namespace torvino {

using namespace pc::literals;

namespace {

constexpr std::string_view lineEnd = "\n\r";

// printf into a string; the fields are bounded by the byte values they print.
template <typename... Args>
std::string format(pc::Cp437Text pattern, Args... args) {
  // snprintf needs a terminated text and a view does not promise one, hence the copy. Byte
  // counters passed through the variadic call are promoted to int, which is what %d expects; a
  // signed average keeps its minus sign.
  const std::string terminated(pattern);
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, terminated.c_str(), args...);
  return buffer;
}

// A team's name for "%s": the name text; 18 blanks' worth of nothing for an empty side.
std::string nameOf(const LeagueArchive& league, int teamNumber) {
  // An empty side has number 0, for which teamNumber() gives nullptr. The empty string is then
  // widened to 18 blanks by the %18s of the teams pattern.
  const TeamRecord* team = league.teamNumber(teamNumber);
  return team == nullptr ? std::string() : std::string(team->nameText());
}

// A match line is the teams pattern followed by either result or noResult. The blank that ends
// teams is the first of the 9 characters in the goals column, so both tails supply 8 more before
// the next bar; changing one tail means changing the other.
struct MatchdayBox {
  static constexpr pc::Cp437Text top = "╔═════════════════════════════════════════════════════════╗"_cp437;
  static constexpr pc::Cp437Text title = "║               G i o r n a t a   n. %2d                   ║"_cp437;
  static constexpr pc::Cp437Text rule = "╠════════════════════╤════════════════════╤═════════╤═════╣"_cp437;
  static constexpr pc::Cp437Text teams = "║ %18s │ %18s │ "_cp437;
  static constexpr pc::Cp437Text result = "%2d - %2d │  %c  ║"_cp437;
  static constexpr pc::Cp437Text noResult = "   -    │     ║"_cp437;
  static constexpr pc::Cp437Text bottom = "╚════════════════════╧════════════════════╧═════════╧═════╝"_cp437;
};

// A table row is homeRow, awayRow and averageRow joined. The %s fields carry no width, so the mode
// text and the team name must bring their own 18 characters to keep the bars aligned.
struct TableBox {
  static constexpr pc::Cp437Text top = "╔════╤════════════════════╤═════╤══════════════╤══════════════╤═════════╤═════╗"_cp437;
  static constexpr pc::Cp437Text heading =
      "║    │    Classifica      │     │   IN  CASA   │  FUORI CASA  │  RETI   │ Med ║"_cp437;
  static constexpr pc::Cp437Text mode = "║    │ %s │Punti├────┬────┬────┼────┬────┬────┼────┬────┤     ║"_cp437;
  static constexpr pc::Cp437Text columns =
      "║    │   S Q U A D R A    │     │Vit.│Par.│Sco.│Vit.│Par.│Sco.│Fat.│Sub.│ Ing ║"_cp437;
  static constexpr pc::Cp437Text rule = "╟────┼────────────────────┼─────┼────┼────┼────┼────┼────┼────┼────┼────┼─────╢"_cp437;
  static constexpr pc::Cp437Text homeRow = "║ %2d │ %s │ %2d  │ %2d │ %2d │ %2d │"_cp437;
  static constexpr pc::Cp437Text awayRow = " %2d │ %2d │ %2d │%3d │%3d │"_cp437;
  static constexpr pc::Cp437Text averageRow = " %3d ║"_cp437;
  static constexpr pc::Cp437Text bottom = "╚════╧════════════════════╧═════╧════╧════╧════╧════╧════╧════╧════╧════╧═════╝"_cp437;
};

void addLine(PrintChunk& chunk, std::string_view text) {
  chunk.bytes += text;
  chunk.bytes += lineEnd;
}

std::string slotLine(const LeagueArchive& league, const MatchRecord& match, const MatchdayBox& box) {
  std::string line = format(box.teams, nameOf(league, match.homeTeam).c_str(), nameOf(league, match.awayTeam).c_str());
  // The goals are stored plus one: bytes 3 and 2 print as " 2 -  1" with the sign '1'. The home
  // byte alone chooses between the two tails.
  if (match.homeGoals != 0) line += format(box.result, match.homeGoals - 1, match.awayGoals - 1, match.resultSign());
  else line += box.noResult;
  return line;
}

}  // namespace

Printout matchdayPrintout(const LeagueArchive& league, int from, int to) {
  const MatchdayBox box;
  Printout out;
  // This chunk goes out even when the range holds no matchday.
  out.push_back({false, std::string(lineEnd)});
  for (int m = from; m <= to; ++m) {
    if (m < 1 || m > matchdayCount) continue;
    PrintChunk head;
    addLine(head, box.top);
    addLine(head, format(box.title, m));
    addLine(head, box.rule);
    out.push_back(std::move(head));
    for (const MatchRecord& match : league.matchday(m).slots) {
      // The chunk is pushed whether or not it gets a line, so a matchday gives 21 chunks: the
      // head, 19 slots and the tail.
      PrintChunk slot{true, {}};
      if (match.homeTeam != 0) addLine(slot, slotLine(league, match, box));
      out.push_back(std::move(slot));
    }
    PrintChunk tail;
    addLine(tail, box.bottom);
    // Two bare line ends separate this box from the next.
    for (int i = 0; i < 2; ++i) tail.bytes += lineEnd;
    out.push_back(std::move(tail));
  }
  return out;
}

Printout tablePrintout(const LeagueArchive& league) {
  const TableBox box;
  // the same test as the table view's mode text, so screen and paper say the same
  const std::string modeText =
      league.standingsUpTo == 1 ? "alla giornata n." + twoCharMatchday(league.currentMatchday) : "     attuale      ";
  Printout out;
  PrintChunk head{false, std::string(lineEnd)};
  addLine(head, box.top);
  addLine(head, box.heading);
  addLine(head, format(box.mode, modeText.c_str()));
  addLine(head, box.columns);
  addLine(head, box.rule);
  out.push_back(std::move(head));

  const StandingsOrder order = sortStandings(league);
  for (int k = 0; k < league.teamsInUse(); ++k) {
    // The order holds 0-based positions, so it indexes teams directly; teamNumber() would want the
    // position plus one. The printed rank is k + 1.
    const TeamRecord& t = league.teams[order[k]];
    PrintChunk row{true, {}};
    std::string name(t.nameText());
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
