// What the terminal front-end sends for the graphics modes, decoded back to pixels by small sixel
// and kitty decoders of the test's own and compared with the headless picture scaled to the terminal.
#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pc/host/render.hpp"
#include "pc/host/terminal/kitty_encoder.hpp"
#include "pc/host/terminal/picture_writer.hpp"
#include "pc/host/terminal/sixel_encoder.hpp"
#include "pc/host/terminal/terminal_keys.hpp"
#include "pc/host/terminal/terminal_probe.hpp"
#include "pc/machine/grid.hpp"

namespace {

using namespace pc::terminal;
constexpr uint32_t kUnset = 0xFF000000;

// A terminal screen of pixels: what the pictures sent to it leave there.
struct PixelScreen {
  PixelArea area;
  std::vector<uint32_t> pixels;
  int row = 0, col = 0;  // cursor, 0-based
  std::string kittyKeys, kittyData;
  explicit PixelScreen(PixelArea a)
      : area(a), pixels(static_cast<size_t>(a.cols * a.cellWidth * a.rows * a.cellHeight), kUnset) {}
  int width() const { return area.cols * area.cellWidth; }
  uint32_t at(int x, int y) const { return pixels[pc::gridIndex(y, x, width())]; }
  void put(int x, int y, uint32_t rgb) {
    if (x >= 0 && y >= 0 && x < width() && y < area.rows * area.cellHeight) pixels[pc::gridIndex(y, x, width())] = rgb;
  }
  void clear() { std::fill(pixels.begin(), pixels.end(), kUnset); }

  void feed(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
      ASSERT_EQ(s[i], '\x1b') << "plain bytes at " << i;
      char kind = s[i + 1];
      if (kind == '[') {
        size_t j = s.find_first_not_of("0123456789;", i + 2);
        std::string params = s.substr(i + 2, j - i - 2);
        if (s[j] == 'H') {
          size_t semi = params.find(';');
          row = std::stoi(params.substr(0, semi)) - 1, col = std::stoi(params.substr(semi + 1)) - 1;
        } else if (s[j] == 'J' && params == "2") {
          clear();
        }
        i = j + 1;
      } else if (kind == 'P') {
        size_t end = s.find("\x1b\\", i);
        ASSERT_NE(end, std::string::npos);
        sixel(s.substr(i + 2, end - i - 2));
        i = end + 2;
      } else if (kind == '_') {
        size_t end = s.find("\x1b\\", i);
        ASSERT_NE(end, std::string::npos);
        kitty(s.substr(i + 3, end - i - 3));
        i = end + 2;
      } else {
        FAIL() << "unknown escape " << kind;
      }
    }
  }

  void sixel(const std::string& body) {
    size_t q = body.find('q');
    std::map<int, uint32_t> colours;
    int x0 = col * area.cellWidth, y0 = row * area.cellHeight;
    int x = 0, band = 0, colour = 0, limitH = 1 << 30;
    auto number = [&](size_t& k) {
      int v = 0;
      while (k < body.size() && isdigit(static_cast<unsigned char>(body[k]))) v = v * 10 + (body[k++] - '0');
      return v;
    };
    for (size_t k = q + 1; k < body.size();) {
      char c = body[k];
      if (c == '"') {
        std::vector<int> n;
        ++k;
        for (;;) {
          n.push_back(number(k));
          if (k < body.size() && body[k] == ';') ++k;
          else break;
        }
        if (n.size() == 4) limitH = n[3];
      } else if (c == '#') {
        ++k;
        int index = number(k);
        if (k < body.size() && body[k] == ';') {
          std::vector<int> n;
          while (k < body.size() && body[k] == ';') ++k, n.push_back(number(k));
          ASSERT_EQ(n.size(), 4u);
          ASSERT_EQ(n[0], 2) << "RGB colours";
          auto level = [](int percent) { return static_cast<uint32_t>((percent * 255 + 50) / 100); };
          colours[index] = level(n[1]) << 16 | level(n[2]) << 8 | level(n[3]);
        }
        colour = index;
      } else if (c == '$') {
        x = 0, ++k;
      } else if (c == '-') {
        x = 0, band += 6, ++k;
      } else {
        int repeat = 1;
        if (c == '!') {
          ++k;
          repeat = number(k);
          c = body[k];
        }
        ASSERT_TRUE(c >= '?' && c <= '~') << "sixel byte " << int(c);
        int bits = c - '?';
        for (int r = 0; r < repeat; ++r, ++x)
          for (int b = 0; b < 6; ++b)
            if ((bits >> b & 1) && band + b < limitH) put(x0 + x, y0 + band + b, colours.at(colour));
        ++k;
      }
    }
  }

