/*
 * Turns the byte stream of a terminal into PC keys. feed() appends to a buffer and decodes from
 * its front until it is empty or ends in an unfinished sequence; flush() runs the same loop with
 * `final` set, so that what is left is taken as it stands. decodeOne() tells the kinds of sequence
 * apart and hands their parts to csiKey, ss3Key or plainByte, which look up most keys by name.
 * Between calls only the buffer and the Ctrl+C flag are kept, and nothing here clears that flag.
 */
#include "pc/host/terminal/terminal_keys.hpp"

#include <cctype>

#include "pc/host/key_names.hpp"
#include "pc/machine/bios_keys.hpp"
#include "pc/machine/cp437.hpp"

namespace pc::terminal {
namespace {

// xterm's modifier parameter: 1 + (shift 1, alt 2, ctrl 4).
struct Mods {
  bool shift = false, alt = false, ctrl = false;
};
Mods modsFrom(int parameter) {
  // Parameter 5 leaves 4, Ctrl alone; 6 leaves 5, Shift and Ctrl. 0 and 1 both mean no modifier.
  int bits = parameter > 1 ? parameter - 1 : 0;
  return {(bits & 1) != 0, (bits & 2) != 0, (bits & 4) != 0};
}

// A named key with the modifiers as the PC knows them; without a PC code for the combination, the
// key itself (ALT then only shows in the shift state).
std::optional<TerminalKey> named(const std::string& name, Mods m) {
  // One prefix at most: ALT wins over Ctrl and Ctrl over Shift, so Ctrl+Alt+Up is looked up as
  // "alt+up".
  const char* prefix = m.alt ? "alt+" : m.ctrl ? "ctrl+" : m.shift ? "shift+" : nullptr;
  if (prefix)
    if (auto k = keyByName(prefix + name)) return TerminalKey{*k, m.alt};
  if (auto k = keyByName(name)) return TerminalKey{*k, m.alt};
  return std::nullopt;
}

std::optional<TerminalKey> plainByte(unsigned char b) {
  // These must come before the Ctrl+letter range below: 8, 9, 10 and 13 lie in 1..26 and would
  // turn into Ctrl+H, I, J and M.
  switch (b) {
    case '\r':
    case '\n': return TerminalKey{*biosKey(PcKey::Enter)};
    case '\t': return TerminalKey{*biosKey(PcKey::Tab)};
    case 0x7F:
    case 0x08: return TerminalKey{*biosKey(PcKey::Backspace)};
    default: break;
  }
  // 1 becomes "ctrl+a", 26 "ctrl+z". A bare 3 does not get here, as decodeOne takes it as the
  // interrupt.
  if (b >= 1 && b <= 26) return named(std::string("ctrl+") + static_cast<char>('a' + b - 1), {});
  if (b >= 0x20 && b < 0x7F) return TerminalKey{charKey(b)};
  return std::nullopt;
}

std::optional<TerminalKey> csiKey(const std::string& params, char final) {
  std::vector<int> p;
  int value = 0;
  bool any = false;
  // "1;5" gives {1, 5}. A field without digits counts as 1, so `p` has at least one entry and p[0]
  // below is there even for empty parameters.
  for (char c : params) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      value = value * 10 + (c - '0'), any = true;
    } else if (c == ';') {
      p.push_back(any ? value : 1), value = 0, any = false;
    }
  }
  p.push_back(any ? value : 1);
  Mods m = modsFrom(p.size() > 1 ? p[1] : 1);
  switch (final) {
    case 'A': return named("up", m);
    case 'B': return named("down", m);
    case 'C': return named("right", m);
    case 'D': return named("left", m);
    case 'H': return named("home", m);
    case 'F': return named("end", m);
    case 'P': return named("f1", m);
    case 'Q': return named("f2", m);
    case 'R': return named("f3", m);
    case 'S': return named("f4", m);
    case 'Z': return named("tab", {.shift = true});
    case '~': break;
    default: return std::nullopt;
  }
  // The numbers skip 16, hence the two offsets: 15 - 10 is F5, 17 - 11 is F6.
  switch (p[0]) {
    case 1:
    case 7: return named("home", m);
    case 2: return named("ins", m);
    case 3: return named("del", m);
    case 4:
    case 8: return named("end", m);
    case 5: return named("pgup", m);
    case 6: return named("pgdn", m);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15: return named("f" + std::to_string(p[0] - 10), m);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return named("f" + std::to_string(p[0] - 11), m);
    case 23:
    case 24:
      // F11 and F12 with Ctrl alone: the machine's switches
      if (!m.ctrl || m.alt || m.shift) return std::nullopt;
      // The key stays empty; `flip` alone says what to do.
      return TerminalKey{{}, false, p[0] == 23 ? Switch::WriteProtection : Switch::PrinterReady};
    default: return std::nullopt;
  }
}

std::optional<TerminalKey> ss3Key(char c) {
  // keypad 0..9: the keys they share with the cursor keys
  static constexpr PcKey kKeypad[10] = {PcKey::Ins,     PcKey::End,   PcKey::Down, PcKey::PgDn, PcKey::Left,
                                        PcKey::Keypad5, PcKey::Right, PcKey::Home, PcKey::Up,   PcKey::PgUp};
  switch (c) {
    case 'P': return named("f1", {});
    case 'Q': return named("f2", {});
    case 'R': return named("f3", {});
    case 'S': return named("f4", {});
    case 'M': return TerminalKey{*biosKey(PcKey::Enter)};
    default: break;
  }
  // 'x' is 8 past 'p': the character '8' with the scan code of Up.
  if (c >= 'p' && c <= 'y') return TerminalKey{{static_cast<uint8_t>('0' + (c - 'p')), scanCode(kKeypad[c - 'p'])}};
  // The cursor letters mean the same after ESC O as after ESC [, just without modifiers.
  return csiKey("", c);
}

}  // namespace

