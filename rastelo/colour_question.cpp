#include <cctype>

#include "pc/text_writer.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

void askColourMode(Session& s) {
  auto& w = s.screen.writer();
  w.color(7, 0);
  w.cls();
  w.locate(1, 1);
  w.print("Il programma viene utilizzato su monitor a colori o monocromatico (C o M)?");
  for (;;) {
    std::string key = s.screen.waitKey();
    char answer = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    if (key.size() == 1 && (answer == 'C' || answer == 'M')) {
      s.screen.setColourMode(answer == 'C');
      return;
    }
    s.screen.beep();
  }
}

}  // namespace rastelo
