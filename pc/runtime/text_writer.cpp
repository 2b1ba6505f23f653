/*
 * Prints text at the cursor with the line breaking of the old runtime, and reads a typed line with
 * echo. The print calls end in put, which writes one cell and moves the cursor; newLine moves down
 * or scrolls. They share pendingWrap_, set when the last column is filled, while the real cursor
 * still stands on that column. Whatever moves the cursor must therefore clear the flag, or the
 * next character starts a line too many.
 */
#include "pc/runtime/text_writer.hpp"

#include <algorithm>

#include "pc/machine/machine.hpp"

namespace pc {

TextWriter::TextWriter(Machine& machine) : machine_(machine), cells_(machine.video(), TextCells::Origin::One) {}

void TextWriter::color(int foreground, int background) {
  foreground_ = foreground;
  background_ = background;
}

void TextWriter::color(int foreground) { foreground_ = foreground; }

// For example, foreground 20 (0x14) on background 9 gives colour 4, the blink bit 0x80 and
// background 1, so 0x94.
uint8_t TextWriter::attribute() const {
  int fg = foreground_ & 0x0F;
  int blink = (foreground_ & 0x10) ? 0x80 : 0;
  // The runtime takes the background modulo 8: with blinking enabled the display has no bright
  // backgrounds, and a bar or a whole screen of blinking text is not what the programs meant.
  int bg = background_ & 0x07;
  return static_cast<uint8_t>(blink | (bg << 4) | fg);
}

void TextWriter::locate(int row, int column) {
  cells_.setCursor(row, column);
  pendingWrap_ = false;
}

int TextWriter::row() const { return cells_.cursorRow(); }

int TextWriter::column() const { return pendingWrap_ ? machine_.video().columns() + 1 : cells_.cursorColumn(); }

void TextWriter::showCursor(bool visible) { machine_.video().showCursor(visible); }

void TextWriter::newLine() {
  auto& v = machine_.video();
  pendingWrap_ = false;
  int r = v.cursorRow();
  // The row counts from 0 here, so kRows - 2 is the writer's row 24. A cursor placed on row 25
  // also comes this way and goes up to row 24 after the scroll.
  if (r >= Video::kRows - 2) {
    v.scrollUp(1, 0, 0, Video::kRows - 2, v.columns() - 1, attribute());
    v.setCursor(Video::kRows - 2, 0);
  } else {
    v.setCursor(r + 1, 0);
  }
}

void TextWriter::put(uint8_t ch) {
  auto& v = machine_.video();
  // The wrap waits for the next character, so a text that just fills row 24 does not scroll the
  // screen by itself.
  if (pendingWrap_) newLine();
  v.writeCell(v.cursorRow(), v.cursorCol(), ch, attribute());
  if (v.cursorCol() + 1 >= v.columns()) {
    pendingWrap_ = true;
  } else {
    v.setCursor(v.cursorRow(), v.cursorCol() + 1);
  }
}

void TextWriter::print(std::string_view text) {
  auto& v = machine_.video();
  // At column 71 of 80 the room is 10, so an 11-character item starts a new line. With a wrap
  // pending column() is 81 and the room 0. An item longer than a whole row is not moved but broken
  // where the row ends.
  int room = v.columns() - (column() - 1);
  if (static_cast<int>(text.size()) > room && static_cast<int>(text.size()) <= v.columns() && column() > 1) newLine();
  for (char c : text) {
    auto ch = static_cast<uint8_t>(c);
    // Only CR ends the line; a line feed has no case of its own and is put as a cell.
    if (ch == '\r') {
      newLine();
    } else if (ch == 7) {
      machine_.speaker().beep();
    } else {
      put(ch);
    }
  }
}

void TextWriter::printLine(std::string_view text) {
  print(text);
  newLine();
}

void TextWriter::cls() {
  auto& v = machine_.video();
  v.scrollUp(0, 0, 0, Video::kRows - 1, v.columns() - 1, attribute());
  v.setCursor(0, 0);
  pendingWrap_ = false;
}

void TextWriter::frame(const TextArea& a, FrameLine line, Fill fill) {
  // Too small for four corners: nothing is drawn and the cursor stays.
  if (a.width() < 2 || a.height() < 2) return;
  locate(a.top, a.left);
  print(frameRow(line, FrameRow::Top, a.width()));
  const std::string middle = frameRow(line, FrameRow::Middle, a.width());
  for (int row = a.top + 1; row < a.bottom; ++row) {
    if (fill == Fill::Blank) {
      locate(row, a.left);
      print(middle);
    } else {
      // The middle row's first character serves for both sides. An edge printed in the last column
      // leaves a wrap pending, which the next locate drops before it can scroll.
      locate(row, a.left);
      print(middle.substr(0, 1));
      locate(row, a.right);
      print(middle.substr(0, 1));
    }
  }
  locate(a.bottom, a.left);
  print(frameRow(line, FrameRow::Bottom, a.width()));
}

std::string inputLine(Machine& machine, TextWriter& writer, size_t maxLength) {
  std::string text;
  writer.showCursor(true);
  for (;;) {
    Key k = machine.readKey();
    if (k.extended()) continue;
    if (k.ch == keys::kEnter) break;
    if (k.ch == keys::kBackspace) {
      if (!text.empty()) {
        text.pop_back();
        // the last character may stand at the end of the row above, where the input wrapped
        int row = writer.row();
        // With a wrap pending column() is 81, so this gives 80, the cell just filled. From column
        // 1 it gives 0, and the erasing goes on at the end of the row above.
        int col = writer.column() - 1;
        if (col < 1 && row > 1) {
          --row;
          col = machine.video().columns();
        }
        col = std::max(col, 1);
        writer.locate(row, col);
        // The blank moves the cursor on, or leaves a wrap pending in the last column, so it has to
        // be placed again.
        writer.print(" ");
        writer.locate(row, col);
      }
      continue;
    }
    // At full length further characters are dropped without echo; Enter and Backspace are handled
    // above and still work.
    if (k.ch < 32 || text.size() >= maxLength) continue;
    text += static_cast<char>(k.ch);
    writer.print(std::string(1, static_cast<char>(k.ch)));
  }
  return text;
}

}  // namespace pc
