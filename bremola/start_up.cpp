/*
 * Loads the element table the program depends on, from disk through the parser into the session.
 * Each way of failing shows the same notice with its own reason, waits for a key and gives false.
 */
#include "bremola/start_up.hpp"

#include <string>

#include "bremola/colours.hpp"
#include "bremola/element_table.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/wait_for_key.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

// The reason follows the file name directly, so `what` has to begin with a blank.
void cannotStart(Session& s, std::string_view what) {
  clearTextScreen(s);
  printAt(s, 10, 10, std::string("ATTENZIONE: il file "_cp437) + std::string(ElementTable::kFileName) + std::string(what),
          colour::kRed);
  printAt(s, 12, 10, "Senza la tabella dei pesi atomici il programma"_cp437, colour::kWhite);
  printAt(s, 13, 10, "non puo' continuare."_cp437);
  waitForKey(s, "premere un tasto"_cp437);
}

}  // namespace

bool loadElementTable(Session& s) {
  const auto read = s.machine.disk().readFile(ElementTable::kFileName);
  if (read.error == pc::DosError::FileNotFound) {
    cannotStart(s, " non c'e' sul disco."_cp437);
    return false;
  }
  if (read.error != pc::DosError::None) {
    cannotStart(s, " non si puo' leggere."_cp437);
    return false;
  }
  auto table = parseElementTable(read.bytes);
  if (!table) {
    cannotStart(s, " e' incompleto o danneggiato."_cp437);
    return false;
  }
  // Reached only with a parsed table, so after a failure the session's elements are as they were.
  s.elements = std::move(*table);
  return true;
}

}  // namespace bremola
