#pragma once

namespace menu {

// The colours of every menu screen, one set for a colour adapter and one for a monochrome one.
struct ColourSet {
  int background;    // selection, warning, loading and farewell screens
  int clearing;      // foreground when the selection screen is cleared
  int frame;         // double frame and dividers
  int instructions;  // instructions and banner; also the highlight bar's background
  int issue;         // issue number and date
  int titles;        // catalogue titles and advertisement lines
  int warning;       // warning and loading boxes, version box, subscription headings
  int waiting;       // after loading; body text of the subscription screens
  int farewell;
  int fieldForeground;  // subscription input fields
  int fieldBackground;
};

inline constexpr int kHighlightText = 0;
inline constexpr int kBlinkingWhite = 31;
inline constexpr int kBrightWhite = 15;
inline constexpr int kBlack = 0;

const ColourSet& colourSet(bool monochrome);

}  // namespace menu
