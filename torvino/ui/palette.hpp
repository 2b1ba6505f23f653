#pragma once
#include <cstdint>

namespace torvino::ui {

// The colours the toolkit and the screens built on it draw with, by role; values are text-mode
// colour numbers 0-15. The program gives the values; unset, white on blue, the bar and pull-downs
// cyan, highlights red and dialogs on white.
struct Palette {
  uint8_t screenBackground = 1;
  uint8_t mainText = 7;
  uint8_t brightText = 15;
  uint8_t menuBarBackground = 3;
  uint8_t menuBarActiveText = 4;
  uint8_t pullDownBackground = 3;
  uint8_t highlightBackground = 4;
  uint8_t dialogBackground = 7;
  uint8_t dialogFrame = 4;
  uint8_t dialogText = 1;
  uint8_t helpText = 1;

  static constexpr uint8_t attr(uint8_t fg, uint8_t bg) { return static_cast<uint8_t>(bg * 16 + fg); }
  uint8_t main() const { return attr(mainText, screenBackground); }
  uint8_t bright() const { return attr(brightText, screenBackground); }
  uint8_t reverse() const { return attr(screenBackground, mainText); }
  uint8_t bar() const { return attr(0, menuBarBackground); }
  uint8_t barActive() const { return attr(menuBarActiveText, menuBarBackground); }
  uint8_t barTitle() const { return attr(brightText, highlightBackground); }
  uint8_t pullDownFrame() const { return attr(highlightBackground, pullDownBackground); }
  uint8_t pullDownItem() const { return attr(0, pullDownBackground); }
  uint8_t pullDownSelected() const { return attr(brightText, highlightBackground); }
  uint8_t dialogFrameAttr() const { return attr(dialogFrame, dialogBackground); }
  uint8_t dialogTextAttr() const { return attr(dialogText, dialogBackground); }
  uint8_t dialogReverse() const { return attr(dialogBackground, dialogText); }
  uint8_t helpTextAttr() const { return attr(helpText, dialogBackground); }
};

}  // namespace torvino::ui
