/*
 * Describes the program's menu bar and matches it to what is on screen. torvinoMenus() builds the
 * fixed description, tying texts, hot keys and command codes to the states in which they apply;
 * showMenusFor() later picks the state from the open archive and the view, and moves the tick
 * accordingly.
 */
#include "torvino/menus.hpp"

#include "pc/machine/cp437.hpp"
#include "torvino/session.hpp"

namespace torvino {

using namespace pc::literals;

ui::MenuDescription torvinoMenus() {
  using enum MenuState;
  // The three states with a league open, shared by the entries that show or print it.
  const ui::MenuStates leagueOpen{League, MatchdayView, TableView};
  auto entry = [](const char* text, Command command, ui::MenuStates offered = {}) {
    return ui::MenuEntry{text, menuCode(command), offered};
  };
  auto hot = [](uint8_t scan, ui::MenuStates works = {}) { return ui::MenuHotKey{scan, works}; };
  ui::MenuDescription d;
  // The measures go together: in each menu with entries, column is titleColumn less 2, and width
  // is the length of the entry texts plus 3, such as 11 + 3 = 14 for "Archivio". The texts of one
  // menu are therefore padded to equal length. The two titles of the views' menu are both 10
  // characters long, as they share one place on the bar.
  d.menus = {
      {.titles = {{"☺"_cp437}}, .hotKeys = {hot(pc::keys::kAltI)}, .own = menuCode(Command::Credits)},
      {.titles = {{"Archivio"}},
       .titleColumn = 3,
       .column = 1,
       .width = 14,
       .hotKeys = {hot(pc::keys::kAltA)},
       .entries = {entry("Nuovo      ", Command::NewLeague), entry("Apri       ", Command::OpenLeague),
                   entry("Salva      ", Command::Save), entry("Salva come ", Command::SaveAs),
                   entry("Chiudi     ", Command::CloseLeague), entry("Fine       ", Command::Leave)}},
      {.titles = {{"Visualizza"}},
       .titleColumn = 13,
       .column = 11,
       .width = 14,
       .hotKeys = {hot(pc::keys::kAltV)},
       .entries = {entry("Giornate   ", Command::ShowMatchdays, leagueOpen),
                   entry("Classifica ", Command::ShowTable, leagueOpen)}},
      // the views' own: ALT+C reaches it before "Colore" in the table view
      {.titles = {{" Giornate ", {MatchdayView}}, {"Classifica"}},
       .titleColumn = 25,
       .column = 23,
       .width = 15,
       .hotKeys = {hot(pc::keys::kAltG, {MatchdayView}), hot(pc::keys::kAltC, {TableView})},
       .entries = {entry("Fino alla.. ", Command::TableUpTo, {TableView}),
                   entry("Attuale     ", Command::TableCurrent, {TableView}),
                   entry("Vai alla..  ", Command::GoToMatchday, {MatchdayView}),
                   entry("Modifica    ", Command::EditResults, {MatchdayView})}},
      {.titles = {{"Stampa"}},
       .titleColumn = 37,
       .column = 35,
       .width = 14,
       .hotKeys = {hot(pc::keys::kAltS)},
       .entries = {entry("Giornate   ", Command::PrintMatchdays, leagueOpen),
                   entry("Classifica ", Command::PrintTable, leagueOpen)}},
      {.titles = {{"Colore"}},
       .titleColumn = 45,
       .column = 43,
       .width = 6,
       .hotKeys = {hot(pc::keys::kAltC)},
       .entries = {entry("Si ", Command::Colour), entry("No ", Command::Monochrome)}},
  };
  d.labels = {{67, "F1 = Aiuto"}};
  return d;
}

void showMenusFor(Session& session, View view) {
  auto& bar = session.ui.bar;
  MenuState state = MenuState::NoLeague;
  // Without an open archive the view is ignored and the state stays NoLeague, so the switch below
  // clears the tick even if a view was passed.
  if (session.archiveOpen()) {
    switch (view) {
      case View::None: state = MenuState::League; break;
      case View::Matchday: state = MenuState::MatchdayView; break;
      case View::Table: state = MenuState::TableView; break;
    }
  }
  bar.setState(static_cast<int>(state));
  // The tick marks the command that shows the current view; with no view on screen it is removed.
  switch (state) {
    case MenuState::MatchdayView: bar.tick(menuCode(Command::ShowMatchdays)); break;
    case MenuState::TableView: bar.tick(menuCode(Command::ShowTable)); break;
    default: bar.clearTick(menuCode(Command::ShowTable)); break;
  }
}

}  // namespace torvino
