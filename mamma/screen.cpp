/*
 * Does for Screen what page_writer.cpp does for PageWriter, with the same bodies: text is placed
 * by locate and print, and a topic page starts from a cleared screen and a double frame. A layout
 * change has to be made in both to keep the two alike.
 */
#include "mamma/screen.hpp"

#include <string>

#include "pc/cp437.hpp"
#include "pc/machine.hpp"

namespace mamma {

using namespace pc::literals;

namespace {
constexpr int kFrameLeft = 3, kFrameRight = 75, kFrameTop = 1, kFrameBottom = 22;
}  // namespace

Screen::Screen(pc::Machine& machine) : machine_(machine), writer_(machine) {}

void Screen::clear() { writer_.cls(); }

void Screen::text(int row, int column, std::string_view cp437) {
  writer_.locate(row, column);
  writer_.print(cp437);
}

void Screen::show(std::span<const TextAt> texts) {
  for (const auto& t : texts) text(t.row, t.column, t.text);
}

void Screen::repeat(int row, int column, uint8_t cp437, int count) {
  writer_.locate(row, column);
  writer_.print(std::string(static_cast<size_t>(count), static_cast<char>(cp437)));
}

void Screen::echo(int row, int column, uint8_t cp437) {
  writer_.writeCell(row, column, cp437);
  writer_.locate(row, column + 1);
}

void Screen::topicFrame() {
  clear();
  writer_.frame({kFrameTop, kFrameLeft, kFrameBottom, kFrameRight}, pc::FrameLine::Double);
}

void Screen::rule(int row) { repeat(row, 4, static_cast<uint8_t>(pc::cp437(U'─')), 71); }

void Screen::continuePrompt() {
  // Row 23 is just below the frame, whose bottom is row 22.
  text(23, 5, "               ***** premere INVIO per continuare  *****          "_cp437);
  waitForEnter();
}

void Screen::waitForEnter() {
  writer_.showCursor(false);
  // Keys other than Enter are read and dropped.
  while (machine_.readKey().ch != pc::keys::kEnter) {
  }
}

}  // namespace mamma
