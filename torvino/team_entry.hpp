#pragma once
#include "torvino/session.hpp"

namespace torvino {

// "S Q U A D R E     I N S E R I T E": the 38 name fields of a new league, then the names sorted
// and the blank ones moved behind; sets teamCount.
void enterTeams(Session& session);

}  // namespace torvino
