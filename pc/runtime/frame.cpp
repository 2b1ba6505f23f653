/*
 * Builds text frames from code page 437 box characters, one row at a time: a row looks up the
 * glyphs of its line style, then pads between its two ends.
 */
#include "pc/runtime/frame.hpp"

#include "pc/machine/cp437.hpp"

namespace pc {

FrameGlyphs frameGlyphs(FrameLine line) {
  constexpr FrameGlyphs kSingle{cp437(U'┌'), cp437(U'┐'), cp437(U'└'), cp437(U'┘'), cp437(U'│'), cp437(U'─')};
  constexpr FrameGlyphs kDouble{cp437(U'╔'), cp437(U'╗'), cp437(U'╚'), cp437(U'╝'), cp437(U'║'), cp437(U'═')};
  return line == FrameLine::Single ? kSingle : kDouble;
}

std::string frameRow(FrameLine line, FrameRow row, int width) {
  // Anything narrower than two ends would go negative below and wrap to a huge size_t.
  if (width < 2) return {};
  const FrameGlyphs g = frameGlyphs(line);
  const auto inside = static_cast<size_t>(width - 2);
  switch (row) {
    case FrameRow::Top: return g.topLeft + std::string(inside, g.horizontal) + g.topRight;
    case FrameRow::Middle: return g.vertical + std::string(inside, ' ') + g.vertical;
    case FrameRow::Bottom: return g.bottomLeft + std::string(inside, g.horizontal) + g.bottomRight;
  }
  return {};
}

}  // namespace pc
