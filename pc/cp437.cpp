/*
 * Converts text between UTF-8 and code page 437 by way of single Unicode characters. One table
 * gives the character for each byte, and the reverse look-up is built from it on first use, with
 * some look-alikes added. The two string conversions are not exact opposites: control codes pass
 * unchanged into code page 437, but on the way back they become the symbols the table draws for
 * them.
 */
#include "pc/cp437.hpp"

#include <array>
#include <unordered_map>

namespace pc {
namespace {

// The byte itself is the index, so the table needs all 256 entries in code order.
constexpr std::array<char32_t, 256> kTable = {
    U' ',    U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ',    U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0',    U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@',    U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P',    U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`',    U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p',    U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç',    U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É',    U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á',    U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░',    U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└',    U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨',    U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α',    U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡',    U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

const std::unordered_map<char32_t, uint8_t>& reverseTable() {
  static const auto table = [] {
    std::unordered_map<char32_t, uint8_t> m;
    // Counting down lets the lowest code win when a character occurs twice. Code 0 draws as a
    // blank as well and is left out, since a blank must become 32.
    for (int i = 255; i >= 1; --i) m[kTable[static_cast<size_t>(i)]] = static_cast<uint8_t>(i);
    m[U' '] = 32;
    m[U'\u00A0'] = 255;
    m[U'\u03B2'] = 225;  // Greek beta is drawn like sharp s
    m[U'\u2205'] = 237;  // empty set as phi
    m[U'\u2208'] = 238;  // element of as epsilon
    // Omega and micro have look-alikes, the ohm sign and the Greek mu, so these two are entered by
    // code point.
    m[U'\u03A9'] = 234;
    m[U'\u00B5'] = 230;
    return m;
  }();
  return table;
}

}  // namespace

char32_t cp437ToUnicode(uint8_t code) { return kTable[code]; }

std::optional<uint8_t> unicodeToCp437(char32_t ch) {
  // Printable ASCII maps to itself without the look-up. Control codes and 7F go on to the map,
  // which has no entry for them, and give nothing.
  if (ch < 0x80 && ch >= 0x20 && ch != 0x7F) return static_cast<uint8_t>(ch);
  const auto& m = reverseTable();
  auto it = m.find(ch);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

std::string utf8Encode(char32_t ch) {
  std::string out;
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    // For example U+00E9: the upper bits give C3, the lower six A9.
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
  return out;
}

// pos must be inside the text on entry. It moves by at least one byte in every case, which is what
// ends the loop in utf8ToCp437().
char32_t utf8Decode(std::string_view text, size_t& pos) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char b = byte(pos);
  // The lead byte tells how many bytes follow; -1 marks one that cannot start a character.
  int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  // A sequence cut off by the end of the text counts as malformed: in 3 bytes, a lead at 1 that
  // wants two more would need index 3.
  if (extra < 0 || pos + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
    ++pos;
    return extra == 0 ? b : U'\uFFFD';
  }
  // The mask keeps the lead byte's own bits: 1F, 0F or 07 for one, two or three following bytes.
  char32_t ch = extra == 0 ? b : (b & (0x3F >> extra));
  for (int i = 1; i <= extra; ++i) {
    unsigned char c = byte(pos + static_cast<size_t>(i));
    if ((c & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C3 41
      // gives U+FFFD and then A.
      ++pos;
      return U'\uFFFD';
    }
    ch = (ch << 6) | (c & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return ch;
}

std::string utf8ToCp437(std::string_view utf8) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t ch = utf8Decode(utf8, pos);
    // Line ends and other control codes must survive as they are instead of turning into '?'.
    if (ch < 0x20 || ch == 0x7F) {
      out += static_cast<char>(ch);
      continue;
    }
    auto code = unicodeToCp437(ch);
    out += static_cast<char>(code ? *code : '?');
  }
  return out;
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string out;
  // A line feed, byte 10, comes out as the symbol ◙, not as a line break.
  for (char c : bytes) out += utf8Encode(cp437ToUnicode(static_cast<uint8_t>(c)));
  return out;
}

}  // namespace pc
