/*
 * Turns characters and written key names such as "ctrl+home" into the character and scan code pair
 * the BIOS gives. keyByName lower-cases the name, takes off one prefix and tries function keys
 * before the name tables and letters, while charKey and altKey start from a single character.
 * Extended keys carry character 0, so their scan code alone tells them apart.
 */
#include "pc/key_names.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace pc {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

struct Named {
  const char* name;
  Key key;
};

constexpr Named kPlain[] = {
    {"enter", {13, 28}},     {"return", {13, 28}},   {"esc", {27, 1}},        {"escape", {27, 1}},
    {"tab", {9, 15}},        {"backspace", {8, 14}}, {"space", {32, 57}},     {"up", {0, 72}},
    {"down", {0, 80}},       {"left", {0, 75}},      {"right", {0, 77}},      {"home", {0, 71}},
    {"end", {0, 79}},        {"pgup", {0, 73}},      {"pgdn", {0, 81}},       {"pageup", {0, 73}},
    {"pagedown", {0, 81}},   {"ins", {0, 82}},       {"insert", {0, 82}},     {"del", {0, 83}},
    {"delete", {0, 83}},
};

// Ctrl gives these keys codes of their own, unrelated to the plain ones: Home is 71 alone but 119
// with Ctrl. Enter keeps its scan code 28 and changes its character from 13 to 10.
constexpr Named kCtrl[] = {
    {"end", {0, 117}},  {"home", {0, 119}},  {"pgup", {0, 132}}, {"pgdn", {0, 118}},
    {"left", {0, 115}}, {"right", {0, 116}}, {"enter", {10, 28}},
};

// Scan codes of the letter keys a..z.
constexpr uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                     49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Accepts "f1" to "f10" in lower case, so callers must lower the name first. A lone "f" or a
// trailing non-digit gives nothing, which leaves names such as "f" to the letter cases.
std::optional<int> functionNumber(std::string_view n) {
  if (n.size() < 2 || n[0] != 'f') return std::nullopt;
  int v = 0;
  for (char c : n.substr(1)) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v < 1 || v > 10) return std::nullopt;
  return v;
}

}  // namespace

// Upper and lower case share a key, so 'A' and 'a' both give 30. Digits 1 to 9 give 2 to 10, and 0
// follows at 11. Characters not listed, shifted signs such as '!' among them, give 0.
uint8_t scanCodeForChar(uint8_t ch) {
  int c = std::tolower(ch);
  if (c >= 'a' && c <= 'z') return kLetterScan[c - 'a'];
  if (c >= '1' && c <= '9') return static_cast<uint8_t>(c - '1' + 2);
  switch (c) {
    case '0': return 11;
    case '-': return 12;
    case '=': return 13;
    case ' ': return 57;
    case 13: return 28;
    case 27: return 1;
    case 8: return 14;
    case 9: return 15;
    case ',': return 51;
    case '.': return 52;
    case '/': return 53;
    case ';': return 39;
    case '\'': return 40;
    default: return 0;
  }
}

Key charKey(uint8_t ch) { return {ch, scanCodeForChar(ch)}; }

std::optional<Key> altKey(char c) {
  int l = std::tolower(static_cast<unsigned char>(c));
  if (l >= 'a' && l <= 'z') return Key{0, kLetterScan[l - 'a']};
  // Alt with a digit has its own range rather than the key's scan code: 1 gives 120, 9 gives 128
  // and 0 gives 129.
  if (l >= '1' && l <= '9') return Key{0, static_cast<uint8_t>(120 + (l - '1'))};
  if (l == '0') return Key{0, 129};
  return std::nullopt;
}

std::optional<Key> keyByName(std::string_view name) {
  std::string n = lower(name);
  // Something must follow the prefix: "alt+" alone fails here, then finds no match among the plain
  // names.
  auto prefixed = [&](std::string_view p) { return n.size() > p.size() && n.compare(0, p.size(), p) == 0; };
  if (prefixed("alt+")) {
    std::string rest = n.substr(4);
    // Each modifier shifts the function keys to another block of ten: F1 is 59 plain, 84 with
    // Shift, 94 with Ctrl and 104 with Alt.
    if (auto f = functionNumber(rest)) return Key{0, static_cast<uint8_t>(103 + *f)};
    if (rest.size() == 1) return altKey(rest[0]);
    return std::nullopt;
  }
  if (prefixed("ctrl+")) {
    std::string rest = n.substr(5);
    if (auto f = functionNumber(rest)) return Key{0, static_cast<uint8_t>(93 + *f)};
    for (const auto& k : kCtrl)
      if (rest == k.name) return k.key;
    // Ctrl with a letter types its place in the alphabet: "ctrl+c" gives character 3 with scan
    // code 46.
    if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z')
      return Key{static_cast<uint8_t>(rest[0] - 'a' + 1), kLetterScan[rest[0] - 'a']};
    return std::nullopt;
  }
  if (prefixed("shift+")) {
    std::string rest = n.substr(6);
    if (auto f = functionNumber(rest)) return Key{0, static_cast<uint8_t>(83 + *f)};
    if (rest == "tab") return Key{0, 15};
    if (rest.size() == 1 && rest[0] >= 'a' && rest[0] <= 'z')
      return Key{static_cast<uint8_t>(std::toupper(rest[0])), kLetterScan[rest[0] - 'a']};
    return std::nullopt;
  }
  if (auto f = functionNumber(n)) return Key{0, static_cast<uint8_t>(58 + *f)};
  for (const auto& k : kPlain)
    if (n == k.name) return k.key;
  return std::nullopt;
}

}  // namespace pc
