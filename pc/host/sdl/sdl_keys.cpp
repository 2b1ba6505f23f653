/*
 * Turns SDL key presses, typed UTF-8 and modifier masks into the machine's keys and shift-state
 * byte. keyFromPress tries the function keys, then the keypad, then Alt or Ctrl with a letter or
 * digit, and last the named keys, so an earlier group decides before a later one is asked. Nothing
 * is kept between calls.
 */
#include "pc/host/sdl/sdl_keys.hpp"

#include "pc/host/key_names.hpp"
#include "pc/machine/bios_keys.hpp"
#include "pc/machine/cp437.hpp"

namespace pc::sdl {
namespace {

// Names of the non-text keys, in the key names' own terms, so the scan codes live in one table.
const char* nameOf(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return "enter";
    case SDLK_ESCAPE: return "esc";
    case SDLK_TAB: return "tab";
    case SDLK_BACKSPACE: return "backspace";
    case SDLK_UP: return "up";
    case SDLK_DOWN: return "down";
    case SDLK_LEFT: return "left";
    case SDLK_RIGHT: return "right";
    case SDLK_HOME: return "home";
    case SDLK_END: return "end";
    case SDLK_PAGEUP: return "pgup";
    case SDLK_PAGEDOWN: return "pgdn";
    case SDLK_INSERT: return "ins";
    case SDLK_DELETE: return "del";
    default: return nullptr;
  }
}

// The keypad's cursor keys, when NumLock is off.
const char* keypadCursorName(SDL_Keycode key) {
  switch (key) {
    case SDLK_KP_8: return "up";
    case SDLK_KP_2: return "down";
    case SDLK_KP_4: return "left";
    case SDLK_KP_6: return "right";
    case SDLK_KP_7: return "home";
    case SDLK_KP_1: return "end";
    case SDLK_KP_9: return "pgup";
    case SDLK_KP_3: return "pgdn";
    case SDLK_KP_0: return "ins";
    case SDLK_KP_PERIOD: return "del";
    default: return nullptr;
  }
}

// The keypad digit keys with NumLock on: the digit, with the key's own scan code.
std::optional<Key> keypadDigit(SDL_Keycode key) {
  // keypad 0..9: the keys they share with the cursor keys
  static constexpr PcKey kKeys[10] = {PcKey::Ins,     PcKey::End,   PcKey::Down, PcKey::PgDn, PcKey::Left,
                                      PcKey::Keypad5, PcKey::Right, PcKey::Home, PcKey::Up,   PcKey::PgUp};
  // SDL numbers the keypad 1 to 9 and then 0, so 0 needs its own test, while kKeys is indexed by
  // the digit. For keypad 8 the offset is 7, which gives '8' and kKeys[8], the Up key.
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
    return Key{static_cast<uint8_t>('1' + (key - SDLK_KP_1)), scanCode(kKeys[key - SDLK_KP_1 + 1])};
  if (key == SDLK_KP_0) return Key{'0', scanCode(kKeys[0])};
  if (key == SDLK_KP_PERIOD) return Key{'.', scanCode(PcKey::Del)};
  return std::nullopt;
}

int functionKey(SDL_Keycode key) {
  if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<int>(key - SDLK_F1) + 1;
  return 0;
}

}  // namespace

std::optional<Key> keyFromPress(SDL_Keycode key, uint16_t mods) {
  bool alt = mods & KMOD_ALT, ctrl = mods & KMOD_CTRL, shift = mods & KMOD_SHIFT, numLock = mods & KMOD_NUM;
  // One prefix at most: Alt wins over Ctrl and Ctrl over Shift, so Ctrl+Shift+F2 is looked up as
  // "ctrl+f2".
  std::string prefix = alt ? "alt+" : ctrl ? "ctrl+" : shift ? "shift+" : "";
  if (int f = functionKey(key)) return keyByName(prefix + "f" + std::to_string(f));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_PERIOD) {  // 1..9, 0, period in a row
    // With Alt or Ctrl held the keypad acts as cursor keys even when NumLock is on.
    if (numLock && !alt && !ctrl) return keypadDigit(key);
    if (const char* name = keypadCursorName(key)) {
      // A Ctrl combination that has no key of its own falls back to the plain cursor key.
      if (ctrl)
        if (auto k = keyByName(std::string("ctrl+") + name)) return k;
      return keyByName(name);
    }
    return std::nullopt;  // keypad 5 without NumLock
  }
  bool letter = key >= SDLK_a && key <= SDLK_z, digit = key >= SDLK_0 && key <= SDLK_9;
  // SDL's codes for letters and digits are their ASCII characters, letters in lower case, so the
  // cast loses nothing.
  if (alt && (letter || digit)) return altKey(static_cast<char>(key));
  if (ctrl && letter) return keyByName("ctrl+" + std::string(1, static_cast<char>(key)));
  const char* name = nameOf(key);
  if (!name) return std::nullopt;
  if (ctrl)
    if (auto k = keyByName(std::string("ctrl+") + name)) return k;
  // Shift matters only for Tab here; Shift+Up gives the same key as Up.
  if (shift && key == SDLK_TAB) return keyByName("shift+tab");
  return keyByName(name);
}

std::vector<Key> keysFromText(std::string_view utf8) {
  std::vector<Key> out;
  // utf8Decode moves pos past the character it read, so the loop has no step of its own.
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t ch = utf8Decode(utf8, pos);
    if (auto code = unicodeToCp437(ch)) out.push_back(charKey(*code));
  }
  return out;
}

// Left and right Ctrl set the same bit, as do both Alts, but each Shift has its own: left Shift
// with NumLock gives 0x02 | 0x20 = 0x22.
uint8_t shiftStateFrom(uint16_t mods) {
  uint8_t state = 0;
  if (mods & KMOD_RSHIFT) state |= 0x01;
  if (mods & KMOD_LSHIFT) state |= 0x02;
  if (mods & KMOD_CTRL) state |= 0x04;
  if (mods & KMOD_ALT) state |= Keyboard::kAltBit;
  if (mods & KMOD_NUM) state |= 0x20;
  if (mods & KMOD_CAPS) state |= 0x40;
  return state;
}

}  // namespace pc::sdl