  void kitty(const std::string& body) {
    size_t semi = body.find(';');
    std::string keys = body.substr(0, semi), data = body.substr(semi + 1);
    if (keys.find("a=d") != std::string::npos) {
      clear();
      return;
    }
    if (kittyKeys.empty()) kittyKeys = keys;
    kittyData += data;
    if (keys.find("m=1") != std::string::npos) return;
    std::map<std::string, std::string> k;
    for (size_t at = 0; at < kittyKeys.size();) {
      size_t comma = kittyKeys.find(',', at);
      if (comma == std::string::npos) comma = kittyKeys.size();
      std::string kv = kittyKeys.substr(at, comma - at);
      k[kv.substr(0, kv.find('='))] = kv.substr(kv.find('=') + 1);
      at = comma + 1;
    }
    ASSERT_EQ(k["f"], "24");
    ASSERT_EQ(k["a"], "T");
    int w = std::stoi(k["s"]), h = std::stoi(k["v"]);
    auto decoded = unbase64(kittyData);
    ASSERT_TRUE(decoded) << "not canonical base64 of " << kittyData.size() << " characters";
    const std::string& raw = *decoded;
    std::string rgb(static_cast<size_t>(w * h * 3), '\0');
    if (k["o"] == "z") {
      uLongf size = rgb.size();
      uLong used = raw.size();
      ASSERT_EQ(uncompress2(reinterpret_cast<Bytef*>(rgb.data()), &size, reinterpret_cast<const Bytef*>(raw.data()), &used),
                Z_OK);
      ASSERT_EQ(size, rgb.size());
      ASSERT_EQ(used, raw.size()) << "bytes after the deflated image";
    } else {
      rgb = raw;
    }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto* p = reinterpret_cast<const uint8_t*>(&rgb[pc::gridIndex(y, x, w) * 3]);
        put(col * area.cellWidth + x, row * area.cellHeight + y, uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]);
      }
    kittyKeys.clear(), kittyData.clear();
  }

  // Strict: groups of four, "=" only as the padding of the last group, and the bits the padding
  // leaves over all zero, as an encoder that counts right writes them.
  static std::optional<std::string> unbase64(const std::string& in) {
    if (in.size() % 4 != 0) return std::nullopt;
    const size_t padding = in.ends_with("==") ? 2 : in.ends_with("=") ? 1 : 0;
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    for (size_t i = 0; i < in.size() - padding; ++i) {
      const char c = in[i];
      int v = c >= 'A' && c <= 'Z'   ? c - 'A'
              : c >= 'a' && c <= 'z' ? c - 'a' + 26
              : c >= '0' && c <= '9' ? c - '0' + 52
              : c == '+'             ? 62
              : c == '/'             ? 63
                                     : -1;
      if (v < 0) return std::nullopt;
      acc = acc << 6 | static_cast<uint32_t>(v), bits += 6;
      if (bits >= 8) bits -= 8, out.push_back(static_cast<char>(acc >> bits & 0xFF));
    }
    if (bits != 2 * static_cast<int>(padding) || (acc & ((1u << bits) - 1)) != 0) return std::nullopt;
    return out;
  }
};

// Sixel colours travel as percentages: a decoded colour is taken as the nearest text colour.
uint32_t nearestTextColour(uint32_t rgb) {
  uint32_t best = 0;
  int bestDistance = 1 << 30;
  for (uint32_t c : pc::textPalette()) {
    int d = 0;
    for (int shift : {16, 8, 0}) d += std::abs(static_cast<int>(rgb >> shift & 0xFF) - static_cast<int>(c >> shift & 0xFF));
    if (d < bestDistance) bestDistance = d, best = c;
  }
  return best;
}

