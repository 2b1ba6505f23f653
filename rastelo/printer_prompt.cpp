/*
 * Asks the user to get the printer ready and waits for the answer that starts or cancels the run.
 */
#include "rastelo/printer_prompt.hpp"

#include "pc/runtime/answer_key.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

char printerPrompt(Session& s, bool sheetChoice) {
  ScreenPainter& screen = s.screen;
  screen.clearRegion(23, 1, 25, 80);
  screen.put(23, 8, "1. PREPARARE LA STAMPANTE", Colour::Normal);
  screen.put(25, 19, "Esc", Colour::Accent);
  screen.put(" per annullare la stampa", Colour::Normal);
  // Row 24 is written last because the next pieces carry no position and continue where the
  // previous one ended.
  screen.put(24, 8, "2. BATTERE ", Colour::Normal);
  if (!sheetChoice) {
    screen.put("UN TASTO PER STAMPARE", Colour::Normal);
    // Any key but Esc becomes a blank, so callers need only compare with kPrintCancelled.
    return screen.waitKey().ch == kPrintCancelled ? kPrintCancelled : ' ';
  }
  screen.put("C", Colour::Accent);
  screen.put(" PER STAMPA MODULI CONTINUI ", Colour::Normal);
  screen.put("S", Colour::Accent);
  screen.put(" PER STAMPA MODULI SINGOLI", Colour::Normal);
  const char answers[] = {'C', 'S', kPrintCancelled, '\0'};
  return pc::waitForAnswer(screen.machine(), answers, [&] { screen.beep(); });
}

}  // namespace rastelo
