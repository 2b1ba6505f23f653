#include "mamma/screen.hpp"

#include <string>

#include "pc/cp437.hpp"
#include "pc/machine.hpp"

namespace mamma {

namespace {
constexpr uint8_t kDoubleHorizontal = 205, kDoubleVertical = 186, kDoubleTopLeft = 201, kDoubleTopRight = 187,
                  kDoubleBottomLeft = 200, kDoubleBottomRight = 188, kSingleHorizontal = 196;
constexpr int kFrameLeft = 3, kFrameRight = 75, kFrameTop = 1, kFrameBottom = 22;
}  // namespace

Screen::Screen(pc::Machine& machine) : machine_(machine), writer_(machine) {}

void Screen::clear() { writer_.cls(); }

void Screen::text(int row, int column, std::string_view utf8) {
  writer_.locate(row, column);
  writer_.print(pc::utf8ToCp437(utf8));
}

void Screen::show(std::span<const TextAt> texts) {
  for (const auto& t : texts) text(t.row, t.column, t.text);
}

void Screen::repeat(int row, int column, uint8_t cp437, int count) {
  writer_.locate(row, column);
  writer_.print(std::string(static_cast<size_t>(count), static_cast<char>(cp437)));
}

void Screen::echo(int row, int column, uint8_t cp437) {
  machine_.video().writeCell(row - 1, column - 1, cp437, writer_.attribute());
  writer_.locate(row, column + 1);
}

void Screen::topicFrame() {
  clear();
  const int inner = kFrameRight - kFrameLeft - 1;
  std::string top(1, static_cast<char>(kDoubleTopLeft));
  top.append(static_cast<size_t>(inner), static_cast<char>(kDoubleHorizontal));
  top += static_cast<char>(kDoubleTopRight);
  std::string bottom = top;
  bottom.front() = static_cast<char>(kDoubleBottomLeft);
  bottom.back() = static_cast<char>(kDoubleBottomRight);
  writer_.locate(kFrameTop, kFrameLeft);
  writer_.print(top);
  for (int row = kFrameTop + 1; row < kFrameBottom; ++row) {
    repeat(row, kFrameLeft, kDoubleVertical, 1);
    repeat(row, kFrameRight, kDoubleVertical, 1);
  }
  writer_.locate(kFrameBottom, kFrameLeft);
  writer_.print(bottom);
}

void Screen::rule(int row) { repeat(row, 4, kSingleHorizontal, 71); }

void Screen::continuePrompt() {
  text(23, 5, "               ***** premere INVIO per continuare  *****          ");
  waitForEnter();
}

void Screen::waitForEnter() {
  writer_.showCursor(false);
  while (machine_.readKey().ch != pc::keys::kEnter) {
  }
}

}  // namespace mamma
