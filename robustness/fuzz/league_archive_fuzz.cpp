// The league archive as read from a file, then everything torvino works out from it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "torvino/league/archive_file.hpp"
#include "torvino/league/league_print.hpp"
#include "torvino/league/standings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto contents = torvino::decodeArchive(std::string_view(reinterpret_cast<const char*>(data), size));
  torvino::LeagueArchive league = contents.league;
  torvino::computeStandings(league);
  (void)torvino::sortStandings(league);
  (void)torvino::lastStandingsPage(league);
  int last = torvino::lastCountedMatchday(league);
  (void)torvino::printoutBytes(torvino::tablePrintout(league));
  (void)torvino::printoutBytes(torvino::matchdayPrintout(league, 1, last < 1 ? 1 : last));
  return 0;
}
