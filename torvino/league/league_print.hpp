#pragma once
#include <string>
#include <vector>

#include "torvino/league/league_archive.hpp"

// What the "Stampa" menu sends to the printer, as code page 437 bytes, every line ended by LF
// then CR. A print is a list of chunks sent in order; before a chunk marked escCheck the caller
// looks for a key without waiting and, on ESC, stops the print there (the rest is not sent, the
// box stays open). A chunk marked escCheck may be empty: the key is looked for all the same.
namespace torvino {

struct PrintChunk {
  bool escCheck = false;
  std::string bytes;
};
using Printout = std::vector<PrintChunk>;

// The leading LF CR, then one box per matchday from `from` to `to` (none when from > to); a
// check for ESC before each of the 19 match slots, a slot without a home team printing nothing.
// Matchdays outside 1 to 38 are skipped (the dialog refuses such a range before printing).
Printout matchdayPrintout(const LeagueArchive& league, int from, int to);

// The league table from the counters as they stand (nothing recomputed), in the order of
// sortStandings, all teams in one table; a check for ESC before each team's row. The mode text
// says "alla giornata n." and the matchday when standingsUpTo is 1, else "attuale".
Printout tablePrintout(const LeagueArchive& league);

// Every byte of a print, as sent when no ESC comes.
std::string printoutBytes(const Printout& printout);

}  // namespace torvino
