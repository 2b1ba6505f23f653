#pragma once
#include "torvino/command.hpp"
#include "torvino/ui/menu_bar.hpp"
#include "torvino/ui/menu_description.hpp"

namespace torvino {

struct Session;

// Which view is on screen; it decides what the third menu holds.
enum class View { None, Matchday, Table };

// The states of torvino's menus, as the bar is told them.
enum class MenuState { NoLeague, League, MatchdayView, TableView };

// torvino's menu bar: the first menu (the credits), "Archivio", "Visualizza", the views' own third
// menu, "Stampa" and "Colore".
ui::MenuDescription torvinoMenus();

// Puts the menus in the state of the league (open or not) and the view on screen, and ticks the
// view in "Visualizza".
void showMenusFor(Session& session, View view);

// The command of a menu entry and back.
inline int menuCode(Command command) { return static_cast<int>(command); }
inline Command commandOf(const ui::MenuBar::Event& event) { return static_cast<Command>(event.command); }

}  // namespace torvino