// A figure in every colour of the 320x200 mode, with lines that show a slip of one pixel.
void drawFigure(pc::Video& v) {
  for (int x = 0; x < v.width(); ++x) v.setPixel(x, 0, 1), v.setPixel(x, v.height() - 1, 2);
  for (int y = 0; y < v.height(); ++y) v.setPixel(0, y, 3), v.setPixel(v.width() - 1, y, 1), v.setPixel(y, y, 3);
  for (int y = 60; y < 90; ++y)
    for (int x = 100; x < 180; ++x) v.setPixel(x, y, static_cast<uint8_t>(1 + (x / 7 + y / 5) % 3));
}

// Every pixel of the picture's place on the screen against the headless picture, scaled by taking
// the nearest source pixel. Returns the number of pixels that differ.
int differences(const PixelScreen& screen, const pc::Video& video, const PictureLayout& l, bool nearest) {
  pc::Picture expected = pc::renderScreen(video);
  int wrong = 0;
  for (int y = 0; y < l.height; ++y)
    for (int x = 0; x < l.width; ++x) {
      uint32_t want = expected.at(x * 640 / l.width, y * 400 / l.height);
      uint32_t got = screen.at(l.col * screen.area.cellWidth + x, l.row * screen.area.cellHeight + y);
      if (got != kUnset && nearest) got = nearestTextColour(got);
      wrong += got != want;
    }
  return wrong;
}

struct ProtocolCase {
  PictureProtocol protocol;
  const char* name;
  int spareRows;
};
class PicturesSent : public ::testing::TestWithParam<ProtocolCase> {};

