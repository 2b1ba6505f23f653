#pragma once
#include <cstdint>
#include <optional>

namespace pc {

// A key as the BIOS gives it: a character, or 0 and the scan code for an extended key.
struct Key {
  uint8_t ch = 0;
  uint8_t scan = 0;
  bool extended() const { return ch == 0; }
  bool operator==(const Key&) const = default;
};

// The keys of the PC's keyboard, each with the scan code of its place (the one table of them),
// a line for each row of keys.
// clang-format off
enum class PcKey : uint8_t {
  Esc = 0x01, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0, Minus, Equals,
  Backspace, Tab,
  Q = 0x10, W, E, R, T, Y, U, I, O, P, LeftBracket, RightBracket, Enter,
  A = 0x1E, S, D, F, G, H, J, K, L, Semicolon, Quote, Backquote,
  Backslash = 0x2B, Z, X, C, V, B, N, M, Comma, Period, Slash,
  Space = 0x39,
  F1 = 0x3B, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  Home = 0x47, Up, PgUp, Left = 0x4B, Keypad5, Right, End = 0x4F, Down, PgDn, Ins, Del,
  F11 = 0x57, F12,
};
// clang-format on

struct Shifts {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
};

constexpr uint8_t scanCode(PcKey key) { return static_cast<uint8_t>(key); }

namespace bios_detail {

// What the unshifted and the shifted key type, for the keys that type a character.
struct Typing {
  PcKey key;
  char plain, shifted;
};
inline constexpr Typing kTyping[] = {
    {PcKey::Digit1, '1', '!'},     {PcKey::Digit2, '2', '@'},    {PcKey::Digit3, '3', '#'},      {PcKey::Digit4, '4', '$'},
    {PcKey::Digit5, '5', '%'},     {PcKey::Digit6, '6', '^'},    {PcKey::Digit7, '7', '&'},      {PcKey::Digit8, '8', '*'},
    {PcKey::Digit9, '9', '('},     {PcKey::Digit0, '0', ')'},    {PcKey::Minus, '-', '_'},       {PcKey::Equals, '=', '+'},
    {PcKey::Q, 'q', 'Q'},          {PcKey::W, 'w', 'W'},         {PcKey::E, 'e', 'E'},           {PcKey::R, 'r', 'R'},
    {PcKey::T, 't', 'T'},          {PcKey::Y, 'y', 'Y'},         {PcKey::U, 'u', 'U'},           {PcKey::I, 'i', 'I'},
    {PcKey::O, 'o', 'O'},          {PcKey::P, 'p', 'P'},         {PcKey::LeftBracket, '[', '{'}, {PcKey::RightBracket, ']', '}'},
    {PcKey::A, 'a', 'A'},          {PcKey::S, 's', 'S'},         {PcKey::D, 'd', 'D'},           {PcKey::F, 'f', 'F'},
    {PcKey::G, 'g', 'G'},          {PcKey::H, 'h', 'H'},         {PcKey::J, 'j', 'J'},           {PcKey::K, 'k', 'K'},
    {PcKey::L, 'l', 'L'},          {PcKey::Semicolon, ';', ':'}, {PcKey::Quote, '\'', '"'},      {PcKey::Backquote, '`', '~'},
    {PcKey::Backslash, '\\', '|'}, {PcKey::Z, 'z', 'Z'},         {PcKey::X, 'x', 'X'},           {PcKey::C, 'c', 'C'},
    {PcKey::V, 'v', 'V'},          {PcKey::B, 'b', 'B'},         {PcKey::N, 'n', 'N'},           {PcKey::M, 'm', 'M'},
    {PcKey::Comma, ',', '<'},      {PcKey::Period, '.', '>'},    {PcKey::Slash, '/', '?'},       {PcKey::Space, ' ', ' '},
};

// The extended codes of the keys without a character: plain, Shift, Ctrl, Alt (0: none), as the
// BIOS of the 84-key keyboard gives them (F11 and F12 from the later one).
struct Extended {
  PcKey key;
  uint8_t plain, shift, ctrl, alt;
};
inline constexpr Extended kExtended[] = {
    {PcKey::Home, 0x47, 0x47, 0x77, 0}, {PcKey::Up, 0x48, 0x48, 0, 0},        {PcKey::PgUp, 0x49, 0x49, 0x84, 0},
    {PcKey::Left, 0x4B, 0x4B, 0x73, 0}, {PcKey::Right, 0x4D, 0x4D, 0x74, 0},  {PcKey::End, 0x4F, 0x4F, 0x75, 0},
    {PcKey::Down, 0x50, 0x50, 0, 0},    {PcKey::PgDn, 0x51, 0x51, 0x76, 0},   {PcKey::Ins, 0x52, 0x52, 0, 0},
    {PcKey::Del, 0x53, 0x53, 0, 0},     {PcKey::F11, 0x85, 0x87, 0x89, 0x8B}, {PcKey::F12, 0x86, 0x88, 0x8A, 0x8C},
};

constexpr bool isLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace bios_detail

// The (character, scan code) pair the BIOS gives for a key with its shifts, none when the BIOS
// gives nothing for the combination. Alt goes before Ctrl, Ctrl before Shift, as in the BIOS.
constexpr std::optional<Key> biosKey(PcKey key, Shifts shifts = {}) {
  using namespace bios_detail;
  const uint8_t scan = scanCode(key);
  if (key >= PcKey::F1 && key <= PcKey::F10) {
    const uint8_t n = static_cast<uint8_t>(scan - scanCode(PcKey::F1));
    if (shifts.alt) return Key{0, static_cast<uint8_t>(0x68 + n)};
    if (shifts.ctrl) return Key{0, static_cast<uint8_t>(0x5E + n)};
    if (shifts.shift) return Key{0, static_cast<uint8_t>(0x54 + n)};
    return Key{0, scan};
  }
  for (const auto& e : kExtended) {
    if (e.key != key) continue;
    const uint8_t code = shifts.alt ? e.alt : shifts.ctrl ? e.ctrl : shifts.shift ? e.shift : e.plain;
    if (code == 0) return std::nullopt;
    return Key{0, code};
  }
  switch (key) {
    case PcKey::Esc: return shifts.alt ? std::nullopt : std::optional<Key>(Key{27, scan});
    case PcKey::Backspace:
      return shifts.alt ? std::nullopt : std::optional<Key>(Key{shifts.ctrl ? uint8_t{0x7F} : uint8_t{8}, scan});
    case PcKey::Tab:
      if (shifts.alt || shifts.ctrl) return std::nullopt;
      return Key{shifts.shift ? uint8_t{0} : uint8_t{9}, scan};
    case PcKey::Enter:
      if (shifts.alt) return std::nullopt;
      return Key{shifts.ctrl ? uint8_t{10} : uint8_t{13}, scan};
    default: break;
  }
  for (const auto& t : kTyping) {
    if (t.key != key) continue;
    if (shifts.alt) {
      if (isLetter(t.plain)) return Key{0, scan};
      if (key >= PcKey::Digit1 && key <= PcKey::Equals) return Key{0, static_cast<uint8_t>(scan + 0x76)};  // 0x78-0x83
      if (key == PcKey::Space) return Key{' ', scan};
      return std::nullopt;
    }
    if (shifts.ctrl) {
      if (isLetter(t.plain)) return Key{static_cast<uint8_t>(t.plain - 'a' + 1), scan};
      switch (key) {
        case PcKey::Digit2: return Key{0, scan};  // NUL
        case PcKey::Digit6: return Key{0x1E, scan};
        case PcKey::Minus: return Key{0x1F, scan};
        case PcKey::LeftBracket: return Key{0x1B, scan};
        case PcKey::Backslash: return Key{0x1C, scan};
        case PcKey::RightBracket: return Key{0x1D, scan};
        case PcKey::Space: return Key{' ', scan};
        default: return std::nullopt;
      }
    }
    return Key{static_cast<uint8_t>(shifts.shift ? t.shifted : t.plain), scan};
  }
  return std::nullopt;
}

// The key of a US keyboard that types an ASCII character, with the shift it needs (none for the
// characters no key types: those come with scan code 0, as from the keypad's Alt+digits).
struct Typed {
  PcKey key;
  Shifts shifts;
};
constexpr std::optional<Typed> keyTyping(uint8_t ch) {
  using namespace bios_detail;
  switch (ch) {
    case 27: return Typed{PcKey::Esc, {}};
    case 8: return Typed{PcKey::Backspace, {}};
    case 9: return Typed{PcKey::Tab, {}};
    case 13: return Typed{PcKey::Enter, {}};
    default: break;
  }
  for (const auto& t : kTyping) {
    if (static_cast<uint8_t>(t.plain) == ch) return Typed{t.key, {}};
    if (static_cast<uint8_t>(t.shifted) == ch) return Typed{t.key, {.shift = true}};
  }
  return std::nullopt;
}

// The BIOS pair of a character typed as it is: its key's scan code, or 0 for one no key types.
constexpr Key typedKey(uint8_t ch) {
  const auto typed = keyTyping(ch);
  return {ch, typed ? scanCode(typed->key) : uint8_t{0}};
}

// The scan codes and characters the programs compare keys with, from the table.
namespace keys {
inline constexpr uint8_t kUp = scanCode(PcKey::Up), kDown = scanCode(PcKey::Down), kLeft = scanCode(PcKey::Left),
                         kRight = scanCode(PcKey::Right), kHome = scanCode(PcKey::Home), kEnd = scanCode(PcKey::End),
                         kPgUp = scanCode(PcKey::PgUp), kPgDn = scanCode(PcKey::PgDn), kIns = scanCode(PcKey::Ins),
                         kDel = scanCode(PcKey::Del), kF1 = scanCode(PcKey::F1), kF2 = scanCode(PcKey::F2),
                         kF3 = scanCode(PcKey::F3), kF4 = scanCode(PcKey::F4), kF5 = scanCode(PcKey::F5),
                         kF6 = scanCode(PcKey::F6), kF7 = scanCode(PcKey::F7), kF8 = scanCode(PcKey::F8),
                         kF9 = scanCode(PcKey::F9), kF10 = scanCode(PcKey::F10),
                         kAltF10 = biosKey(PcKey::F10, {.alt = true})->scan, kCtrlEnd = biosKey(PcKey::End, {.ctrl = true})->scan,
                         kCtrlHome = biosKey(PcKey::Home, {.ctrl = true})->scan,
                         kShiftTab = biosKey(PcKey::Tab, {.shift = true})->scan, kAltA = biosKey(PcKey::A, {.alt = true})->scan,
                         kAltC = biosKey(PcKey::C, {.alt = true})->scan, kAltG = biosKey(PcKey::G, {.alt = true})->scan,
                         kAltI = biosKey(PcKey::I, {.alt = true})->scan, kAltS = biosKey(PcKey::S, {.alt = true})->scan,
                         kAltV = biosKey(PcKey::V, {.alt = true})->scan;
inline constexpr uint8_t kEnter = biosKey(PcKey::Enter)->ch, kEsc = biosKey(PcKey::Esc)->ch,
                         kBackspace = biosKey(PcKey::Backspace)->ch, kTab = biosKey(PcKey::Tab)->ch,
                         kCtrlEnter = biosKey(PcKey::Enter, {.ctrl = true})->ch;
}  // namespace keys

}  // namespace pc
