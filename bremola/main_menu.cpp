#include "bremola/main_menu.hpp"

#include <optional>

#include "bremola/colours.hpp"
#include "bremola/school.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/theory_pages.hpp"
#include "pc/machine.hpp"

namespace bremola {

namespace {

// The old program polled the keyboard 3000 times a page; that is about five seconds here, spent
// asleep until a key comes.
constexpr double kPageSeconds = 5.0;

constexpr uint8_t kDoubleHorizontal = 205, kDoubleVertical = 186, kTopLeft = 201, kTopRight = 187, kBottomLeft = 200,
                  kBottomRight = 188, kTeeDown = 203, kTeeUp = 202, kTeeRight = 204, kTeeLeft = 185;
constexpr int kDivider = 40, kFrameBottom = 23, kPaneRule = 5;

void drawFrame(Session& s) {
  setColour(s, colour::kRed);
  repeatAt(s, 1, 1, kTopLeft, 1);
  repeatAt(s, 1, 2, kDoubleHorizontal, 78);
  repeatAt(s, 1, 80, kTopRight, 1);
  for (int row = 2; row < kFrameBottom; ++row) {
    repeatAt(s, row, 1, kDoubleVertical, 1);
    repeatAt(s, row, kDivider, kDoubleVertical, 1);
    repeatAt(s, row, 80, kDoubleVertical, 1);
  }
  repeatAt(s, kFrameBottom, 1, kBottomLeft, 1);
  repeatAt(s, kFrameBottom, 2, kDoubleHorizontal, 78);
  repeatAt(s, kFrameBottom, 80, kBottomRight, 1);
  repeatAt(s, 1, kDivider, kTeeDown, 1);
  repeatAt(s, kFrameBottom, kDivider, kTeeUp, 1);
  repeatAt(s, kPaneRule, kDivider, kTeeRight, 1);
  repeatAt(s, kPaneRule, kDivider + 1, kDoubleHorizontal, 39);
  repeatAt(s, kPaneRule, 80, kTeeLeft, 1);
}

void drawRightPane(Session& s) {
  setColour(s, colour::kCyan);
  printAt(s, 2, 52, school::kCredit);
  printAt(s, 3, 50, school::kName);
  printAt(s, 4, 51, school::kTown);
  printAt(s, 7, 45, " Curve di titolazione e pH ", colour::kBlack, colour::kWhite);
  setColour(s, colour::kWhite);
  printAt(s, 10, 42, padded("1 - Calcolo pH", 34));
  printAt(s, 12, 42, "2 - Acido forte  - Base forte");
  printAt(s, 14, 42, "3 - Acido debole - Base forte");
  printAt(s, 16, 42, padded("4 - Fine", 34));
}

void showPage(Session& s, int number) {
  const TheoryPage& page = theoryPage(number);
  printAt(s, 2, 11, page.title, colour::kRed, colour::kWhite);
  setColour(s, colour::kCyan);
  for (int i = 0; i < static_cast<int>(page.lines.size()); ++i) printAt(s, 4 + i, 3, padded(page.lines[static_cast<size_t>(i)], 36));
}

std::optional<MainChoice> choiceOf(pc::Key key) {
  if (key.ch >= '1' && key.ch <= '4') return static_cast<MainChoice>(key.ch - '0');
  return std::nullopt;
}

}  // namespace

MainChoice runMainMenu(Session& s) {
  clearTextScreen(s);
  drawFrame(s);
  drawRightPane(s);
  int page = 0;
  for (;;) {
    printAt(s, 19, 55, "Scegli (1-4) ");
    if (auto key = s.machine.pollKey())
      if (auto choice = choiceOf(*key)) return *choice;
    page = page % kTheoryPages + 1;
    showPage(s, page);
    // Any other key is read and dropped; the page stays its full time.
    const double until = s.machine.clock().elapsed() + kPageSeconds;
    for (double left; (left = until - s.machine.clock().elapsed()) > 0;) {
      if (!s.machine.waitForKey(left)) break;
      if (auto choice = choiceOf(*s.machine.pollKey())) return *choice;
    }
  }
}

}  // namespace bremola
