#include "bremola/screen.hpp"

#include "bremola/colours.hpp"
#include "bremola/session.hpp"
#include "pc/cp437.hpp"
#include "pc/machine.hpp"

namespace bremola {

namespace {
constexpr int kColourText80 = 3;
}

void setColour(Session& session, int foreground, int background) { session.writer.color(foreground, background); }

void printAt(Session& session, int row, int column, std::string_view utf8) {
  session.writer.locate(row, column);
  session.writer.print(pc::utf8ToCp437(utf8));
}

void printAt(Session& session, int row, int column, std::string_view utf8, int foreground, int background) {
  setColour(session, foreground, background);
  printAt(session, row, column, utf8);
}

void print(Session& session, std::string_view utf8) { session.writer.print(pc::utf8ToCp437(utf8)); }

void repeatAt(Session& session, int row, int column, uint8_t cp437, int count) {
  session.writer.locate(row, column);
  session.writer.print(std::string(static_cast<size_t>(count), static_cast<char>(cp437)));
}

void clearTextScreen(Session& session) {
  if (session.machine.video().mode() != kColourText80) session.machine.video().setMode(kColourText80);
  setColour(session, colour::kWhite, colour::kBlack);
  session.writer.cls();
}

void showClock(Session& session, int row, int column) {
  session.writer.showCursor(false);
  session.writer.locate(row, column);
  session.writer.print(session.machine.clock().text());
}

std::string padded(std::string_view utf8, int width) {
  std::string text(utf8);
  size_t shown = 0;
  for (size_t pos = 0; pos < text.size();) {
    pc::utf8Decode(text, pos);
    ++shown;
  }
  if (shown < static_cast<size_t>(width)) text.append(static_cast<size_t>(width) - shown, ' ');
  return text;
}

}  // namespace bremola
