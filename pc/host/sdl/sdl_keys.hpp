#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "pc/machine/keyboard.hpp"

namespace pc::sdl {

// The PC key for a key press that is not plain text: Enter, Esc, the cursor and function keys, the
// keypad, and Alt+, Ctrl+, Shift+ combinations. Nothing for keys whose text arrives as text input
// (letters, digits, punctuation, accented letters), nor for F11/F12, which the window keeps (alone
// for full screen and pictures, with Ctrl for the machine's switches).
std::optional<Key> keyFromPress(SDL_Keycode key, uint16_t mods);
// The PC keys for typed text (UTF-8): code page 437 characters; characters without a code are
// dropped.
std::vector<Key> keysFromText(std::string_view utf8);
// The BIOS shift-state byte for the modifiers held (ALT is bit 3).
uint8_t shiftStateFrom(uint16_t mods);

}  // namespace pc::sdl
