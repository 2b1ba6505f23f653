#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "pc/machine/bios_keys.hpp"

namespace pc::web {

// A key press as the browser reports it: the place of the key (KeyboardEvent.code), what it types
// in the user's layout (KeyboardEvent.key, UTF-8) and the modifiers held.
struct BrowserKey {
  std::string_view code;
  std::string_view key;
  bool shift = false, ctrl = false, alt = false;
  bool numLock = false;
};

// The PC key for a press: characters as the user's layout types them (accented letters in code
// page 437), and by the key's place the keys without a character, Alt+ and Ctrl+ combinations and
// the keypad. Nothing for a key the PC has not, or a combination its BIOS gives nothing for.
std::optional<Key> keyFromBrowser(const BrowserKey& press);

// The BIOS shift-state byte for the modifiers held (ALT is bit 3); `leftShift` and `rightShift`
// apart, as the PC tells them.
uint8_t shiftStateFrom(bool leftShift, bool rightShift, bool ctrl, bool alt, bool numLock, bool capsLock);

}  // namespace pc::web
