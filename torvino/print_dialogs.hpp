#pragma once
#include "torvino/session.hpp"

namespace torvino {

// "Stampa" -> "Giornate": the range dialog, the paper prompt and the matchday boxes.
void printMatchdays(Session& session);
// "Stampa" -> "Classifica": the table as the counters stand, in the table's order.
void printTable(Session& session);

}  // namespace torvino
