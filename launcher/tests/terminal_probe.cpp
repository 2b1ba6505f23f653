// quintara with one test-only program, "sonda", that shows each key it reads: character, scan code,
// whether ALT was in the shift state, and the disk's and the printer's switches. Esc ends it with
// status 5.
#include <cstdio>

#include "launcher/language.hpp"
#include "launcher/launcher.hpp"
#include "pc/machine/machine.hpp"
#include "pc/runtime/text_writer.hpp"

namespace {

int probe(pc::Machine& m) {
  pc::TextWriter w(m);
  bool graphics = m.video().setMode(4);
  w.color(15, 1);
  w.cls();
  w.locate(1, 1);
  w.print(std::string("Sonda pronta, grafica: ") + (graphics ? "si" : "no"));
  for (int row = 3;; ++row) {
    pc::Key k = m.readKey();
    bool alt = m.shiftState() & pc::Keyboard::kAltBit;
    char line[64];
    // and the machine's switches as they are now
    std::snprintf(line, sizeof line, "tasto %d %d %s%s%s", k.ch, k.scan, alt ? "ALT" : "-",
                  m.disk().writeProtected() ? " protetto" : "", m.printer().ready() ? "" : " senza stampante");
    w.locate(row > 22 ? 22 : row, 1);
    w.print(line);
    if (k.ch == 27) break;
  }
  w.locate(24, 1);
  w.print("Fine \x85");
  return 5;
}

}  // namespace

int main(int argc, char** argv) {
  launcher::speakTheUsersLanguage();
  return launcher::launch(argc, argv, {{"sonda", probe}});
}
