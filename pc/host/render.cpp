/*
 * Draws the emulated screen, text or graphics, into a picture of fixed size and reports the
 * rectangles that changed. ScreenRenderer keeps what it drew last: the cells, cursor and blink
 * state in text modes, the framebuffer in graphics modes. Each update compares the video state
 * with that and puts out only the differences, so one renderer must keep drawing to the same
 * picture or sink. A change of mode draws everything again. renderScreen uses a new renderer for a
 * single full picture.
 */
#include "pc/host/render.hpp"

#include <algorithm>

#include "pc/machine/font.hpp"
#include "pc/machine/grid.hpp"

namespace pc {
namespace {

// Colours are 0xRRGGBB, indexed by the attribute's four colour bits; the second row is the bright
// half, chosen by bit 3.
constexpr std::array<uint32_t, 16> kTextPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// A green monochrome monitor.
constexpr uint32_t kMonoNormal = 0x20B020;
constexpr uint32_t kMonoIntense = 0x80FF80;

constexpr int kCellHeight = 16;
// Counted from 0, so the underline is the last row but one of the cell.
constexpr int kUnderlineRow = 14;

// When fg and bg are equal the character is unseen; blinking and hidden text are both made that
// way.
struct CellLook {
  uint32_t fg = 0;
  uint32_t bg = 0;
  bool underline = false;
};

// Attribute 0x9E is a yellow character (14) on blue (1), with bit 7 making it blink. The
// background has three bits, so it is always one of the eight dark colours.
CellLook colourLook(uint8_t attr, bool blinkShown) {
  CellLook look{kTextPalette[attr & 0x0F], kTextPalette[(attr >> 4) & 0x07]};
  if ((attr & 0x80) && !blinkShown) look.fg = look.bg;
  return look;
}

// The monochrome adapter's attribute rules: 0x70 reverse, foreground 1 on black underlined,
// foreground 0 unseen, anything else normal; bit 3 intense.
CellLook monoLook(uint8_t attr, bool blinkShown) {
  int fg = attr & 0x07, bg = (attr >> 4) & 0x07;
  bool intense = attr & 0x08;
  CellLook look;
  // Reverse is tested before foreground 0, or 0x70 would come out as unseen. 0x01 is underlined,
  // but 0x71 is plain normal text because its background is not 0.
  if (bg == 7 && fg == 0) {
    look = {0, kMonoNormal};
  } else if (fg == 0) {
    look = {0, 0};
  } else {
    look = {intense ? kMonoIntense : kMonoNormal, 0, fg == 1 && bg == 0};
  }
  if ((attr & 0x80) && !blinkShown) look.fg = look.bg, look.underline = false;
  return look;
}

// Pixel rows of the cursor in a 16-row cell, from the BIOS scan lines (8-line cells on colour,
// 14-line on monochrome). None when start is past end.
bool cursorRows(const Video& video, int& first, int& last) {
  // The colour cursor 6 to 7 becomes rows 12 to 15: 6 * 16 / 8 = 12 and 8 * 16 / 8 - 1 = 15. On
  // monochrome 11 to 12 becomes rows 12 to 13. Lines beyond the cell are held to row 15.
  int start = video.cursorStart() & 0x1F, end = video.cursorEnd();
  if (start > end) return false;
  int lines = video.isMonochrome() ? 14 : 8;
  first = std::min(start * kCellHeight / lines, kCellHeight - 1);
  last = std::min((end + 1) * kCellHeight / lines - 1, kCellHeight - 1);
  return true;
}

// A hidden cursor keeps these defaults, so two hidden ones compare equal wherever the video says
// the cursor stands, and row and column -1 match no cell.
struct CursorLook {
  bool shown = false;
  int row = -1, col = -1, first = 0, last = -1;
  bool operator==(const CursorLook&) const = default;
};

CursorLook cursorLook(const Video& video, BlinkPhase phase) {
  CursorLook c;
  // The cursor rows are worked out only when the blink phase and the video both show the cursor.
  c.shown = phase.cursor && video.cursorVisible() && cursorRows(video, c.first, c.last);
  if (c.shown) c.row = video.cursorRow(), c.col = video.cursorCol();
  else c.first = 0, c.last = -1;
  return c;
}

int cellWidthOf(const Video& video) { return Picture::kWidth / video.columns(); }  // 8, or 16 in 40 columns

void renderCell(const Video& video, int row, int col, BlinkPhase phase, const CursorLook& cursor, PictureSink& out) {
  int cellWidth = cellWidthOf(video);
  // How many picture pixels each glyph bit takes: 1 in 80 columns, 2 in 40.
  int widen = cellWidth / 8;
  bool mono = video.isMonochrome();
  Cell cell = video.cell(row, col);
  CellLook look = mono ? monoLook(cell.attr, phase.characters) : colourLook(cell.attr, phase.characters);
  const Glyph8x16& glyph = glyph8x16(cell.ch);
  bool hasCursor = cursor.shown && row == cursor.row && col == cursor.col;
  // The cursor takes the attribute's own foreground, not look.fg, so it stays visible while a
  // blinking character is in its hidden phase.
  uint32_t cursorColour = mono ? kMonoNormal : kTextPalette[cell.attr & 0x0F];
  for (int y = 0; y < kCellHeight; ++y) {
    uint8_t bits = glyph[static_cast<size_t>(y)];
    if (look.underline && y == kUnderlineRow) bits = 0xFF;
    if (look.fg == look.bg) bits = 0;
    bool cursorLine = hasCursor && y >= cursor.first && y <= cursor.last;
    // Sixteen pixels is the widest cell, the one of 40 columns; only cellWidth of them are filled
    // and put out.
    std::array<uint32_t, 16> line;
    for (int x = 0; x < cellWidth; ++x) {
      // Bit 7 is the leftmost pixel. In 40 columns x 0 and 1 both read bit 7, x 2 and 3 bit 6.
      bool on = (bits >> (7 - x / widen)) & 1;
      line[static_cast<size_t>(x)] = cursorLine ? cursorColour : on ? look.fg : look.bg;
    }
    out.put(col * cellWidth, row * kCellHeight + y, line.data(), cellWidth);
  }
}

// The screen pixels x0..x1-1 of rows y0..y1-1 into the picture.
void renderGraphics(const Video& video, PictureSink& out, int x0, int y0, int x1, int y1) {
  int w = video.width();
  // Each screen pixel becomes a block of sx by sy picture pixels; a 320-pixel row in a 640-pixel
  // picture has sx 2.
  int sx = Picture::kWidth / w, sy = Picture::kHeight / video.height();
  const auto& fb = video.framebuffer();
  for (int y = y0 * sy; y < y1 * sy; ++y) {
    const uint8_t* src = &fb[gridIndex(y / sy, 0, w)];
    std::array<uint32_t, Picture::kWidth> line;
    // The line is indexed by the picture's own x, so the part put out starts at x0 * sx and the
    // rest stays unset.
    for (int x = x0 * sx; x < x1 * sx; ++x) line[static_cast<size_t>(x)] = graphicsColour(video.mode(), src[x / sx]);
    if (x1 > x0) out.put(x0 * sx, y, line.data() + static_cast<ptrdiff_t>(x0) * sx, (x1 - x0) * sx);
  }
}

// Bands of consecutive rows that differ from `before`, each as wide as its rows' changes together.
std::vector<PictureRect> changedBands(const Video& video, const std::vector<uint8_t>& before) {
  int w = video.width(), h = video.height();
  int sx = Picture::kWidth / w, sy = Picture::kHeight / h;
  const auto& fb = video.framebuffer();
  std::vector<PictureRect> bands;
  int top = -1, left = w, right = -1;
  // The loop runs one row past the screen; that row counts as unchanged and closes a band that
  // reaches the bottom.
  for (int y = 0; y <= h; ++y) {
    int first = -1, last = -1;
    if (y < h) {
      const uint8_t* a = &fb[gridIndex(y, 0, w)];
      const uint8_t* b = &before[gridIndex(y, 0, w)];
      // The scans below have no end check: they stop because this comparison has found at least
      // one difference in the row.
      if (!std::equal(a, a + w, b)) {
        for (first = 0; a[first] == b[first]; ++first) {
        }
        for (last = w - 1; a[last] == b[last]; --last) {
        }
      }
    }
    if (first >= 0) {
      if (top < 0) top = y;
      left = std::min(left, first);
      right = std::max(right, last);
    } else if (top >= 0) {
      // If row 10 changed at columns 5 to 8, row 11 at 20 to 22 and row 12 not at all, the band
      // starts at column 5 and row 10 and is 18 wide and 2 high, before scaling to the picture.
      bands.push_back({left * sx, top * sy, (right - left + 1) * sx, (y - top) * sy});
      top = -1, left = w, right = -1;
    }
  }
  return bands;
}

}  // namespace

const std::array<uint32_t, 16>& textPalette() { return kTextPalette; }

uint32_t graphicsColour(int mode, uint8_t index) {
  // Mode 6 has two colours and looks at bit 0 only; the other graphics modes have four, black,
  // light cyan, light magenta and white, from the low two bits.
  if (mode == 6) return (index & 1) ? 0xFFFFFF : 0x000000;
  static constexpr std::array<uint32_t, 4> kPalette = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
  return kPalette[index & 3];
}

std::vector<PictureRect> ScreenRenderer::update(const Video& video, BlinkPhase phase, Picture& picture) {
  // A picture already of this size keeps its pixels, which matters because only the changed parts
  // are written below.
  picture.pixels.resize(gridSize(Picture::kWidth, Picture::kHeight));
  struct Into final : PictureSink {
    Picture& picture;
    explicit Into(Picture& p) : picture(p) {}
    void put(int x, int y, const uint32_t* pixels, int count) override {
      std::copy(pixels, pixels + count, &picture.pixels[gridIndex(y, x, Picture::kWidth)]);
    }
  } into(picture);
  return update(video, phase, into);
}

std::vector<PictureRect> ScreenRenderer::update(const Video& video, BlinkPhase phase, PictureSink& out) {
  std::vector<PictureRect> changed;
  // False on the first update and after a change of mode, and then every cell or pixel is drawn
  // whatever the kept state says.
  bool sameMode = valid_ && video.mode() == mode_;
  if (video.isGraphics() && !video.framebuffer().empty()) {
    const auto& fb = video.framebuffer();
    // The size is checked too, since changedBands reads both buffers over the whole screen.
    if (!sameMode || framebuffer_.size() != fb.size()) {
      renderGraphics(video, out, 0, 0, video.width(), video.height());
      changed.push_back({0, 0, Picture::kWidth, Picture::kHeight});
      framebuffer_ = fb;
    } else if (video.version() != version_) {
      // Moving figures change a few small parts of the screen: only those are drawn again.
      int sx = Picture::kWidth / video.width(), sy = Picture::kHeight / video.height();
      changed = changedBands(video, framebuffer_);
      // The rectangles are in picture pixels and multiples of the scale, so dividing gives back
      // the exact screen pixels.
      for (const PictureRect& r : changed) renderGraphics(video, out, r.x / sx, r.y / sy, (r.x + r.w) / sx, (r.y + r.h) / sy);
      framebuffer_ = fb;
    }
  } else {
    CursorLook cursor = cursorLook(video, phase);
    CursorLook before{cursorShown_, cursorRow_, cursorCol_, cursorFirst_, cursorLast_};
    // Both the old and the new cursor cell are drawn again, the old one to wipe the cursor off. A
    // change of shape or blink phase counts as a move as well.
    bool cursorMoved = !(cursor == before);
    bool blinkTurned = phase.characters != blinkShown_;
    int cellWidth = cellWidthOf(video);
    for (int row = 0; row < Video::kRows; ++row) {
      int first = -1, last = -1;
      for (int col = 0; col < video.columns(); ++col) {
        // The kept cells use the widest row as their stride, whatever the current number of
        // columns.
        size_t at = gridIndex(row, col, Video::kMaxColumns);
        Cell cell = video.cell(row, col);
        bool dirty = !sameMode || cell != cells_[at] || (blinkTurned && (cell.attr & 0x80)) ||
                     (cursorMoved && ((row == cursor.row && col == cursor.col) || (row == before.row && col == before.col)));
        if (!dirty) continue;
        renderCell(video, row, col, phase, cursor, out);
        cells_[at] = cell;
        if (first < 0) first = col;
        last = col;
      }
      // One rectangle per row, from the first to the last cell drawn; the cells between may be
      // unchanged. Columns 3 and 10 of row 2 in 80 columns give x 24, y 32, width 64, height 16.
      if (first >= 0) changed.push_back({first * cellWidth, row * kCellHeight, (last - first + 1) * cellWidth, kCellHeight});
    }
    cursorShown_ = cursor.shown, cursorRow_ = cursor.row, cursorCol_ = cursor.col;
    cursorFirst_ = cursor.first, cursorLast_ = cursor.last;
    blinkShown_ = phase.characters;
  }
  // Kept after both kinds of update, so that going from text to graphics or back shows up as a
  // change of mode next time.
  valid_ = true;
  mode_ = video.mode();
  version_ = video.version();
  return changed;
}

// A new renderer has nothing to compare with, so the whole screen is drawn.
void renderScreen(const Video& video, BlinkPhase phase, Picture& out) { ScreenRenderer().update(video, phase, out); }

Picture renderScreen(const Video& video, BlinkPhase phase) {
  Picture out;
  renderScreen(video, phase, out);
  return out;
}

}  // namespace pc
