/*
 * Asks for C or M until one is given and sets the painter's colour mode from it, writing the
 * question in plain 7 on 0 because the mode is not chosen yet.
 */
#include "rastelo/colour_question.hpp"

#include "pc/runtime/answer_key.hpp"
#include "pc/runtime/text_writer.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

void askColourMode(Session& s) {
  auto& w = s.screen.writer();
  w.color(7, 0);
  w.cls();
  w.locate(1, 1);
  w.print("Il programma viene utilizzato su monitor a colori o monocromatico (C o M)?");
  for (;;) {
    if (auto answer = pc::answerOf(s.screen.waitKey(), "CM")) {
      s.screen.setColourMode(*answer == 'C');
      return;
    }
    s.screen.beep();
  }
}

}  // namespace rastelo
