#pragma once
#include <string_view>

#include "torvino/league/league_archive.hpp"

// The team table after team entry: alphabetical, blank names dropped, teamCount set. Team numbers
// in the fixtures are positions in this table, so it is sorted once, when a league is created.
namespace torvino {

// Compares two 18-character names byte by byte, ASCII letters folded to upper case, other bytes
// as unsigned values (so a blank sorts before every printable character, accented ones included).
int compareTeamNames(std::string_view a, std::string_view b);

// True when the name is all blanks (a zero counts as a blank).
bool blankTeamName(std::string_view name);

// Sorts the 38 names in ascending order by exchange (for each position, each later one that
// compares smaller is swapped in), moves the names after the leading blank ones to the front in
// order, and sets teamCount to the number of names that are not blank. Only the names move.
void sortTeamNames(LeagueArchive& league);

}  // namespace torvino
