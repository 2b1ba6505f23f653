/*
 * Writes the text screen as escape sequences by comparing it with a copy of the cells last sent.
 * An update skips matching cells, moves and recolours only where needed, then settles the cursor's
 * shape, place and visibility. A first draw, or a change of mode, width or origin, clears the
 * terminal and sends every cell.
 */
#include "pc/host/terminal/screen_writer.hpp"

#include <cstdlib>
#include <string_view>

#include "pc/host/render.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/grid.hpp"

namespace pc::terminal {
namespace {

// The PC's colour order (blue is 1) against ANSI's (red is 1).
constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Picks from the 6x6x6 colour cube only, each channel on its own: 0xAA5500 has levels 3, 1 and 0,
// giving 16 + 108 + 6 = 130.
int nearest256(uint32_t rgb) {
  static constexpr int kLevels[6] = {0, 95, 135, 175, 215, 255};
  auto level = [](int v) {
    int best = 0;
    for (int i = 1; i < 6; ++i)
      if (std::abs(kLevels[i] - v) < std::abs(kLevels[best] - v)) best = i;
    return best;
  };
  int r = level(static_cast<int>(rgb >> 16 & 0xFF)), g = level(static_cast<int>(rgb >> 8 & 0xFF)),
      b = level(static_cast<int>(rgb & 0xFF));
  return 16 + 36 * r + 6 * g + b;
}

std::string colour(ColourDepth depth, int index, bool background) {
  uint32_t rgb = textPalette()[static_cast<size_t>(index)];
  switch (depth) {
    case ColourDepth::Direct:
      return std::string(background ? "48;2;" : "38;2;") + std::to_string(rgb >> 16 & 0xFF) + ";" +
             std::to_string(rgb >> 8 & 0xFF) + ";" + std::to_string(rgb & 0xFF);
    case ColourDepth::Palette256: return std::string(background ? "48;5;" : "38;5;") + std::to_string(nearest256(rgb));
    case ColourDepth::Basic16: break;
  }
  // Bright colours lie 60 higher: foreground 12 is 30 + 1 + 60 = 91.
  int base = (background ? 40 : 30) + kAnsi[index & 7];
  return std::to_string(index >= 8 ? base + 60 : base);
}

std::string moveTo(int row, int col) { return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H"; }

}  // namespace

ColourDepth colourDepthFromEnvironment() {
  const char* colorterm = std::getenv("COLORTERM");
  if (colorterm) {
    std::string_view c(colorterm);
    if (c == "truecolor" || c == "24bit") return ColourDepth::Direct;
  }
  const char* term = std::getenv("TERM");
  if (term && std::string_view(term).find("256color") != std::string_view::npos) return ColourDepth::Palette256;
  return ColourDepth::Basic16;
}

std::string ScreenWriter::sgr(uint8_t attr, bool mono) const {
  // Bit 7 is blinking, which leaves three bits for the background, so it is never bright.
  int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
  bool underline = false;
  if (mono) {
    // The monochrome adapter's rules in colour terms: reverse, underline, unseen, intense.
    int f = attr & 0x07;
    if (bg == 7 && f == 0) {
      fg = 0, bg = 7;
    } else if (f == 0) {
      // No foreground bits and a background other than 7: black on black.
      fg = 0, bg = 0;
    } else {
      underline = f == 1 && bg == 0;
      fg = (attr & 0x08) ? 15 : 7, bg = 0;
    }
  }
  // The leading 0 drops blinking and underline left by the cell before.
  std::string s = "\x1b[0;";
  if (attr & 0x80) s += "5;";
  if (underline) s += "4;";
  return s + colour(depth_, fg, false) + ";" + colour(depth_, bg, true) + "m";
}

std::string ScreenWriter::update(const Video& video, int top, int left) {
  std::string out;
  int columns = video.columns();
  bool mono = video.isMonochrome();
  if (!valid_ || columns != sentColumns_ || video.mode() != sentMode_ || top != sentTop_ || left != sentLeft_) {
    out += "\x1b[0m\x1b[2J";
    valid_ = false;
  }
  int at = -1;  // terminal column the output cursor is at on `atRow`
  int atRow = -1;
  int attrNow = -1;
  for (int r = 0; r < Video::kRows; ++r) {
    for (int c = 0; c < columns; ++c) {
      Cell cell = video.cell(r, c);
      Cell& was = sent_[gridIndex(r, c, Video::kMaxColumns)];
      if (valid_ && cell == was) continue;
      // Neighbouring changed cells need no move, since writing one advances the cursor to the
      // next.
      if (atRow != r || at != c) out += moveTo(top + r, left + c);
      // The starting -1 equals no attribute byte, so the first cell written sets its colours.
      if (cell.attr != attrNow) out += sgr(cell.attr, mono), attrNow = cell.attr;
      // A real NUL would not advance the terminal's cursor and `at` would be wrong.
      char32_t ch = cell.ch == 0 ? U' ' : cp437ToUnicode(cell.ch);
      out += utf8Encode(ch);
      was = cell;
      atRow = r, at = c + 1;
    }
  }
  if (!out.empty()) out += "\x1b[0m";
  valid_ = true;
  sentColumns_ = columns, sentMode_ = video.mode(), sentTop_ = top, sentLeft_ = left;

  // A start line below the end line hides the cursor; the mask keeps just the line number.
  bool show = !video.isGraphics() && video.cursorVisible() && (video.cursorStart() & 0x1F) <= video.cursorEnd();
  // DECSCUSR: 3 a blinking underline, 1 a blinking block (half and full blocks alike).
  int lines = mono ? 14 : 8;
  int shape = (video.cursorStart() & 0x1F) >= lines * 3 / 4 ? 3 : 1;
  if (show && shape != cursorShape_) out += "\x1b[" + std::to_string(shape) + " q", cursorShape_ = shape;
  // Drawing cells moves the terminal's cursor too, so any output means placing it again.
  if (show && (!out.empty() || video.cursorRow() != cursorRow_ || video.cursorCol() != cursorCol_ || cursorShown_ != 1)) {
    out += moveTo(top + video.cursorRow(), left + video.cursorCol());
    cursorRow_ = video.cursorRow(), cursorCol_ = video.cursorCol();
  }
  // The unknown state -1 matches neither value, so after invalidate() one of the two is sent.
  if (int(show) != cursorShown_) out += show ? "\x1b[?25h" : "\x1b[?25l", cursorShown_ = show;
  return out;
}

}  // namespace pc::terminal
