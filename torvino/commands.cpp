/*
 * Turns a menu number and an item number into a call, for the main loop and for a matchday or
 * table view already on the screen. Inside a view, printing and colour choices go through the main
 * loop's dispatcher, while a choice that needs the view gone only comes back as Leave and is not
 * carried out here.
 */
#include "torvino/commands.hpp"

#include "torvino/archive_commands.hpp"
#include "torvino/matchday_view.hpp"
#include "torvino/print_dialogs.hpp"
#include "torvino/table_view.hpp"

namespace torvino {

void showCredits(Session& session) {
  ui::messageBox(session.ui, "GESTIONE CAMPIONATO - Versione 1.0 Programma del disco Quintara");
}

bool runCommand(Session& session, int menu, int item) {
  switch (menu) {
    case 0:
      showCredits(session);
      return false;
    case 1:
      switch (item) {
        case 1: newLeague(session); break;
        case 2: openLeague(session); break;
        case 3: save(session); break;
        case 4: saveAs(session); break;
        case 5: closeLeague(session); break;
        case 6: leave(session);
      }
      return false;
    case 2:
      // With no league open there is nothing to show, so the choice does nothing.
      if (!session.archiveOpen()) return false;
      return item == 1 ? matchdayView(session) : tableView(session);
    case 4:
      if (!session.archiveOpen()) return false;
      if (item == 1) printMatchdays(session);
      if (item == 2) printTable(session);
      return false;
    case 5:
      ui::switchColours(session.ui, item == 1 ? ui::ColourSet::Colour : ui::ColourSet::Monochrome);
      return false;
    default:
      return false;
  }
}

InView runInView(Session& session, ui::View view, int menu, int item) {
  switch (menu) {
    case 0:
      showCredits(session);
      return InView::Stay;
    case 1:
      if (item == 3) save(session);
      if (item == 4) saveAs(session);
      if (item == 3 || item == 4) return InView::Stay;
      // the other archive commands save first; when the disk refuses, the view goes on as it was
      if (session.modified && !save(session)) return InView::Stay;
      // A save that worked has cleared the modified mark, so closing the league afterwards does
      // not write it again.
      return InView::Leave;
    case 2: {
      ui::View chosen = item == 1 ? ui::View::Matchday : ui::View::Table;
      return chosen == view ? InView::Stay : InView::Leave;
    }
    case 4:
      // The result is false for this menu, so nothing is lost by dropping it.
      runCommand(session, menu, item);
      return InView::Stay;
    case 5:
      runCommand(session, menu, item);
      return InView::Redraw;
    default:
      return InView::Stay;
  }
}

}  // namespace torvino
