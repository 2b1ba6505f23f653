// Drawing strings: the turtle commands C, U, D, L, R, M and the prefixes B and N.
#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "pc/machine/machine.hpp"
#include "pc/runtime/graphics/coordinates.hpp"
#include "pc/runtime/graphics/graphics.hpp"

namespace pc {

namespace {

// A cursor over one drawing string. The tests for what comes next skip blanks and semicolons but
// leave the character itself unread, so a caller can look first and then call number().
class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : text_(text) {}

  bool atEnd() {
    skipBlanks();
    return at_ >= text_.size();
  }
  // Reads without a bounds check or skipping blanks, so atEnd() must have just returned false.
  char letter() { return static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++]))); }
  bool signNext() {
    skipBlanks();
    return at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-');
  }
  bool digitNext() {
    skipBlanks();
    return at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]));
  }
  // An optionally signed whole number; blanks may stand before it and after its sign.
  int number() {
    int sign = 1;
    if (signNext()) sign = text_[at_++] == '-' ? -1 : 1;
    if (!digitNext()) fail("number expected");
    long value = 0;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      value = value * 10 + (text_[at_++] - '0');
      // Checked after each digit, so a long run of digits stops here before the value can
      // overflow.
      if (value > static_cast<long>(graphics_detail::kCoordinateLimit)) fail("number too large");
    }
    return static_cast<int>(sign * value);
  }
  void expect(char c) {
    skipBlanks();
    if (at_ >= text_.size() || text_[at_] != c) fail(std::string("'") + c + "' expected");
    ++at_;
  }
  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument("drawing string \"" + std::string(text_) + "\" at " + std::to_string(at_) + ": " + what);
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == ';')) ++at_;
  }
  std::string_view text_;
  size_t at_ = 0;
};

// Relative moves that run past the range stop at its edge, whereas a written number that is too
// large throws in number().
int clampCoordinate(long v) {
  auto limit = static_cast<long>(graphics_detail::kCoordinateLimit);
  return static_cast<int>(std::clamp(v, -limit - 1, limit));
}

}  // namespace

// drawLine moves the pen itself, so pen_ is set here only for a blank move. The start is saved
// first because N needs it afterwards.
void Graphics::moveTo(Point to, bool drawing, bool comeBack) {
  Point from = pen_;
  if (drawing) {
    drawLine(from, to, penColour_);
  } else {
    pen_ = to;
  }
  if (comeBack) pen_ = from;
}

// Each command is carried out as soon as it is read, so when a later one throws, the earlier
// lines, pen and colour stay.
void Graphics::draw(std::string_view commands) {
  CommandReader in(commands);
  bool drawing = true, comeBack = false;
  while (!in.atEnd()) {
    char command = in.letter();
    long dx = 0, dy = 0;
    Point to = pen_;
    switch (command) {
      // The continue skips the reset at the foot of the loop, so a prefix holds until the next
      // move, even across another prefix or a C. Both flags are local and end with the string.
      case 'B': drawing = false; continue;
      case 'N': comeBack = true; continue;
      case 'C': penColour_ = in.number(); continue;
      case 'U':
      case 'D':
      case 'L':
      case 'R': {
        // A missing count means one step. A signed count is accepted, so "u-3" goes down 3.
        long steps = in.digitNext() || in.signNext() ? in.number() : 1;
        if (command == 'U') dy = -steps;
        if (command == 'D') dy = steps;
        if (command == 'L') dx = -steps;
        if (command == 'R') dx = steps;
        to = {clampCoordinate(pen_.x + dx), clampCoordinate(pen_.y + dy)};
        break;
      }
      case 'M': {
        // Must be asked before number() consumes the sign. The sign of y is not asked about: it
        // only negates the value.
        bool relative = in.signNext();
        int x = in.number();
        in.expect(',');
        int y = in.number();
        // From 50,50, "m+10,-5" gives 60,45. Absolute values need no clamping because number() has
        // already limited them.
        to = relative ? Point{clampCoordinate(long{pen_.x} + x), clampCoordinate(long{pen_.y} + y)} : Point{x, y};
        break;
      }
      default: in.fail(std::string("unknown command '") + command + "'");
    }
    moveTo(to, drawing, comeBack);
    drawing = true;
    comeBack = false;
  }
}

}  // namespace pc
