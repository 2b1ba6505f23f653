#include "bremola/main_menu.hpp"

#include <optional>

#include "bremola/colours.hpp"
#include "bremola/school.hpp"
#include "bremola/screen.hpp"
#include "bremola/session.hpp"
#include "bremola/theory_pages.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"
#include "pc/machine/strings.hpp"
#include "pc/runtime/answer_key.hpp"
#include "pc/runtime/pause.hpp"

namespace bremola {

using namespace pc::literals;

namespace {

// The old program polled the keyboard 3000 times a page; that is about five seconds here, spent
// asleep until a key comes.
constexpr double kPageSeconds = 5.0;

constexpr int kDivider = 40, kFrameBottom = 23, kPaneRule = 5;

// The double frame of both panes, the divider between them and the rule under the school's box.
void drawFrame(Session& s) {
  setColour(s, colour::kRed);
  s.writer.frame({1, 1, kFrameBottom, 80}, pc::FrameLine::Double);
  printAt(s, 1, kDivider, "╦"_cp437);
  for (int row = 2; row < kFrameBottom; ++row) printAt(s, row, kDivider, "║"_cp437);
  printAt(s, kFrameBottom, kDivider, "╩"_cp437);
  printAt(s, kPaneRule, kDivider, "╠"_cp437);
  repeatAt(s, kPaneRule, kDivider + 1, pc::cp437(U'═'), 39);
  printAt(s, kPaneRule, 80, "╣"_cp437);
}

void drawRightPane(Session& s) {
  setColour(s, colour::kCyan);
  printAt(s, 2, 52, school::kCredit);
  printAt(s, 3, 50, school::kName);
  printAt(s, 4, 51, school::kTown);
  printAt(s, 7, 45, " Curve di titolazione e pH "_cp437, colour::kBlack, colour::kWhite);
  setColour(s, colour::kWhite);
  printAt(s, 10, 42, pc::padRight("1 - Calcolo pH"_cp437, 34));
  printAt(s, 12, 42, "2 - Acido forte  - Base forte"_cp437);
  printAt(s, 14, 42, "3 - Acido debole - Base forte"_cp437);
  printAt(s, 16, 42, pc::padRight("4 - Fine"_cp437, 34));
}

void showPage(Session& s, int number) {
  const TheoryPage& page = theoryPage(number);
  printAt(s, 2, 11, page.title, colour::kRed, colour::kWhite);
  setColour(s, colour::kCyan);
  for (int i = 0; i < static_cast<int>(page.lines.size()); ++i)
    printAt(s, 4 + i, 3, pc::padRight(page.lines[static_cast<size_t>(i)], 36));
}

std::optional<MainChoice> choiceOf(pc::Key key) {
  if (const auto digit = pc::answerOf(key, "1234")) return static_cast<MainChoice>(*digit - '0');
  return std::nullopt;
}

}  // namespace

MainChoice runMainMenu(Session& s) {
  clearTextScreen(s);
  drawFrame(s);
  drawRightPane(s);
  int page = 0;
  for (;;) {
    printAt(s, 19, 55, "Scegli (1-4) "_cp437);
    if (auto key = s.machine.pollKey())
      if (auto choice = choiceOf(*key)) return *choice;
    page = page % kTheoryPages + 1;
    showPage(s, page);
    // Any other key is read and dropped; the page stays its full time.
    const double until = s.machine.clock().elapsed() + kPageSeconds;
    for (double left; (left = until - s.machine.clock().elapsed()) > 0;) {
      const auto key = pc::keyWithin(s.machine, left);
      if (!key) break;
      if (auto choice = choiceOf(*key)) return *choice;
    }
  }
}

}  // namespace bremola
