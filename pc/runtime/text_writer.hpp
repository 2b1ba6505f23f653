#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "pc/runtime/frame.hpp"
#include "pc/runtime/text_cells.hpp"

namespace pc {

class Machine;

// The print/locate/colour screen writer of the programs that count rows 1 to 25 and columns 1 to
// 80. Text is code page 437 bytes. Printing follows the old runtime: an item that does not fit in
// the rest of the line goes whole to the next line; writing into the last column leaves the cursor
// pending there, and only the next character or a line end moves on; a line end on row 24 (or 25)
// scrolls rows 1 to 24 up, so row 25 is written only by placing the cursor there.
class TextWriter {
 public:
  explicit TextWriter(Machine& machine);

  // Foreground 0-31 (16-31 blink), background 0-7 (8-15 show as 0-7, steady).
  void color(int foreground, int background);
  void color(int foreground);
  int foreground() const { return foreground_; }
  int background() const { return background_; }
  uint8_t attribute() const;

  void locate(int row, int column);
  int row() const;     // 1-based
  int column() const;  // 1-based; 81 while a wrap is pending
  void showCursor(bool visible);

  // Prints and stays on the line.
  void print(std::string_view text);
  // Prints, then ends the line.
  void printLine(std::string_view text = {});
  // Clears the screen (rows 1 to 25) in the current colours and homes the cursor.
  void cls();

  // The cells themselves, 1-based like the writer; the cursor stays where it is.
  TextCells& cells() { return cells_; }
  void writeCell(int row, int column, uint8_t ch) { cells_.writeCell(row, column, ch, attribute()); }
  // BIOS scrolls of an area in the current colours, or in the attribute given.
  void clear(const TextArea& area) { cells_.clear(area, attribute()); }
  void clear(const TextArea& area, uint8_t attr) { cells_.clear(area, attr); }
  void scrollUp(const TextArea& area, uint8_t attr, int lines = 1) { cells_.scrollUp(area, lines, attr); }
  void scrollDown(const TextArea& area, uint8_t attr, int lines = 1) { cells_.scrollDown(area, lines, attr); }

  enum class Fill { Keep, Blank };
  // A frame printed in the current colours, row by row from the top; with Fill::Blank the inside
  // is blanked too. The cursor is left after the bottom-right corner.
  void frame(const TextArea& area, FrameLine line, Fill fill = Fill::Keep);

 private:
  void newLine();
  void put(uint8_t ch);

  Machine& machine_;
  TextCells cells_;
  int foreground_ = 7;
  int background_ = 0;
  bool pendingWrap_ = false;
};

// One line of typed text: echo at the cursor in the current colours, Backspace erases, Enter
// ends. At most `maxLength` characters; extended keys are ignored.
std::string inputLine(Machine& machine, TextWriter& writer, size_t maxLength = 255);

}  // namespace pc
