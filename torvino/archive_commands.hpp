#pragma once
#include "torvino/session.hpp"

namespace torvino {

// The "Archivio" menu.
void newLeague(Session& session);    // "Nuovo"
void openLeague(Session& session);   // "Apri"
bool save(Session& session);         // "Salva": true when the league was written
void saveAs(Session& session);       // "Salva come"
bool closeLeague(Session& session);  // "Chiudi": false when unsaved results could not be saved
void leave(Session& session);        // "Fine": ends the program unless unsaved results are kept back

}  // namespace torvino