// The buffer must not be empty, as its first byte is read unchecked. True means the front was
// dealt with, perhaps without yielding a key; with `final` no branch asks for more bytes.
bool KeyDecoder::decodeOne(std::vector<TerminalKey>& out, bool final) {
  auto b = static_cast<unsigned char>(buffer_[0]);
  if (b == 0x1B) {
    if (buffer_.size() == 1) {
      if (!final) return false;
      out.push_back({*biosKey(PcKey::Esc)});
      buffer_.erase(0, 1);
      return true;
    }
    char next = buffer_[1];
    // Must be tested before the general CSI branch, which would take the second '[' as the final
    // byte and leave the letter to be typed as text.
    if (next == '[' && buffer_.size() > 2 && buffer_[2] == '[') {  // the Linux console's F1-F5
      if (buffer_.size() < 4) {
        if (!final) return false;
        out.push_back({*biosKey(PcKey::Esc)});
        buffer_.erase(0, 1);
        return true;
      }
      char f = buffer_[3];
      // A letter outside A to E yields no key, but its four bytes go all the same.
      if (f >= 'A' && f <= 'E') out.push_back(*named(std::string("f") + static_cast<char>('1' + (f - 'A')), {}));
      buffer_.erase(0, 4);
      return true;
    }
    if (next == '_') {  // a late answer to the start's graphics query, no key
      size_t end = buffer_.find("\x1b\\", 2);
      // Without its terminator the answer is waited for; on a flush the whole buffer is dropped,
      // so that no part of it is typed as text.
      if (end == std::string::npos && !final) return false;
      buffer_.erase(0, end == std::string::npos ? buffer_.size() : end + 2);
      return true;
    }
    if (next == '[' || next == 'O') {
      size_t end = 2;
      if (next == '[') {
        // Bytes 0x20 to 0x3F are parameters and the first one outside is the final byte: in ESC
        // [1;5F `end` stops at 5, on the F. After ESC O there are no parameters and `end` stays 2.
        while (end < buffer_.size() && static_cast<unsigned char>(buffer_[end]) >= 0x20 &&
               static_cast<unsigned char>(buffer_[end]) <= 0x3F)
          ++end;
      }
      if (end >= buffer_.size()) {
        if (!final) return false;
        // Cut short: ESC then the rest as typed.
        out.push_back({*biosKey(PcKey::Esc)});
        buffer_.erase(0, 1);
        return true;
      }
      char last = buffer_[end];
      auto key = next == '[' ? csiKey(buffer_.substr(2, end - 2), last) : ss3Key(last);
      // An unknown sequence is erased whole without a key. Late size and attribute answers, ending
      // in t and c, vanish this way.
      if (key) out.push_back(*key);
      buffer_.erase(0, end + 1);
      return true;
    }
    // Only the first ESC is taken, since the second may begin a sequence: ESC ESC [A is Esc, then
    // Up.
    if (next == 0x1B) {
      out.push_back({*biosKey(PcKey::Esc)});
      buffer_.erase(0, 1);
      return true;
    }
    // ESC and a key: that key with ALT.
    auto n = static_cast<unsigned char>(next);
    if (n >= 0x80) {  // a letter beyond ASCII: the letter, ALT only in the shift state
      // The lead byte gives the length in bytes, 2 for 0xC3; the ESC before it is the extra 1 in
      // the check.
      size_t need = n >= 0xF0 ? 4 : n >= 0xE0 ? 3 : 2;
      if (buffer_.size() < 1 + need && !final) return false;
      size_t pos = 1;
      char32_t ch = utf8Decode(buffer_, pos);
      if (auto code = unicodeToCp437(ch)) out.push_back({charKey(*code), true});
      buffer_.erase(0, pos);
      return true;
    }
    if (std::isalnum(n)) {
      out.push_back({*altKey(static_cast<char>(n)), true});
    } else if (auto k = plainByte(n)) {
      // Other ASCII bytes keep their plain code and only gain the flag: ESC and CR is Enter with
      // ALT.
      k->alt = true;
      out.push_back(*k);
    }
    buffer_.erase(0, 2);
    return true;
  }
  // Ctrl+C yields no key, and decoding goes on with the bytes after it.
  if (b == 0x03) {
    interrupted_ = true;
    buffer_.erase(0, 1);
    return true;
  }
  if (b >= 0x80) {
    size_t need = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2;
    if (buffer_.size() < need && !final) return false;
    size_t pos = 0;
    char32_t ch = utf8Decode(buffer_, pos);
    // A character that code page 437 lacks yields no key, yet its bytes are removed.
    if (auto code = unicodeToCp437(ch)) out.push_back({charKey(*code)});
    buffer_.erase(0, pos);
    return true;
  }
  if (auto k = plainByte(b)) out.push_back(*k);
  buffer_.erase(0, 1);
  return true;
}

std::vector<TerminalKey> KeyDecoder::feed(std::string_view bytes) {
  buffer_ += bytes;
  std::vector<TerminalKey> out;
  // Stops early at an unfinished sequence, which stays in the buffer for the next feed() or
  // flush().
  while (!buffer_.empty() && decodeOne(out, false)) {
  }
  return out;
}

std::vector<TerminalKey> KeyDecoder::flush() {
  std::vector<TerminalKey> out;
  while (!buffer_.empty() && decodeOne(out, true)) {
  }
  return out;
}

}  // namespace pc::terminal
