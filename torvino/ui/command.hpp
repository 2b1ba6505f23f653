#pragma once

namespace torvino::ui {

// What the menu bar hands back: one name for each entry of its menus.
enum class Command {
  Credits,                                                         // the first menu
  NewLeague, OpenLeague, Save, SaveAs, CloseLeague, Leave,         // "Archivio"
  ShowMatchdays, ShowTable,                                        // "Visualizza"
  GoToMatchday, EditResults,                                       // "Giornate", the matchday view's own
  TableUpTo, TableCurrent,                                         // "Classifica", the table view's own
  PrintMatchdays, PrintTable,                                      // "Stampa"
  Colour, Monochrome,                                              // "Colore"
};

}  // namespace torvino::ui
