/*
 * Turns the program's three colours and its rectangles into calls on one text writer, and passes
 * keys, pauses and the beep on to the machine. The colour numbers are worked out at the moment of
 * drawing, so a change of colour mode shows only in what is drawn after it.
 */
#include "rastelo/screen_painter.hpp"

#include "pc/machine/machine.hpp"
#include "pc/runtime/pause.hpp"

namespace rastelo {

ScreenPainter::ScreenPainter(pc::Machine& machine) : machine_(machine), writer_(machine) {}

void ScreenPainter::use(Colour colour) {
  switch (colour) {
    case Colour::Normal: writer_.color(7, background()); break;
    // Normal with its two colours exchanged: 1 on 7 in colour mode, 0 on 7 without.
    case Colour::Highlight: writer_.color(background(), 7); break;
    case Colour::Accent: writer_.color(15, background()); break;
  }
}

void ScreenPainter::put(int row, int column, std::string_view text, Colour colour) {
  writer_.locate(row, column);
  put(text, colour);
}

void ScreenPainter::put(std::string_view text, Colour colour) {
  use(colour);
  writer_.print(text);
}

void ScreenPainter::frame(const pc::TextArea& area, pc::FrameLine line, Colour colour, pc::TextWriter::Fill fill) {
  use(colour);
  writer_.frame(area, line, fill);
}

void ScreenPainter::clearRegion(int top, int left, int bottom, int right) {
  // The attribute is the Normal pair in one byte, 0x17 for 7 on 1 and 0x07 for 7 on 0, so a
  // cleared area matches Normal text put there later.
  writer_.clear({top, left, bottom, right}, clearedAttribute());
}

void ScreenPainter::scrollRegionUp(int top, int left, int bottom, int right) {
  writer_.scrollUp({top, left, bottom, right}, clearedAttribute());
}

void ScreenPainter::scrollRegionDown(int top, int left, int bottom, int right) {
  writer_.scrollDown({top, left, bottom, right}, clearedAttribute());
}

pc::Key ScreenPainter::waitKey() { return machine_.readKey(); }

std::optional<pc::Key> ScreenPainter::timedPause(double seconds) { return pc::timedPause(machine_, seconds); }

void ScreenPainter::beep() { machine_.speaker().beep(); }

}  // namespace rastelo
