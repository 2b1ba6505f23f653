#pragma once
#include "torvino/session.hpp"

namespace torvino {

// "Visualizza" -> "Giornate": one matchday at a time with its results; "Vai alla.." and
// "Modifica" in the " Giornate " menu. True when the user chose a command that must run outside
// the view (the bar names it).
bool matchdayView(Session& session);

}  // namespace torvino
