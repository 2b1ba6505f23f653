// Build tool: turns two console fonts with a Unicode table (PSF 1 or 2, gzipped) into the C++
// tables behind pc/machine/font.hpp. Each code page 437 code is looked up through its Unicode
// character, so the font's own order does not matter; a code without a glyph fails the build.
//
// usage: make_font FONT_8x16 FONT_8x8 OUTPUT.cpp
// A font taller than wanted is accepted only when the rows cut off carry nothing new (blank, or a
// repeat of the last row kept, as in the 8x9 fonts whose ninth row only extends the box lines).
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/machine/cp437.hpp"

namespace {

struct Font {
  int height = 0;
  std::vector<std::vector<uint8_t>> glyphs;  // rows of each glyph
  std::map<char32_t, size_t> unicode;        // first glyph that shows a character
};

// Unpacks the whole file into memory. gzread hands a file that is not gzipped through unchanged,
// so a plain PSF file works as well.
std::vector<uint8_t> readGzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot open " + path);
  std::vector<uint8_t> data;
  uint8_t buf[16384];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) data.insert(data.end(), buf, buf + n);
  // gzread gives 0 at the end of the data and a negative number on an error; the verdict is taken
  // first so that the file is closed on both paths.
  bool failed = n < 0;
  gzclose(f);
  if (failed) throw std::runtime_error("cannot read " + path);
  return data;
}

// Four bytes, lowest first: 72 B5 4A 86 gives 0x864AB572. The top byte is made unsigned before its
// shift, since 0x80 or more shifted by 24 does not fit an int. The caller makes sure that at + 3
// is inside the data.
uint32_t le32(const std::vector<uint8_t>& d, size_t at) {
  return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<uint32_t>(d[at + 3]) << 24;
}

Font parse(const std::vector<uint8_t>& d, const std::string& path) {
  Font font;
  auto fail = [&](const std::string& why) { return std::runtime_error(path + ": " + why); };
  size_t count = 0, size = 0, offset = 0;
  // The size is tested first, so every header field read below, the last at bytes 28 to 31, is
  // there.
  bool psf2 = d.size() >= 32 && le32(d, 0) == 0x864AB572;
  if (psf2) {
    uint32_t headerSize = le32(d, 8), flags = le32(d, 12), width = le32(d, 28);
    count = le32(d, 16);
    size = le32(d, 20);
    font.height = static_cast<int>(le32(d, 24));
    // Eight pixels make one byte a row, which the rest of the tool relies on.
    if (width != 8) throw fail("not 8 pixels wide");
    if (!(flags & 1)) throw fail("has no Unicode table");
    // Glyphs start where the header says it ends, so a header longer than 32 bytes is stepped
    // over.
    offset = headerSize;
  } else if (d.size() >= 4 && d[0] == 0x36 && d[1] == 0x04) {
    uint8_t mode = d[2];
    count = (mode & 1) ? 512 : 256;
    size = d[3];
    font.height = d[3];
    if (!(mode & 0x06)) throw fail("has no Unicode table");
    offset = 4;
  } else {
    throw fail("not a PSF font");
  }
  // One byte a row means that a glyph has as many bytes as rows. The second test keeps the slices
  // below inside the data: 256 glyphs of 16 bytes after a 4-byte header need 4100 bytes.
  if (size != static_cast<size_t>(font.height) || offset + count * size > d.size()) throw fail("bad glyph table");
  for (size_t g = 0; g < count; ++g)
    font.glyphs.emplace_back(d.begin() + static_cast<long>(offset + g * size),
                             d.begin() + static_cast<long>(offset + (g + 1) * size));
  size_t at = offset + count * size;
  // The Unicode table has no glyph numbers: its entries follow the glyph order, and each end mark
  // moves on to the next glyph.
  size_t glyph = 0;
  bool inSequence = false;  // combining sequences are not single characters: skipped
  while (at < d.size() && glyph < count) {
    if (psf2) {
      uint8_t b = d[at];
      // 0xFF and 0xFE never occur in UTF-8, so they can be told from text by one byte before
      // anything is decoded.
      if (b == 0xFF) {
        ++glyph, ++at, inSequence = false;
        continue;
      }
      if (b == 0xFE) {
        ++at, inSequence = true;
        continue;
      }
      std::string_view rest(reinterpret_cast<const char*>(d.data()) + at, d.size() - at);
      size_t pos = 0;
      char32_t ch = pc::utf8Decode(rest, pos);
      at += pos;
      // emplace leaves an existing entry alone, which is what makes the first glyph win when
      // several list the same character.
      if (!inSequence) font.unicode.emplace(ch, glyph);
    } else {
      // A single byte left over cannot be an entry and ends the table.
      if (at + 2 > d.size()) break;
      uint16_t u = static_cast<uint16_t>(d[at] | d[at + 1] << 8);
      at += 2;
      if (u == 0xFFFF) {
        ++glyph, inSequence = false;
      } else if (u == 0xFFFE) {
        inSequence = true;
      } else if (!inSequence) {
        font.unicode.emplace(u, glyph);
      }
    }
  }
  return font;
}

