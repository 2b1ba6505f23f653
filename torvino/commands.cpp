/*
 * Carries out menu commands in two settings: from the main loop and from inside an open view. A
 * view asks runInView what to do next; on Leave the command still has to run outside the view, and
 * runCommand's result is the way it gets back to the main loop. Both paths work on the same
 * session, whose modified flag decides whether a save is needed first.
 */
#include "torvino/commands.hpp"

#include "torvino/archive_commands.hpp"
#include "torvino/colour_switch.hpp"
#include "torvino/matchday_view.hpp"
#include "torvino/print_dialogs.hpp"
#include "torvino/table_view.hpp"

namespace torvino {

void showCredits(Session& session) {
  ui::messageBox(session.ui, "GESTIONE CAMPIONATO - Versione 1.0 Programma del disco Quintara");
}

std::optional<Command> runCommand(Session& session, Command command) {
  switch (command) {
    case Command::Credits: showCredits(session); break;
    case Command::NewLeague: newLeague(session); break;
    case Command::OpenLeague: openLeague(session); break;
    case Command::Save: save(session); break;
    case Command::SaveAs: saveAs(session); break;
    case Command::CloseLeague: closeLeague(session); break;
    case Command::Leave: leave(session); break;
    case Command::ShowMatchdays:
      // The views and print dialogs run only with a league open; without one the command does
      // nothing. What a view returns is the next command for the caller to run.
      if (session.archiveOpen()) return matchdayView(session);
      break;
    case Command::ShowTable:
      if (session.archiveOpen()) return tableView(session);
      break;
    case Command::PrintMatchdays:
      if (session.archiveOpen()) printMatchdays(session);
      break;
    case Command::PrintTable:
      if (session.archiveOpen()) printTable(session);
      break;
    case Command::Colour: switchColours(session, ColourSet::Colour); break;
    case Command::Monochrome: switchColours(session, ColourSet::Monochrome); break;
    case Command::GoToMatchday:
    case Command::EditResults:
    case Command::TableUpTo:
    case Command::TableCurrent: break;  // a view's own, run inside it
  }
  return std::nullopt;
}

InView runInView(Session& session, View view, Command command) {
  switch (command) {
    case Command::Credits: showCredits(session); return InView::Stay;
    case Command::Save: save(session); return InView::Stay;
    case Command::SaveAs: saveAs(session); return InView::Stay;
    case Command::NewLeague:
    case Command::OpenLeague:
    case Command::CloseLeague:
    case Command::Leave:
      // these save first; when the disk refuses, the view goes on as it was
      if (session.modified && !save(session)) return InView::Stay;
      // A successful save has cleared modified, so the command does not write the file again when
      // it runs outside the view.
      return InView::Leave;
    case Command::ShowMatchdays: return view == View::Matchday ? InView::Stay : InView::Leave;
    case Command::ShowTable: return view == View::Table ? InView::Stay : InView::Leave;
    case Command::PrintMatchdays:
    // The result can be dropped: for these two commands runCommand gives nullopt.
    case Command::PrintTable: runCommand(session, command); return InView::Stay;
    case Command::Colour:
    // Switching clears rows 1-24, and the view with them, hence Redraw.
    case Command::Monochrome: runCommand(session, command); return InView::Redraw;
    case Command::GoToMatchday:
    case Command::EditResults:
    case Command::TableUpTo:
    case Command::TableCurrent: break;
  }
  return InView::Stay;
}

}  // namespace torvino
