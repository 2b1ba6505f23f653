#pragma once
#include <cstdint>
#include <string>

namespace pc {

enum class FrameLine { Single, Double };

// The box-drawing characters of a frame, code page 437.
struct FrameGlyphs {
  char topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal;
};
FrameGlyphs frameGlyphs(FrameLine line);

// A rectangle of the text screen by its corner cells, both included, in the rows and columns of
// whoever gives it (1-based for the text writer, 0-based for torvino's cells).
struct TextArea {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  int width() const { return right - left + 1; }
  int height() const { return bottom - top + 1; }
};

enum class FrameRow { Top, Middle, Bottom };
// One row of a frame `width` cells wide: the top or the bottom edge, or the sides with blanks
// between.
std::string frameRow(FrameLine line, FrameRow row, int width);

}  // namespace pc
