/*
 * Draws the title screen piece by piece, then holds it in a timed pause before control returns to
 * the caller.
 */
#include "rastelo/title_screen.hpp"

#include "rastelo/block_letters.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

void showTitle(Session& s) {
  ScreenPainter& screen = s.screen;
  screen.use(Colour::Normal);
  screen.writer().cls();
  screen.frame({1, 1, 24, 80}, pc::FrameLine::Double, Colour::Normal);
  const auto upper = blockLetters("SOCIETA'");
  const auto lower = blockLetters("SPORTIVE");
  // Both words are six rows high, so they fill rows 4 to 9 and 12 to 17.
  for (int i = 0; i < 6; ++i) {
    screen.put(4 + i, 9, upper[static_cast<size_t>(i)], Colour::Normal);
    screen.put(12 + i, 9, lower[static_cast<size_t>(i)], Colour::Normal);
  }
  screen.frame({19, 32, 22, 49}, pc::FrameLine::Single, Colour::Normal);
  screen.put(20, 38, "Norvale", Colour::Normal);
  // Sixteen characters exactly fill columns 33 to 48 between the box's borders.
  screen.put(21, 33, "Quintara  - 1989", Colour::Normal);
  screen.put(23, 26, "Battere un tasto per continuare", Colour::Normal);
  screen.timedPause(8);
}

}  // namespace rastelo
