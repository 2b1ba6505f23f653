#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/machine/keyboard.hpp"

namespace pc {

// A key by its name, case-insensitive: Enter Esc Tab Backspace Space Up Down Left Right Home End
// PgUp PgDn Ins Del F1..F10, and Alt+X, Ctrl+X, Shift+X with the PC's scan codes.
std::optional<Key> keyByName(std::string_view name);
// The scan code of the key that types this character on a US keyboard (0 when none).
uint8_t scanCodeForChar(uint8_t ch);
// A plain key for a code page 437 character.
Key charKey(uint8_t ch);
// Alt+letter or Alt+digit.
std::optional<Key> altKey(char letterOrDigit);

}  // namespace pc
