#include "rastelo/block_letters.hpp"
#include "rastelo/session.hpp"

namespace rastelo {

void showTitle(Session& s) {
  Screen& screen = s.screen;
  screen.use(Colour::Normal);
  screen.writer().cls();
  screen.put(1, 1, "\xC9" + std::string(78, '\xCD') + "\xBB", Colour::Normal);
  for (int row = 2; row <= 23; ++row) {
    screen.put(row, 1, "\xBA", Colour::Normal);
    screen.put(row, 80, "\xBA", Colour::Normal);
  }
  screen.put(24, 1, "\xC8" + std::string(78, '\xCD') + "\xBC", Colour::Normal);
  const auto upper = blockLetters("SOCIETA'");
  const auto lower = blockLetters("SPORTIVE");
  for (int i = 0; i < 6; ++i) {
    screen.put(4 + i, 9, upper[static_cast<size_t>(i)], Colour::Normal);
    screen.put(12 + i, 9, lower[static_cast<size_t>(i)], Colour::Normal);
  }
  screen.put(19, 32, "\xDA" + std::string(16, '\xC4') + "\xBF", Colour::Normal);
  for (int row = 20; row <= 21; ++row) {
    screen.put(row, 32, "\xB3", Colour::Normal);
    screen.put(row, 49, "\xB3", Colour::Normal);
  }
  screen.put(22, 32, "\xC0" + std::string(16, '\xC4') + "\xD9", Colour::Normal);
  screen.put(20, 38, "Norvale", Colour::Normal);
  screen.put(21, 33, "Quintara  - 1989", Colour::Normal);
  screen.put(23, 26, "Battere un tasto per continuare", Colour::Normal);
  screen.timedPause(8);
}

}  // namespace rastelo