// The 256 glyphs of code page 437 cut to `rows` rows.
std::vector<std::vector<uint8_t>> cp437Glyphs(const Font& font, int rows, const std::string& path) {
  // Must come before the loop: the row comparison and the cut below both read up to row `rows` -
  // 1.
  if (font.height < rows)
    throw std::runtime_error(path + ": glyphs are " + std::to_string(font.height) + " rows, need " + std::to_string(rows));
  std::vector<std::vector<uint8_t>> out;
  for (int code = 0; code < 256; ++code) {
    char32_t ch = pc::cp437ToUnicode(static_cast<uint8_t>(code));
    auto it = font.unicode.find(ch);
    if (it == font.unicode.end()) {
      char msg[160];
      std::snprintf(msg, sizeof msg, ": no glyph for code page 437 code %d (U+%04X)", code, static_cast<unsigned>(ch));
      throw std::runtime_error(path + msg);
    }
    // The index is in range because parse records only glyphs below its count.
    const auto& g = font.glyphs[it->second];
    // For a 9-row font cut to 8, only row 8 is looked at: it must be 0 or equal to row 7.
    for (int r = rows; r < font.height; ++r)
      if (g[static_cast<size_t>(r)] != 0 && g[static_cast<size_t>(r)] != g[static_cast<size_t>(rows - 1)])
        throw std::runtime_error(path + ": code " + std::to_string(code) + " does not fit in " + std::to_string(rows) + " rows");
    out.emplace_back(g.begin(), g.begin() + rows);
  }
  return out;
}

// One source line a glyph: rows 0x00 and 0x7E become {{0x00, 0x7E}}, where the outer braces are
// for std::array and the inner ones for the array within it.
std::string table(const std::vector<std::vector<uint8_t>>& glyphs) {
  std::string out;
  char hex[8];
  for (const auto& g : glyphs) {
    out += "    {{";
    for (size_t r = 0; r < g.size(); ++r) {
      std::snprintf(hex, sizeof hex, "%s0x%02X", r ? ", " : "", g[r]);
      out += hex;
    }
    out += "}},\n";
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: make_font FONT_8x16 FONT_8x8 OUTPUT.cpp\n");
    return 2;
  }
  try {
    // Both fonts are read and checked before the output is touched, so a bad font leaves an
    // earlier output as it was.
    auto tall = cp437Glyphs(parse(readGzip(argv[1]), argv[1]), 16, argv[1]);
    auto small = cp437Glyphs(parse(readGzip(argv[2]), argv[2]), 8, argv[2]);
    std::string src = "// Generated by make_font from " + std::string(argv[1]) + " and " + argv[2] +
                      ".\n"
                      "#include \"pc/machine/font.hpp\"\n\nnamespace pc {\nnamespace {\n\n"
                      "constexpr std::array<Glyph8x16, 256> kGlyphs8x16 = {{\n" +
                      table(tall) +
                      "}};\n\n"
                      "constexpr std::array<Glyph8x8, 256> kGlyphs8x8 = {{\n" +
                      table(small) +
                      "}};\n\n"
                      "}  // namespace\n\n"
                      "const Glyph8x16& glyph8x16(uint8_t code) { return kGlyphs8x16[code]; }\n"
                      "const Glyph8x8& glyph8x8(uint8_t code) { return kGlyphs8x8[code]; }\n\n"
                      "}  // namespace pc\n";
    // The source goes to a temporary name first, and a write error thrown below leaves the real
    // output alone. The inner block matters: leaving it flushes and closes the stream before the
    // rename.
    std::string tmp = std::string(argv[3]) + ".tmp";
    {
      std::ofstream out(tmp, std::ios::binary);
      out << src;
      if (!out) throw std::runtime_error(std::string("cannot write ") + tmp);
    }
    if (std::rename(tmp.c_str(), argv[3]) != 0) throw std::runtime_error(std::string("cannot write ") + argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_font: %s\n", e.what());
    return 1;
  }
  return 0;
}
