/*
 * Turns bands of palette indices into escape sequences, one image for each cell row. A row's
 * pixels become RGB triples, are deflated and put in base64, then follow a cursor move in chunks.
 * Nothing is kept between calls: the image id comes from the cell row alone, so a later band finds
 * the same images.
 */
#include "pc/host/terminal/kitty_encoder.hpp"

#include <zlib.h>

#include "pc/host/render.hpp"
#include "pc/machine/grid.hpp"

namespace pc::terminal {
namespace {

// Being a multiple of 4, it never splits a base64 group between two chunks.
constexpr size_t kChunk = 4096;  // base64 bytes an escape may carry
constexpr int kFirstId = 1;      // image of picture cell row r: kFirstId + r

std::string moveTo(int row, int col) { return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H"; }

std::string base64(const std::string& in) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((in.size() + 2) / 3 * 4);
  for (size_t i = 0; i < in.size(); i += 3) {
    // Going through uint8_t keeps bytes from 0x80 up from being sign-extended over the other bits.
    uint32_t v = static_cast<uint32_t>(static_cast<uint8_t>(in[i])) << 16;
    if (i + 1 < in.size()) v |= static_cast<uint32_t>(static_cast<uint8_t>(in[i + 1])) << 8;
    if (i + 2 < in.size()) v |= static_cast<uint8_t>(in[i + 2]);
    out += kDigits[v >> 18 & 63];
    out += kDigits[v >> 12 & 63];
    out += i + 1 < in.size() ? kDigits[v >> 6 & 63] : '=';
    out += i + 2 < in.size() ? kDigits[v & 63] : '=';
  }
  return out;
}

std::string deflated(const std::string& in) {
  // Room for the worst case; compress2 then sets `size` to the length really used.
  uLongf size = compressBound(static_cast<uLong>(in.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(in.data()),
                static_cast<uLong>(in.size()), 1) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// The kitty graphics protocol: each cell row of the picture is an image of its own, RGB deflated
// and sent in base64 chunks; a changed row is sent again under its id and placement, which
// replaces it in place.
class KittyEncoder : public BandEncoder {
 public:
  std::string band(const std::vector<uint8_t>& indices, int height, int cellRow, const PictureLayout& layout) override {
    std::string out;
    int w = layout.width;
    for (int top = 0, row = cellRow; top < height; top += layout.cellHeight, ++row) {
      // The last cell row may be partial: 50 pixels in cells of 20 give 20, 20 and 10.
      int h = std::min(layout.cellHeight, height - top);
      std::string rgb(gridSize(w, h) * 3, '\0');
      const uint8_t* src = indices.data() + gridSize(w, top);
      for (size_t i = 0; i < gridSize(w, h); ++i) {
        uint32_t c = textPalette()[src[i] & 15];
        rgb[i * 3] = static_cast<char>(c >> 16), rgb[i * 3 + 1] = static_cast<char>(c >> 8),
                rgb[i * 3 + 2] = static_cast<char>(c);
      }
      std::string data = base64(deflated(rgb));
      out += moveTo(layout.row + row, layout.col);
      // q=2 stops replies, which would arrive as typed input; C=1 leaves the cursor unmoved, so a
      // picture at the bottom does not scroll the screen.
      std::string keys =
          "a=T,f=24,o=z,q=2,C=1,i=" + std::to_string(kFirstId + row) + ",p=1,s=" + std::to_string(w) + ",v=" + std::to_string(h);
      // 5000 bytes go as 4096 with m=1 and 904 with m=0; the test for 0 sends one escape even
      // without data.
      for (size_t at = 0; at < data.size() || at == 0; at += kChunk) {
        bool more = at + kChunk < data.size();
        out += "\x1b_G";
        out += at == 0 ? keys + "," : "q=2,";
        out += more ? "m=1;" : "m=0;";
        out.append(data, at, kChunk);
        out += "\x1b\\";
      }
    }
    return out;
  }
  std::string clear() override { return "\x1b_Ga=d,d=A,q=2\x1b\\\x1b[0m\x1b[2J"; }
};

}  // namespace

std::unique_ptr<BandEncoder> makeKittyEncoder() { return std::make_unique<KittyEncoder>(); }

}  // namespace pc::terminal
