#pragma once
#include <optional>

#include "torvino/session.hpp"

namespace torvino {

// Runs a command of the menu bar from the main loop; gives the command chosen inside a view that
// must run outside it.
std::optional<Command> runCommand(Session& session, Command command);

// The credit box of the first menu.
void showCredits(Session& session);

// What a view does after a command chosen inside it.
enum class InView { Stay, Redraw, Leave };
// The commands both views treat alike: saving, printing, credits and colours run with the view
// kept ("Colore" asks for a redraw); the other archive commands and the other view leave it,
// the archive commands once unsaved results are saved (the view is kept when they cannot be).
// The view's own third menu is not handled here.
InView runInView(Session& session, View view, Command command);

}  // namespace torvino
