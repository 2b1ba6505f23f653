// A program's file reaching for torvino's league archive: only torvino may.
#include "torvino/league/league_archive.hpp"

torvino::TeamRecord lastTeam;
