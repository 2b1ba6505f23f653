#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/runtime/graphics/image.hpp"
#include "pc/runtime/text_writer.hpp"

namespace pc {

class Machine;
class Video;

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

// How much of a circle to draw and how tall it is. Angles in radians, 0 at three o'clock,
// counter-clockwise from start to end (a start above the end passes through 0). Aspect is the
// vertical radius over the horizontal one; without it the circle is round on a 4:3 display.
struct CircleShape {
  std::optional<double> start;
  std::optional<double> end;
  std::optional<double> aspect;
};

// The drawing primitives of the graphics modes, over the machine's video. Coordinates may be
// fractional and go to the nearest pixel (halves to even); whatever falls outside the screen is
// clipped. Colours are taken modulo the mode's colour count.
//
// The object keeps the pen between calls: the last point referenced, which every operation but
// put and text moves (a pixel to itself, a line or box to its second corner, a circle to its
// centre, a fill to its seed, a drawing string to where it stopped), and the colour of drawing
// strings. Change modes through setMode so the pen starts afresh at the screen centre.
class Graphics {
 public:
  // What reading a pixel outside the screen (or in a text mode) gives: no colour of any mode.
  static constexpr int kOutside = -1;

  explicit Graphics(Machine& machine);

  // Sets the BIOS mode and clears the screen; false, with nothing changed, when the adapter
  // cannot show it. The pen goes to the centre, the drawing colour to the brightest colour.
  bool setMode(int mode);
  // All pixels 0, the text cells blank, the cursor to row 1, column 1, the pen to the centre;
  // the drawing-string colour is kept.
  void clear();

  int width() const;
  int height() const;
  int colourCount() const;  // 4 in 320 x 200, 2 in 640 x 200, 0 in text modes
  double defaultAspect() const;
  Point pen() const { return pen_; }
  int penColour() const { return penColour_; }

  void setPixel(double x, double y, int colour);
  int pixel(double x, double y) const;  // kOutside off the screen

  void line(double x1, double y1, double x2, double y2, int colour);
  void box(double x1, double y1, double x2, double y2, int colour);
  // Also blanks the text cells it covers whole, so text dumps do not show letters painted over.
  void filledBox(double x1, double y1, double x2, double y2, int colour);
  void circle(double x, double y, double radius, int colour, const CircleShape& shape = {});
  // Sets to `colour` every pixel reachable from (x, y) in the four directions without crossing
  // the border colour (by default the fill colour itself).
  void fill(double x, double y, int colour, std::optional<int> border = {});

  // The rectangle with these inclusive corners (in any order); pixels off the screen read 0.
  Image capture(double x1, double y1, double x2, double y2) const;
  // Exclusive-or of the image into the screen with its top-left corner at (x, y): colour 0
  // leaves the screen as it is, and putting the same image twice restores it.
  void put(const Image& image, double x, double y);

  // Interprets a drawing string: C n colour; U, D, L, R n moves; M x,y absolute or, when the
  // first number has a sign, relative; B (no drawing) and N (come back) prefix the next move.
  // Throws std::invalid_argument at a command it does not know; what came before stays drawn.
  void draw(std::string_view commands);

  // Text in 8 x 8 cells of 40 or 80 columns by 25 rows, counted from 1, white on black. The video
  // draws the glyphs into the framebuffer and keeps the characters in its cells for text dumps.
  void locate(int row, int column);
  void print(std::string_view text);  // code page 437; stays on the line
  void printLine(std::string_view text = {});
  void printNumber(double value);  // the standard number format with its trailing blank
  void printMasked(std::string_view mask, double value);
  TextWriter& text() { return text_; }

 private:
  // Without bounds or version bookkeeping: callers clip and touch once per operation.
  void plot(int x, int y, int colour);
  void drawLine(Point from, Point to, int colour);
  void moveTo(Point to, bool drawing, bool comeBack);
  void resetPen();

  Video& video_;
  TextWriter text_;
  Point pen_;
  int penColour_ = 3;
};

}  // namespace pc
