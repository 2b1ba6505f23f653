/*
 * Thin drawing helpers over the session's text writer. They share its current colours and cursor,
 * so a colour set by one call stays for whatever is printed next, and the coloured printAt and the
 * heading both end in the plain printAt.
 */
#include "bremola/screen.hpp"

#include "bremola/colours.hpp"
#include "bremola/school.hpp"
#include "bremola/session.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/machine.hpp"

namespace bremola {

using namespace pc::literals;

namespace {
constexpr int kColourText80 = 3;
}

void setColour(Session& session, int foreground, int background) { session.writer.color(foreground, background); }

void printAt(Session& session, int row, int column, std::string_view text) {
  session.writer.locate(row, column);
  session.writer.print(text);
}

void printAt(Session& session, int row, int column, std::string_view text, int foreground, int background) {
  setColour(session, foreground, background);
  printAt(session, row, column, text);
}

void print(Session& session, std::string_view text) { session.writer.print(text); }

// The count must not be negative: the cast to size_t would turn -1 into an enormous length. With 0
// the cursor still moves.
void repeatAt(Session& session, int row, int column, char cp437, int count) {
  session.writer.locate(row, column);
  session.writer.print(std::string(static_cast<size_t>(count), cp437));
}

void clearTextScreen(Session& session) {
  // In 80-column mode already, only the colours and the clearing are needed.
  if (session.machine.video().mode() != kColourText80) session.machine.video().setMode(kColourText80);
  setColour(session, colour::kWhite, colour::kBlack);
  session.writer.cls();
}

void showClock(Session& session, int row, int column) {
  session.writer.showCursor(false);
  session.writer.locate(row, column);
  session.writer.print(session.machine.clock().text());
}

void schoolHeading(Session& session, int foreground) {
  setColour(session, foreground);
  printAt(session, 1, 1, school::kName);
  printAt(session, 2, 1, "Laboratorio Chimico"_cp437);
  printAt(session, 3, 1, school::kTown);
}

}  // namespace bremola
