#include "bremola/start_up.hpp"

#include <string>

#include "bremola/colours.hpp"
#include "bremola/element_table.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/wait_for_key.hpp"
#include "pc/machine.hpp"

namespace bremola {

namespace {

void cannotStart(Session& s, std::string_view what) {
  clearTextScreen(s);
  const std::string file(ElementTable::kFileName);
  printAt(s, 10, 10, "ATTENZIONE: il file " + file + std::string(what), colour::kRed);
  printAt(s, 12, 10, "Senza la tabella dei pesi atomici il programma", colour::kWhite);
  printAt(s, 13, 10, "non puo' continuare.");
  waitForKey(s, "premere un tasto");
}

}  // namespace

bool loadElementTable(Session& s) {
  const auto read = s.machine.disk().readFile(ElementTable::kFileName);
  if (read.error == pc::DosError::FileNotFound) {
    cannotStart(s, " non c'e' sul disco.");
    return false;
  }
  if (read.error != pc::DosError::None) {
    cannotStart(s, " non si puo' leggere.");
    return false;
  }
  auto table = parseElementTable(read.bytes);
  if (!table) {
    cannotStart(s, " e' incompleto o danneggiato.");
    return false;
  }
  s.elements = std::move(*table);
  return true;
}

}  // namespace bremola
