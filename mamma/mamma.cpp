#include "mamma/mamma.hpp"

#include "mamma/colour_question.hpp"
#include "mamma/employment_questions.hpp"
#include "mamma/session.hpp"
#include "mamma/title_screen.hpp"
#include "pc/machine/machine.hpp"

namespace mamma {

namespace {

// The colour set asks for text 7 on background 9; the display has no bright backgrounds, so
// background 9 is shown as its dark form, blue: steady white on blue.
constexpr int kColourForeground = 7, kColourBackground = 9 & 7;

// The text colour of the screen's first cell, blinking as 16-31.
int foregroundOnScreen(const pc::Machine& machine) {
  const uint8_t attribute = machine.video().cell(0, 0).attr;
  return (attribute & 0x0F) | ((attribute & 0x80) ? 16 : 0);
}

void useColours(Session& session, ColourChoice choice) {
  if (choice == ColourChoice::Colour) {
    session.writer.color(kColourForeground, kColourBackground);
  } else {
    // The monochrome set keeps the text colour of the cleared screen, on black.
    session.writer.color(foregroundOnScreen(session.machine), 0);
  }
}

}  // namespace

int run(pc::Machine& machine) {
  Session session(machine);
  // The colours in force are those the screen already has (what DOS or the menu left).
  session.writer.color(foregroundOnScreen(machine), (machine.video().cell(0, 0).attr >> 4) & 7);
  session.writer.showCursor(false);
  session.writer.cls();
  useColours(session, colourQuestion(session));
  session.writer.cls();
  while (titleScreen(session) == TitleChoice::FindOutMore) employmentQuestions(session);
  session.writer.cls();
  session.writer.showCursor(true);
  return 0;
}

}  // namespace mamma
