#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/machine/keyboard.hpp"
#include "pc/runtime/text_writer.hpp"

namespace pc {
class Machine;
}

namespace rastelo {

enum class Colour { Normal, Highlight, Accent };

// The screen primitives every screen of the program uses, and the colour set of the mode.
class ScreenPainter {
 public:
  explicit ScreenPainter(pc::Machine& machine);

  pc::Machine& machine() { return machine_; }
  pc::TextWriter& writer() { return writer_; }

  bool colourMode() const { return colourMode_; }
  void setColourMode(bool colour) { colourMode_ = colour; }
  int background() const { return colourMode_ ? 1 : 0; }
  uint8_t clearedAttribute() const { return colourMode_ ? 0x17 : 0x07; }
  void use(Colour colour);

  // Text at a row and column (1-based) in a colour; the cursor stays after it.
  void put(int row, int column, std::string_view text, Colour colour);
  // Text at the cursor in a colour.
  void put(std::string_view text, Colour colour);

  // A frame in a colour (pc::TextWriter::frame); the cursor is left after its last corner.
  void frame(const pc::TextArea& area, pc::FrameLine line, Colour colour, pc::TextWriter::Fill fill = pc::TextWriter::Fill::Keep);

  // Blanks the rectangle with the cleared-region attribute (BIOS scroll of 0 lines).
  void clearRegion(int top, int left, int bottom, int right);
  // One line up or down within the rectangle.
  void scrollRegionUp(int top, int left, int bottom, int right);
  void scrollRegionDown(int top, int left, int bottom, int right);

  // The next key as the BIOS gives it.
  pc::Key waitKey();
  // Returns after `seconds` of the time of day or at the first key, which it takes and gives back.
  std::optional<pc::Key> timedPause(double seconds);
  void beep();

 private:
  pc::Machine& machine_;
  pc::TextWriter writer_;
  bool colourMode_ = true;
};

}  // namespace rastelo
