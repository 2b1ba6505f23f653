/*
 * Brings the graphics screen to the terminal in bands of whole cell rows. An update computes the
 * layout, gets the changed rectangles from the renderer, maps them to cell rows, and scales and
 * encodes just those. When no picture is shown or the layout differs, it first clears the terminal
 * and invalidates the renderer.
 */
#include "pc/host/terminal/picture_writer.hpp"

#include <algorithm>


namespace pc::terminal {
namespace {

// A colour outside the palette gives index 0.
uint8_t paletteIndex(uint32_t rgb) {
  const auto& palette = textPalette();
  for (size_t i = 0; i < palette.size(); ++i)
    if (palette[i] == rgb) return static_cast<uint8_t>(i);
  return 0;
}

}  // namespace

PictureLayout layoutPicture(const PixelArea& area, int spareRows) {
  PictureLayout l;
  int rows = std::max(area.rows - spareRows, 1);
  int availW = area.cols * area.cellWidth, availH = rows * area.cellHeight;
  // A width divisible by 4 makes the 4:3 height exact. 80x24 cells of 10x20 with one spare row
  // leave 800x460, so the picture is 612x459 at column 9, row 0.
  l.width = std::min(availW, availH * 4 / 3) / 4 * 4;
  l.height = l.width * 3 / 4;
  l.cellHeight = std::max(area.cellHeight, 1);
  l.col = area.cellWidth > 0 ? (availW - l.width) / 2 / area.cellWidth : 0;
  l.row = (availH - l.height) / 2 / l.cellHeight;
  return l;
}

std::vector<uint8_t> scaledRows(const Picture& picture, const PictureLayout& layout, int first, int last) {
  std::vector<uint8_t> out(static_cast<size_t>(layout.width * std::max(last - first, 0)));
  std::vector<int> column(static_cast<size_t>(layout.width));
  for (int x = 0; x < layout.width; ++x) column[static_cast<size_t>(x)] = x * Picture::kWidth / layout.width;
  std::vector<uint8_t> source(Picture::kWidth);
  int sourceRow = -1;
  uint8_t* dst = out.data();
  for (int y = first; y < last; ++y) {
    int sy = y * Picture::kHeight / layout.height;
    // Enlarged rows often share a source row, so its palette search is done once.
    if (sy != sourceRow) {
      for (int x = 0; x < Picture::kWidth; ++x) source[static_cast<size_t>(x)] = paletteIndex(picture.at(x, sy));
      sourceRow = sy;
    }
    for (int x = 0; x < layout.width; ++x) *dst++ = source[static_cast<size_t>(column[static_cast<size_t>(x)])];
  }
  return out;
}

std::string PictureWriter::update(const Video& video, const PixelArea& area) {
  PictureLayout layout = layoutPicture(area, encoder_->spareRows());
  std::string out;
  if (!shown_ || !(layout == layout_)) {
    out = encoder_->clear();
    renderer_.invalidate();
    layout_ = layout;
  }
  shown_ = true;
  // An empty layout must stop here, as the scaling divides by its sizes.
  if (layout_.width <= 0 || layout_.height <= 0) return out;
  std::vector<PictureRect> changed = renderer_.update(video, {}, picture_);
  // The cell rows the changes touch, joined where they meet.
  std::vector<std::pair<int, int>> bands;
  int cellRows = (layout_.height + layout_.cellHeight - 1) / layout_.cellHeight;
  for (const PictureRect& r : changed) {
    // Scaled rows whose source row lies in the rectangle.
    int y0 = (r.y * layout_.height + Picture::kHeight - 1) / Picture::kHeight;
    // Both ends round up, as scaledRows rounds down: at height 480, source rows 8 to 15 fill
    // scaled rows 10 to 19.
    int y1 = ((r.y + r.h) * layout_.height + Picture::kHeight - 1) / Picture::kHeight;
    // In a shrunken picture a thin rectangle may have no scaled row at all.
    if (y1 <= y0) continue;
    int first = y0 / layout_.cellHeight, last = std::min((y1 + layout_.cellHeight - 1) / layout_.cellHeight, cellRows);
    // Only the last band is compared and its start stays, so the rectangles must come from top to
    // bottom.
    if (!bands.empty() && first <= bands.back().second) bands.back().second = std::max(bands.back().second, last);
    else bands.emplace_back(first, last);
  }
  for (auto [first, last] : bands) {
    int top = first * layout_.cellHeight, bottom = std::min(last * layout_.cellHeight, layout_.height);
    out += encoder_->band(scaledRows(picture_, layout_, top, bottom), bottom - top, first, layout_);
  }
  return out;
}

std::string PictureWriter::leave() {
  if (!shown_) return {};
  // Makes the next update clear and start afresh, even with the same layout.
  shown_ = false;
  return encoder_->clear();
}

}  // namespace pc::terminal
