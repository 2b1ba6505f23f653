#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "pc/machine/video.hpp"

namespace pc::terminal {

enum class ColourDepth { Basic16, Palette256, Direct };
// What the terminal's environment says it can show (COLORTERM, TERM).
ColourDepth colourDepthFromEnvironment();

// Draws the text screen in a terminal: code page 437 as Unicode, the 16 colours (the terminal's
// own 16, the nearest of 256, or the exact ones in direct colour), blinking through the terminal.
// Each update sends only the cells that changed since the last one.
class ScreenWriter {
 public:
  explicit ScreenWriter(ColourDepth depth) : depth_(depth) {}

  // The bytes that bring the terminal to the screen of `video`, drawn with its top-left corner at
  // the 0-based terminal row and column given.
  std::string update(const Video& video, int top, int left);
  // The terminal's contents are unknown (cleared, resized): the next update sends everything.
  void invalidate() { valid_ = false, cursorShown_ = -1, cursorShape_ = -1; }

 private:
  std::string sgr(uint8_t attr, bool mono) const;

  ColourDepth depth_;
  std::array<Cell, Video::kRows * Video::kMaxColumns> sent_{};
  bool valid_ = false;
  int sentColumns_ = 0, sentMode_ = -1, sentTop_ = -1, sentLeft_ = -1;
  int cursorRow_ = -1, cursorCol_ = -1, cursorShape_ = -1;
  int cursorShown_ = -1;  // -1: not known
};

}  // namespace pc::terminal
