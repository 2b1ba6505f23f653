#pragma once
#include <optional>

#include "torvino/session.hpp"

namespace torvino {

// "Visualizza" -> "Giornate": one matchday at a time with its results; "Vai alla.." and
// "Modifica" in the " Giornate " menu. Gives the command chosen in it that must run outside the
// view.
std::optional<Command> matchdayView(Session& session);

}  // namespace torvino
