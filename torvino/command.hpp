#pragma once

namespace torvino {

// What torvino's menus hand back: one name for each entry.
enum class Command {
  Credits,  // the first menu
  NewLeague,
  OpenLeague,
  Save,
  SaveAs,
  CloseLeague,
  Leave,  // "Archivio"
  ShowMatchdays,
  ShowTable,  // "Visualizza"
  GoToMatchday,
  EditResults,  // "Giornate", the matchday view's own
  TableUpTo,
  TableCurrent,  // "Classifica", the table view's own
  PrintMatchdays,
  PrintTable,  // "Stampa"
  Colour,
  Monochrome,  // "Colore"
};

}  // namespace torvino