TEST_P(PicturesSent, DecodeToTheHeadlessPictureScaledAndThenOnlyTheChangedRows) {
  const ProtocolCase& pc = GetParam();
  PixelArea area{100, 30, 9, 17};  // odd cell sizes: bands do not fall on source rows
  PictureLayout l = layoutPicture(area, pc.spareRows);
  pc::Video video(pc::Adapter::Colour, 3);
  ASSERT_TRUE(video.setMode(4));
  drawFigure(video);
  video.touch();
  PictureWriter writer(pc.protocol == PictureProtocol::Kitty ? makeKittyEncoder() : makeSixelEncoder());
  PixelScreen screen(area);
  screen.feed(writer.update(video, area));
  bool sixel = pc.protocol == PictureProtocol::Sixel;
  EXPECT_EQ(differences(screen, video, l, sixel), 0);
  EXPECT_EQ(writer.update(video, area), "");  // nothing changed, nothing sent

  // A small figure moves: what is sent covers only its cell rows, and the screen is right again.
  for (int y = 120; y < 126; ++y)
    for (int x = 200; x < 210; ++x) video.setPixel(x, y, 2);
  video.touch();
  std::string second = writer.update(video, area);
  PixelScreen alone(area);
  alone.feed(second);
  int top = 1 << 30, bottom = -1;
  for (int y = 0; y < area.rows * area.cellHeight; ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (alone.at(x, y) != kUnset) top = std::min(top, y), bottom = std::max(bottom, y);
  // Source rows 240..251 of the 400, scaled, widened to whole cells.
  int firstCell = l.row + 240 * l.height / 400 / area.cellHeight;
  int lastCell = l.row + (252 * l.height / 400) / area.cellHeight;
  EXPECT_GE(top, firstCell * area.cellHeight);
  EXPECT_LE(bottom, (lastCell + 1) * area.cellHeight - 1);
  EXPECT_LT(second.size(), 400 * 1000 / 10);
  screen.feed(second);
  EXPECT_EQ(differences(screen, video, l, sixel), 0);

  // Back from text the whole picture goes again, in the 640x200 mode too.
  EXPECT_FALSE(writer.leave().empty());
  ASSERT_TRUE(video.setMode(6));
  for (int x = 0; x < 640; x += 3) video.setPixel(x, x % 200, 1);
  video.touch();
  screen.feed(writer.update(video, area));
  EXPECT_EQ(differences(screen, video, l, sixel), 0);
}

INSTANTIATE_TEST_SUITE_P(Protocols, PicturesSent,
                         ::testing::Values(ProtocolCase{PictureProtocol::Sixel, "sixel", 1},
                                           ProtocolCase{PictureProtocol::Kitty, "kitty", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PictureLayout, LargestFourByThreeCentredOnCells) {
  struct Case {
    PixelArea area;
    int spare;
    PictureLayout want;
  } cases[] = {
      {{80, 25, 10, 20}, 1, {8, 0, 640, 480, 20}},    // 800x480 free: the height decides
      {{100, 40, 10, 20}, 1, {0, 0, 1000, 750, 20}},  // 1000x780: the width decides
      {{200, 25, 8, 16}, 0, {66, 0, 532, 399, 16}},   // wide terminal: centred, 4:3 in whole pixels
      {{80, 60, 8, 16}, 0, {0, 15, 640, 480, 16}},    // tall one: centred by cell rows
  };
  for (const Case& c : cases) {
    PictureLayout got = layoutPicture(c.area, c.spare);
    EXPECT_EQ(got, c.want) << c.area.cols << "x" << c.area.rows << ": " << got.col << "," << got.row << " " << got.width << "x"
                           << got.height;
  }
}

TEST(TerminalProbe, ReadsTheAnswersAndKeepsTypedKeys) {
  struct Case {
    std::string bytes;
    bool complete, sixel, kitty;
    int cellW, cellH, areaW, areaH;
    std::string other;
  } cases[] = {
      // A sixel terminal: attributes list 4, cell and area sizes said.
      {"\x1b[6;20;10t\x1b[4;500;800t\x1b[?63;1;2;4;6;9;15;22c", true, true, false, 10, 20, 800, 500, ""},
      // A kitty-protocol terminal, keys typed before its answers.
      {"a\x1b[A\x1b_Gi=31;OK\x1b\\\x1b[6;18;9t\x1b[?62;22c", true, false, true, 9, 18, 0, 0, "a\x1b[A"},
      // Answered, but not OK; 4 only as the first number (the terminal's class) is no sixel.
      {"\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?4;6c", true, false, false, 0, 0, 0, 0, ""},
      // Nothing complete yet.
      {"\x1b[6;20;1", false, false, false, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    ProbeAnswers a = parseProbeAnswers(c.bytes);
    EXPECT_EQ(a.complete, c.complete) << c.bytes;
    EXPECT_EQ(a.sixel, c.sixel) << c.bytes;
    EXPECT_EQ(a.kitty, c.kitty) << c.bytes;
    EXPECT_EQ(a.cellWidth, c.cellW) << c.bytes;
    EXPECT_EQ(a.cellHeight, c.cellH) << c.bytes;
    EXPECT_EQ(a.areaWidth, c.areaW) << c.bytes;
    EXPECT_EQ(a.areaHeight, c.areaH) << c.bytes;
    EXPECT_EQ(a.other, c.other) << c.bytes;
  }
}

TEST(TerminalProbe, AnswersComingAfterTheWaitAreNoKeys) {
  KeyDecoder decoder;
  auto keys = decoder.feed("\x1b_Gi=31;OK\x1b\\\x1b[6;20;10t\x1b[?63;1;2;4c");
  auto late = decoder.feed("\x1b_Gi=31;EINVAL:bad");  // cut short: waits for the rest
  auto rest = decoder.feed("\x1b\\x");
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(late.empty());
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].key.ch, 'x');
}

TEST(TerminalProbe, ChoiceOverridesWhatTheTerminalSaid) {
  ProbeAnswers silent, both;
  both.sixel = both.kitty = true;
  EXPECT_EQ(chooseProtocol(GraphicsChoice::Auto, silent), PictureProtocol::None);
  EXPECT_EQ(chooseProtocol(GraphicsChoice::Auto, both), PictureProtocol::Kitty);
  EXPECT_EQ(chooseProtocol(GraphicsChoice::Off, both), PictureProtocol::None);
  EXPECT_EQ(chooseProtocol(GraphicsChoice::Sixel, silent), PictureProtocol::Sixel);
  EXPECT_EQ(chooseProtocol(GraphicsChoice::Kitty, silent), PictureProtocol::Kitty);
  EXPECT_FALSE(graphicsChoiceNamed("on"));
}

}  // namespace
