/*
 * Puts text, region clearing and scrolling, key reading and pauses on top of a Machine. Callers
 * count rows and columns from 1, while the video calls count from 0, so each region call takes 1
 * off its four edges.
 */
#include "rastelo/screen.hpp"

#include "pc/machine.hpp"

namespace rastelo {

Screen::Screen(pc::Machine& machine) : machine_(machine), writer_(machine) {}

void Screen::use(Colour colour) {
  switch (colour) {
    case Colour::Normal: writer_.color(7, background()); break;
    // The normal pair swapped: the background colour becomes the text colour, on 7.
    case Colour::Highlight: writer_.color(background(), 7); break;
    case Colour::Accent: writer_.color(15, background()); break;
  }
}

void Screen::put(int row, int column, std::string_view text, Colour colour) {
  writer_.locate(row, column);
  put(text, colour);
}

void Screen::put(std::string_view text, Colour colour) {
  use(colour);
  writer_.print(text);
}

void Screen::clearRegion(int top, int left, int bottom, int right) {
  // Scrolling by 0 lines blanks the whole rectangle. Rows 13 to 25 and columns 1 to 80 go out as
  // 12 to 24 and 0 to 79.
  machine_.video().scrollUp(0, top - 1, left - 1, bottom - 1, right - 1, clearedAttribute());
}

void Screen::scrollRegionUp(int top, int left, int bottom, int right) {
  machine_.video().scrollUp(1, top - 1, left - 1, bottom - 1, right - 1, clearedAttribute());
}

void Screen::scrollRegionDown(int top, int left, int bottom, int right) {
  machine_.video().scrollDown(1, top - 1, left - 1, bottom - 1, right - 1, clearedAttribute());
}

std::string Screen::waitKey() {
  lastKey_ = machine_.readKey();
  if (lastKey_.extended()) return std::string{'\0', static_cast<char>(lastKey_.scan)};
  return std::string(1, static_cast<char>(lastKey_.ch));
}

void Screen::timedPause(double seconds) {
  auto& clock = machine_.clock();
  const double start = clock.timeOfDay();
  for (;;) {
    // The time of day restarts at midnight: from 86399 to 1 the difference is -86398, and adding a
    // day gives the 2 seconds that really passed.
    double passed = clock.timeOfDay() - start;
    if (passed < 0) passed += pc::Clock::kDay;  // past midnight
    if (passed >= seconds) return;
    if (machine_.waitForKey(seconds - passed)) {
      lastKey_ = machine_.readKey();
      return;
    }
  }
}

void Screen::beep() { machine_.speaker().beep(); }

}  // namespace rastelo
