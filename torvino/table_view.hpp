#pragma once
#include "torvino/session.hpp"

namespace torvino {

// "Visualizza" -> "Classifica": the league table, 18 teams a page. True when the user chose a
// command that must run outside the view (the bar names it).
bool tableView(Session& session);

}  // namespace torvino
