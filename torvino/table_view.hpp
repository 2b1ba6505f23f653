#pragma once
#include <optional>

#include "torvino/session.hpp"

namespace torvino {

// "Visualizza" -> "Classifica": the league table, 18 teams a page. Gives the command chosen in it
// that must run outside the view.
std::optional<Command> tableView(Session& session);

}  // namespace torvino
