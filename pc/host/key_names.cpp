/*
 * Translates key names and characters into the key codes a PC program reads from the BIOS. A name
 * is lowered, loses at most one modifier prefix, and is then tried as a function key, a single
 * character and a named key, in that order. Combinations outside the accepted ones give no key
 * instead of the plain key.
 */
#include "pc/host/key_names.hpp"

#include <cctype>
#include <string>

#include "pc/machine/bios_keys.hpp"
#include "pc/machine/strings.hpp"

namespace pc {
namespace {

struct Named {
  const char* name;
  PcKey key;
};

// Names stand in lower case because keyByName lowers its input before comparing.
constexpr Named kNames[] = {
    {"enter", PcKey::Enter}, {"return", PcKey::Enter},  {"esc", PcKey::Esc},
    {"escape", PcKey::Esc},  {"tab", PcKey::Tab},       {"backspace", PcKey::Backspace},
    {"space", PcKey::Space}, {"up", PcKey::Up},         {"down", PcKey::Down},
    {"left", PcKey::Left},   {"right", PcKey::Right},   {"home", PcKey::Home},
    {"end", PcKey::End},     {"pgup", PcKey::PgUp},     {"pgdn", PcKey::PgDn},
    {"pageup", PcKey::PgUp}, {"pagedown", PcKey::PgDn}, {"ins", PcKey::Ins},
    {"insert", PcKey::Ins},  {"del", PcKey::Del},       {"delete", PcKey::Del},
};

// The named keys that take a modifier in a name: the ones whose combination the programs tell
// from the key alone.
constexpr PcKey kWithCtrl[] = {PcKey::End, PcKey::Home, PcKey::PgUp, PcKey::PgDn, PcKey::Left, PcKey::Right, PcKey::Enter};
constexpr PcKey kWithShift[] = {PcKey::Tab};

std::optional<PcKey> namedKey(std::string_view name) {
  for (const auto& n : kNames)
    if (name == n.name) return n.key;
  return std::nullopt;
}

// Reads "f1" to "f10" in lower case; a lone "f" is left to the single-character case, so Alt+F
// works.
std::optional<PcKey> functionKey(std::string_view n) {
  if (n.size() < 2 || n[0] != 'f') return std::nullopt;
  int v = 0;
  for (char c : n.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
    if (v > 10) return std::nullopt;  // no F11 and up, and no number too long to hold
  }
  if (v < 1 || v > 10) return std::nullopt;
  // The ten scan codes follow one another, so "f3" gives F1's code plus 2.
  return static_cast<PcKey>(scanCode(PcKey::F1) + v - 1);
}

template <size_t N>
bool among(PcKey key, const PcKey (&keys)[N]) {
  for (PcKey k : keys)
    if (k == key) return true;
  return false;
}

bool isLetter(char c) { return c >= 'a' && c <= 'z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

uint8_t scanCodeForChar(uint8_t ch) { return typedKey(ch).scan; }

Key charKey(uint8_t ch) { return typedKey(ch); }

std::optional<Key> altKey(char c) {
  const auto l = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (!isLetter(l) && !isDigit(l)) return std::nullopt;
  // The result of keyTyping is dereferenced unchecked, so the letter or digit test above has to
  // come first.
  return biosKey(keyTyping(static_cast<uint8_t>(l))->key, {.alt = true});
}

std::optional<Key> keyByName(std::string_view name) {
  const std::string n = lower(name);
  Shifts shifts;
  std::string_view rest = n;
  auto prefixed = [&](std::string_view p) {
    // A prefix with nothing after it does not match: "alt+" stays whole and fails later as an
    // unknown name.
    if (rest.size() <= p.size() || rest.compare(0, p.size(), p) != 0) return false;
    rest.remove_prefix(p.size());
    return true;
  };
  if (prefixed("alt+")) {
    shifts.alt = true;
  } else if (prefixed("ctrl+")) {
    shifts.ctrl = true;
  } else if (prefixed("shift+")) {
    shifts.shift = true;
  }
  const bool modified = shifts.alt || shifts.ctrl || shifts.shift;
  if (auto f = functionKey(rest)) return biosKey(*f, shifts);
  // Without a modifier a single character falls through to the named keys, where none matches, so
  // "a" gives no key.
  if (rest.size() == 1 && modified) {
    const char c = rest[0];
    if (shifts.alt) return altKey(c);
    if (!isLetter(c)) return std::nullopt;
    return biosKey(keyTyping(static_cast<uint8_t>(c))->key, shifts);
  }
  auto key = namedKey(rest);
  if (!key) return std::nullopt;
  // Alt goes with no named key, Ctrl and Shift with those in their lists: "ctrl+home" passes,
  // "alt+enter" and "shift+up" do not.
  if (shifts.alt || (shifts.ctrl && !among(*key, kWithCtrl)) || (shifts.shift && !among(*key, kWithShift))) return std::nullopt;
  return biosKey(*key, shifts);
}

}  // namespace pc
