#pragma once
#include "torvino/session.hpp"

namespace torvino {

// The fixtures of a new league: teams paired into the 19 slots of each of the 38 matchdays.
void enterFixtures(Session& session);

}  // namespace torvino
