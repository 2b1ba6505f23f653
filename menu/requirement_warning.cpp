/*
 * Compares a catalogue entry's needs with the memory size and starting colour set kept in the
 * session, and lets the user decide when one is unmet. The comparison touches no screen; the
 * warning built on it draws a box and turns RETURN or ESC into go on or go back.
 */
#include "menu/requirement_warning.hpp"

#include <array>
#include <string>

#include "menu/box.hpp"
#include "menu/catalogue.hpp"
#include "menu/session.hpp"
#include "pc/machine/machine.hpp"

namespace menu {

Requirement unmetRequirement(const CatalogueEntry& entry, int memoryKbytes, bool startMonochrome) {
  if (memoryKbytes < ramKbytesValue(entry)) return Requirement::Memory;
  // Any field value that is not a "no" counts as needing graphics.
  if (!fieldSaysNo(entry.needsGraphics) && startMonochrome) return Requirement::Graphics;
  return Requirement::Met;
}

bool acceptRequirements(Session& s, const CatalogueEntry& entry) {
  Requirement need = unmetRequirement(entry, s.memoryKbytes, s.startMonochrome);
  if (need == Requirement::Met) return true;

  drawBox(s, 7, 22, 17, 58);
  const ColourSet& c = s.colours();
  s.writer.color(kBlinkingWhite, c.background);
  printAt(s, 8, 35, "ATTENZIONE");
  // Only the second and third lines depend on the need; the other five serve both warnings.
  bool memory = need == Requirement::Memory;
  const std::array<std::string, 7> lines{
      "Il programma selezionato ri-",
      memory ? "chiede " + std::string(entry.ramKbytes) + " Kbyte di RAM" : "chiede l'interfaccia grafi-",
      memory ? "se il vostro computer non" : "ca: se il vostro computer non",
      "la possiede non e' possibile",
      "eseguirlo.",
      "RETURN per eseguire il programma",
      "ESC per tornare al menu'",
  };
  s.writer.color(kBrightWhite, c.background);
  for (size_t i = 0; i < lines.size(); ++i) printAt(s, 10 + static_cast<int>(i), 25, lines[i]);

  // Keys typed before the box appeared must not answer it; after this, anything but RETURN and ESC
  // is ignored.
  s.machine.discardKeys();
  for (;;) {
    pc::Key key = s.machine.readKey();
    if (key.ch == pc::keys::kEnter) return true;
    if (key.ch == pc::keys::kEsc) return false;
  }
}

}  // namespace menu
