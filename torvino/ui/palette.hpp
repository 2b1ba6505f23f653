/*
 * Maps each role on the screen to a text-mode colour number, for a colour or a monochrome set.
 * Palette::of fills in the fields, and the small methods pair a foreground with a background into
 * the attribute byte that the drawing calls take, so drawing code asks for a role and not a
 * number. Two inline functions translate the set to and from its stored word.
 */
#pragma once
#include <cstdint>

namespace torvino::ui {

enum class ColourSet { Colour, Monochrome };

// Every colour the program uses, by role; values are text-mode colour numbers 0-15.
struct Palette {
  uint8_t screenBackground;
  uint8_t mainText;
  uint8_t brightText;
  uint8_t matchdayHeading;
  uint8_t menuBarBackground;
  uint8_t menuBarActiveText;
  uint8_t pullDownBackground;
  // Serves as a foreground too, for the pull-down frame.
  uint8_t highlightBackground;
  uint8_t dialogBackground;
  uint8_t dialogFrame;
  uint8_t namePromptFrame;
  uint8_t dialogText;
  uint8_t helpText;
  uint8_t exitAttribute;  // a whole attribute, not a colour

  static Palette of(ColourSet set);

  // The background takes the high four bits: text 7 on background 1 gives 1 * 16 + 7 = 0x17. A
  // foreground above 15 would spill into them.
  static constexpr uint8_t attr(uint8_t fg, uint8_t bg) { return static_cast<uint8_t>(bg * 16 + fg); }
  uint8_t main() const { return attr(mainText, screenBackground); }
  uint8_t bright() const { return attr(brightText, screenBackground); }
  uint8_t reverse() const { return attr(screenBackground, mainText); }
  uint8_t heading() const { return attr(matchdayHeading, screenBackground); }
  uint8_t bar() const { return attr(0, menuBarBackground); }
  uint8_t barActive() const { return attr(menuBarActiveText, menuBarBackground); }
  uint8_t barTitle() const { return attr(brightText, highlightBackground); }
  uint8_t pullDownFrame() const { return attr(highlightBackground, pullDownBackground); }
  uint8_t pullDownItem() const { return attr(0, pullDownBackground); }
  uint8_t pullDownSelected() const { return attr(brightText, highlightBackground); }
  uint8_t dialogFrameAttr() const { return attr(dialogFrame, dialogBackground); }
  uint8_t namePromptAttr() const { return attr(namePromptFrame, dialogBackground); }
  uint8_t dialogTextAttr() const { return attr(dialogText, dialogBackground); }
  uint8_t dialogReverse() const { return attr(dialogBackground, dialogText); }
  uint8_t helpTextAttr() const { return attr(helpText, dialogBackground); }
};

// The value kept in the archive file for each set.
inline uint16_t colourWordOf(ColourSet set) { return set == ColourSet::Colour ? 1 : 2; }
// Any word but 1, 0 included, gives Monochrome.
inline ColourSet colourSetOf(uint16_t word) { return word == 1 ? ColourSet::Colour : ColourSet::Monochrome; }

}  // namespace torvino::ui
