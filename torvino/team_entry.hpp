#pragma once
#include "torvino/session.hpp"

namespace torvino {

// "S Q U A D R E     I N S E R I T E": the 38 name fields of a new league, then the names sorted
// and the blank ones moved behind; sets teamCount.
void enterTeams(Session& session);

// Sorts the 38 names by exchange, ignoring case (blank names first), then moves the blank ones
// to the end; teamCount becomes the number of names left.
void sortTeamNames(LeagueArchive& league);

}  // namespace torvino
