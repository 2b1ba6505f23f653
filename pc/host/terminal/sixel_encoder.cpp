#include "pc/host/terminal/sixel_encoder.hpp"

#include <sixel/sixel.h>

#include "pc/host/render.hpp"

namespace pc::terminal {
namespace {

std::string moveTo(int row, int col) { return "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H"; }

// Sixel through libsixel: the pixels are already indices into the 16 text colours, so the palette
// is fixed and nothing is quantized or dithered.
class SixelEncoder : public BandEncoder {
 public:
  SixelEncoder() {
    if (sixel_output_new(&output_, collect, &bytes_, nullptr) != SIXEL_OK) output_ = nullptr;
    if (sixel_dither_new(&dither_, 16, nullptr) != SIXEL_OK) dither_ = nullptr;
    if (!output_ || !dither_) return;
    unsigned char palette[16 * 3];
    for (size_t i = 0; i < 16; ++i) {
      uint32_t rgb = textPalette()[i];
      palette[i * 3] = static_cast<unsigned char>(rgb >> 16), palette[i * 3 + 1] = static_cast<unsigned char>(rgb >> 8),
                  palette[i * 3 + 2] = static_cast<unsigned char>(rgb);
    }
    sixel_dither_set_palette(dither_, palette);
    sixel_dither_set_pixelformat(dither_, SIXEL_PIXELFORMAT_PAL8);
  }
  ~SixelEncoder() override {
    if (dither_) sixel_dither_unref(dither_);
    if (output_) sixel_output_unref(output_);
  }
  SixelEncoder(const SixelEncoder&) = delete;
  SixelEncoder& operator=(const SixelEncoder&) = delete;

  std::string band(const std::vector<uint8_t>& indices, int height, int cellRow, const PictureLayout& layout) override {
    if (!output_ || !dither_ || height <= 0) return {};
    bytes_ = moveTo(layout.row + cellRow, layout.col);
    std::vector<uint8_t> pixels = indices;  // libsixel takes them as not const
    if (sixel_encode(pixels.data(), layout.width, height, 8, dither_, output_) != SIXEL_OK) return {};
    return std::move(bytes_);
  }
  // Text written over a sixel picture takes its place; clearing the screen takes all of it.
  std::string clear() override { return "\x1b[0m\x1b[2J"; }
  // A picture reaching the last row would scroll the screen when the cursor goes below it.
  int spareRows() const override { return 1; }

 private:
  static int collect(char* data, int size, void* priv) {
    static_cast<std::string*>(priv)->append(data, static_cast<size_t>(size));
    return 0;
  }
  sixel_output_t* output_ = nullptr;
  sixel_dither_t* dither_ = nullptr;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<BandEncoder> makeSixelEncoder() { return std::make_unique<SixelEncoder>(); }

}  // namespace pc::terminal
