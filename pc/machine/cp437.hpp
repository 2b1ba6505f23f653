#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace pc {

// The Unicode character that code page 437 shows for a byte (0 draws as a blank).
char32_t cp437ToUnicode(uint8_t code);
// The code page 437 byte for a Unicode character, if it has one.
std::optional<uint8_t> unicodeToCp437(char32_t ch);

// UTF-8 text to code page 437 bytes; characters without a code become '?'.
std::string utf8ToCp437(std::string_view utf8);
// Code page 437 bytes to UTF-8.
std::string cp437ToUtf8(std::string_view bytes);
// One Unicode character as UTF-8.
std::string utf8Encode(char32_t ch);
// Decodes the UTF-8 character at `pos`, moving `pos` past it; malformed bytes give U+FFFD.
char32_t utf8Decode(std::string_view text, size_t& pos);

// A text in code page 437 from a "..."_cp437 literal: a view of bytes in static storage that also
// becomes a std::string where one is wanted (an item of a list, one side of a +).
class Cp437Text : public std::string_view {
 public:
  constexpr Cp437Text() = default;
  constexpr Cp437Text(const char* bytes, size_t size) : std::string_view(bytes, size) {}
  // ASCII reads the same in code page 437: "Atleti" can stand beside "Società"_cp437.
  constexpr Cp437Text(const char* ascii) : std::string_view(ascii) {}
  operator std::string() const { return std::string(data(), size()); }
  friend std::string operator+(Cp437Text a, const std::string& b) { return std::string(a).append(b); }
  friend std::string operator+(const std::string& a, Cp437Text b) { return std::string(a).append(b); }
  friend std::string operator+(Cp437Text a, Cp437Text b) { return std::string(a).append(b); }
  friend std::string operator+(Cp437Text a, const char* b) { return std::string(a).append(b); }
  friend std::string operator+(const char* a, Cp437Text b) { return std::string(a).append(b); }
  friend std::string operator+(Cp437Text a, char b) { return std::string(a) + b; }
  friend std::string operator+(char a, Cp437Text b) { return std::string(1, a).append(b); }
};

namespace cp437_detail {

inline constexpr std::array<char32_t, 256> kGlyphs = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀',  U'♪', U'♫', U'☼', U'►', U'◄', U'↕', U'‼',
    U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼', U' ',  U'!', U'"', U'#', U'$', U'%', U'&', U'\'',
    U'(', U')', U'*', U'+', U',', U'-', U'.', U'/', U'0', U'1', U'2', U'3', U'4',  U'5', U'6', U'7', U'8', U'9', U':', U';',
    U'<', U'=', U'>', U'?', U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H',  U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_', U'`', U'a', U'b', U'c',
    U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o', U'p',  U'q', U'r', U's', U't', U'u', U'v', U'w',
    U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂', U'Ç', U'ü', U'é', U'â', U'ä',  U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï',
    U'î', U'ì', U'Ä', U'Å', U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ',  U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼',  U'¡', U'«', U'»', U'░', U'▒', U'▓', U'│',
    U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐', U'└',  U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟',
    U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧', U'╨', U'╤', U'╥', U'╙', U'╘',  U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█',
    U'▄', U'▌', U'▐', U'▀', U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ',  U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ',  U'²', U'■', U' ',
};

struct Alias {
  char32_t ch;
  uint8_t code;
};
// Characters drawn like a glyph of the code page without being its own character.
inline constexpr Alias kAliases[] = {
    {U'\u00A0', 255},
    {U'\u03B2', 225} /* beta as sharp s */,
    {U'\u2205', 237} /* empty set as phi */,
    {U'\u2208', 238} /* element of as epsilon */,
    {U'\u03A9', 234},
    {U'\u00B5', 230},
};

// Reached only in a constant evaluation, where calling it stops the compilation.
inline void noCodePage437Form() {}

consteval uint8_t encode(char32_t ch) {
  // Controls stand for themselves: a line end or a bell inside a text keeps its meaning.
  if (ch < 0x20 || ch == 0x7F) return static_cast<uint8_t>(ch);
  if (ch < 0x7F) return static_cast<uint8_t>(ch);
  for (size_t i = 0x80; i < kGlyphs.size(); ++i)
    if (kGlyphs[i] == ch) return static_cast<uint8_t>(i);
  for (size_t i = 1; i < 0x20; ++i)
    if (kGlyphs[i] == ch) return static_cast<uint8_t>(i);
  if (ch == U'\u2302') return 0x7F;
  for (const auto& alias : kAliases)
    if (alias.ch == ch) return alias.code;
  noCodePage437Form();  // this character has no code page 437 form
  return 0;
}

consteval char32_t decode(const char* text, size_t size, size_t& pos) {
  auto byte = [&](size_t i) -> char32_t { return static_cast<unsigned char>(text[i]); };
  char32_t b = byte(pos);
  int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || pos + static_cast<size_t>(extra) >= size) noCodePage437Form();  // not UTF-8
  char32_t ch = extra == 0 ? b : (b & (0x3Fu >> extra));
  for (int i = 1; i <= extra; ++i) {
    if ((byte(pos + static_cast<size_t>(i)) & 0xC0) != 0x80) noCodePage437Form();  // not UTF-8
    ch = (ch << 6) | (byte(pos + static_cast<size_t>(i)) & 0x3F);
  }
  pos += static_cast<size_t>(extra) + 1;
  return ch;
}

// The code page 437 form of a literal, kept in static storage.
template <size_t N>
struct Cp437Bytes {
  char bytes[N] = {};
  size_t size = 0;
};

template <size_t N>
consteval Cp437Bytes<N> convert(const char (&utf8)[N]) {
  Cp437Bytes<N> out;
  for (size_t pos = 0; pos + 1 < N;) out.bytes[out.size++] = static_cast<char>(encode(decode(utf8, N - 1, pos)));
  return out;
}

template <char... utf8>
struct Converted {
  static constexpr char kUtf8[] = {utf8..., '\0'};
  static constexpr Cp437Bytes<sizeof...(utf8) + 1> kBytes = convert(kUtf8);
};

}  // namespace cp437_detail

// Program texts are written in UTF-8 as they read ("Città", "╔═╗") and become code page 437 at
// compile time; a character the code page lacks does not compile.
inline namespace literals {
// The characters come as a template pack (an extension of GCC and Clang): Clang 14 fails on the
// standard form, a literal as a class-type template argument.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#ifdef __clang__
#pragma clang diagnostic ignored "-Wgnu-string-literal-operator-template"
#endif
template <typename Char, Char... utf8>
constexpr Cp437Text operator""_cp437() {
  static_assert(std::is_same_v<Char, char>, "a plain \"...\" literal in UTF-8");
  using Text = cp437_detail::Converted<utf8...>;
  return {Text::kBytes.bytes, Text::kBytes.size};
}
#pragma GCC diagnostic pop
}  // namespace literals

// One character as its code page 437 byte, as a char for building texts (std::string(n, cp437(U'─'))).
consteval char cp437(char32_t ch) { return static_cast<char>(cp437_detail::encode(ch)); }

}  // namespace pc
