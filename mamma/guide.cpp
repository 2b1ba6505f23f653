#include "mamma/guide.hpp"

#include "mamma/screens.hpp"
#include "pc/machine.hpp"

namespace mamma {

namespace {

// The colour set asks for text 7 on background 9; the display has no bright backgrounds, so
// background 9 is shown as its dark form, blue: steady white on blue.
constexpr int kColourForeground = 7, kColourBackground = 9 & 7;
}  // namespace

Guide::Guide(pc::Machine& machine) : machine_(machine), screen_(machine) {}

void Guide::takeStartColours() {
  // The colours in force are those the screen already has (what DOS or the menu left).
  const uint8_t attribute = machine_.video().cell(0, 0).attr;
  startForeground_ = (attribute & 0x0F) | ((attribute & 0x80) ? 16 : 0);
  startBackground_ = (attribute >> 4) & 7;
}

void Guide::useColours(bool colour) {
  if (colour) {
    screen_.setColours(kColourForeground, kColourBackground);
  } else {
    // The monochrome set keeps the text colour of the cleared screen, on black.
    const uint8_t attribute = machine_.video().cell(0, 0).attr;
    screen_.setColours((attribute & 0x0F) | ((attribute & 0x80) ? 16 : 0), 0);
  }
}

int Guide::run() {
  takeStartColours();
  screen_.setColours(startForeground_, startBackground_);
  screen_.writer().showCursor(false);
  screen_.clear();
  useColours(colourQuestion(screen_) == ColourChoice::Colour);
  screen_.clear();
  while (titleScreen(screen_) == TitleChoice::FindOutMore) employmentQuestions(screen_);
  screen_.clear();
  screen_.writer().showCursor(true);
  return 0;
}

}  // namespace mamma
