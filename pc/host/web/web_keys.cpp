/*
 * Turns a browser key press into the character and scan code pair a PC program reads, and the
 * modifier flags into the PC's shift state byte. A press carries both the key's place and the text
 * its layout gives it; keyFromBrowser weighs the two, looking places up in constant tables and
 * sending text through code page 437. An empty result means the press types nothing. The functions
 * keep no state between calls.
 */
#include "pc/host/web/web_keys.hpp"

#include "pc/host/key_names.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/keyboard.hpp"

namespace pc::web {
namespace {

struct Place {
  // Compared exactly with the press's code, case included. Two codes may share one PC key, as
  // Enter and NumpadEnter do.
  std::string_view code;
  PcKey key;
};

// The keys of the main block by their place, from the PC's one table of keys.
constexpr Place kPlaces[] = {
    {"Escape", PcKey::Esc},
    {"Digit1", PcKey::Digit1},
    {"Digit2", PcKey::Digit2},
    {"Digit3", PcKey::Digit3},
    {"Digit4", PcKey::Digit4},
    {"Digit5", PcKey::Digit5},
    {"Digit6", PcKey::Digit6},
    {"Digit7", PcKey::Digit7},
    {"Digit8", PcKey::Digit8},
    {"Digit9", PcKey::Digit9},
    {"Digit0", PcKey::Digit0},
    {"Minus", PcKey::Minus},
    {"Equal", PcKey::Equals},
    {"Backspace", PcKey::Backspace},
    {"Tab", PcKey::Tab},
    {"KeyQ", PcKey::Q},
    {"KeyW", PcKey::W},
    {"KeyE", PcKey::E},
    {"KeyR", PcKey::R},
    {"KeyT", PcKey::T},
    {"KeyY", PcKey::Y},
    {"KeyU", PcKey::U},
    {"KeyI", PcKey::I},
    {"KeyO", PcKey::O},
    {"KeyP", PcKey::P},
    {"BracketLeft", PcKey::LeftBracket},
    {"BracketRight", PcKey::RightBracket},
    {"Enter", PcKey::Enter},
    {"NumpadEnter", PcKey::Enter},
    {"KeyA", PcKey::A},
    {"KeyS", PcKey::S},
    {"KeyD", PcKey::D},
    {"KeyF", PcKey::F},
    {"KeyG", PcKey::G},
    {"KeyH", PcKey::H},
    {"KeyJ", PcKey::J},
    {"KeyK", PcKey::K},
    {"KeyL", PcKey::L},
    {"Semicolon", PcKey::Semicolon},
    {"Quote", PcKey::Quote},
    {"Backquote", PcKey::Backquote},
    {"Backslash", PcKey::Backslash},
    {"IntlBackslash", PcKey::Backslash},
    {"KeyZ", PcKey::Z},
    {"KeyX", PcKey::X},
    {"KeyC", PcKey::C},
    {"KeyV", PcKey::V},
    {"KeyB", PcKey::B},
    {"KeyN", PcKey::N},
    {"KeyM", PcKey::M},
    {"Comma", PcKey::Comma},
    {"Period", PcKey::Period},
    {"Slash", PcKey::Slash},
    {"Space", PcKey::Space},
    {"F1", PcKey::F1},
    {"F2", PcKey::F2},
    {"F3", PcKey::F3},
    {"F4", PcKey::F4},
    {"F5", PcKey::F5},
    {"F6", PcKey::F6},
    {"F7", PcKey::F7},
    {"F8", PcKey::F8},
    {"F9", PcKey::F9},
    {"F10", PcKey::F10},
    {"F11", PcKey::F11},
    {"F12", PcKey::F12},
    {"Home", PcKey::Home},
    {"ArrowUp", PcKey::Up},
    {"PageUp", PcKey::PgUp},
    {"ArrowLeft", PcKey::Left},
    {"ArrowRight", PcKey::Right},
    {"End", PcKey::End},
    {"ArrowDown", PcKey::Down},
    {"PageDown", PcKey::PgDn},
    {"Insert", PcKey::Ins},
    {"Delete", PcKey::Del},
};

// The keypad's digit keys: the cursor key each shares its place with, and its digit.
struct KeypadKey {
  std::string_view code;
  PcKey key;
  // The character given while NumLock is on; for NumpadDecimal it is a point.
  char digit;
};
constexpr KeypadKey kKeypad[] = {
    {"Numpad7", PcKey::Home, '7'}, {"Numpad8", PcKey::Up, '8'},        {"Numpad9", PcKey::PgUp, '9'},
    {"Numpad4", PcKey::Left, '4'}, {"Numpad5", PcKey::Keypad5, '5'},   {"Numpad6", PcKey::Right, '6'},
    {"Numpad1", PcKey::End, '1'},  {"Numpad2", PcKey::Down, '2'},      {"Numpad3", PcKey::PgDn, '3'},
    {"Numpad0", PcKey::Ins, '0'},  {"NumpadDecimal", PcKey::Del, '.'},
};

std::optional<PcKey> keyAt(std::string_view code) {
  for (const auto& p : kPlaces)
    if (p.code == code) return p.key;
  return std::nullopt;
}

// The one character a key's text is, if it is one (not a name: "Enter", "Dead").
std::optional<char32_t> singleCharacter(std::string_view utf8) {
  // Nothing to decode in an empty text.
  if (utf8.empty()) return std::nullopt;
  size_t pos = 0;
  char32_t ch = utf8Decode(utf8, pos);
  // The text is one character only if decoding it used up every byte: ò ends at 2 of 2, while
  // "Enter" stops at 1 of 5 and counts as a name.
  if (pos != utf8.size()) return std::nullopt;
  return ch;
}

// The key is found from the character alone, so '@' gets scan code 0x03 wherever the layout has
// it, and ò becomes 0x95 with scan code 0.
std::optional<Key> typed(char32_t ch) {
  if (auto code = unicodeToCp437(ch)) return charKey(*code);
  return std::nullopt;  // a character the PC has not
}

}  // namespace

// The keypad goes first: judged by its text, the "8" of Numpad8 would lose the scan code 0x48 of
// its own place.
std::optional<Key> keyFromBrowser(const BrowserKey& press) {
  for (const auto& k : kKeypad) {
    if (k.code != press.code) continue;
    if (press.numLock && !press.alt && !press.ctrl) return Key{static_cast<uint8_t>(k.digit), scanCode(k.key)};
    if (k.key == PcKey::Keypad5) return std::nullopt;
    // Only Ctrl is passed on, so Shift and Alt leave the cursor key as it is.
    return biosKey(k.key, {.ctrl = press.ctrl});
  }
  // A dead key types nothing yet: its accent comes with the next key's character.
  if (press.key == "Dead") return std::nullopt;
  const auto place = keyAt(press.code);
  const auto character = singleCharacter(press.key);
  // AltGr comes as Ctrl+Alt with the character it types: the character it is.
  if (press.ctrl && press.alt && character) return typed(*character);
  // Must come before the plain character: Ctrl+S still carries the text "s", yet has to give 0x13,
  // and Alt+A has to give character 0 with scan code 0x1E.
  if (place && (press.alt || press.ctrl)) return biosKey(*place, {.shift = press.shift, .ctrl = press.ctrl, .alt = press.alt});
  // The text already reflects Shift and the layout, so it wins over the place: Semicolon typing ò
  // is not a semicolon.
  if (character) return typed(*character);
  // Left for keys whose text is a name, such as Enter, the arrows or Shift+F2.
  if (place) return biosKey(*place, {.shift = press.shift});
  return std::nullopt;
}

uint8_t shiftStateFrom(bool leftShift, bool rightShift, bool ctrl, bool alt, bool numLock, bool capsLock) {
  uint8_t state = 0;
  // Right Shift has the lowest bit and left Shift the next, the reverse of the parameters' order.
  if (rightShift) state |= 0x01;
  if (leftShift) state |= 0x02;
  if (ctrl) state |= 0x04;
  if (alt) state |= Keyboard::kAltBit;
  if (numLock) state |= 0x20;
  if (capsLock) state |= 0x40;
  return state;
}

}  // namespace pc::web
