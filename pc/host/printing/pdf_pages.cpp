#include "pc/host/printing/pdf_pages.hpp"

#include <cairo-pdf.h>
#include <cairo.h>

#include <map>
#include <memory>

#include "pc/machine/cp437.hpp"

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps what it read of the fonts for the life of the process, which the leak check
// would count as lost at exit. Seen only in an executable, which must export them.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace pc::printing {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans Mono";  // fontconfig picks another monospace without it
constexpr double kBaseline = 9.5;                        // from the top of a line, for a font whose advance is a column

cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// Glyph indices of the font, looked up once per character.
class GlyphTable {
 public:
  explicit GlyphTable(cairo_scaled_font_t* font) : font_(font) {}
  bool find(char32_t ch, unsigned long& index) {
    if (auto it = known_.find(ch); it != known_.end()) {
      index = it->second;
      return true;
    }
    std::string utf8 = utf8Encode(ch);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    auto status = cairo_scaled_font_text_to_glyphs(font_, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                                   nullptr, nullptr, nullptr);
    bool ok = status == CAIRO_STATUS_SUCCESS && count == 1;
    if (ok) known_[ch] = index = glyphs[0].index;
    cairo_glyph_free(glyphs);
    return ok;
  }

 private:
  cairo_scaled_font_t* font_;
  std::map<char32_t, unsigned long> known_;
};

// One line of cells as glyphs at their columns, each glyph its own cluster so the text reads back.
void drawLine(cairo_t* cr, GlyphTable& table, const PrintedLine& line, double left, double baseline) {
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string utf8;
  for (size_t column = 0; column < line.size(); ++column) {
    for (char32_t ch : line[column]) {
      unsigned long index = 0;
      if (!table.find(ch, index)) continue;
      std::string bytes = utf8Encode(ch);
      glyphs.push_back({index, left + static_cast<double>(column) * SheetGeometry::kColumnWidth, baseline});
      clusters.push_back({static_cast<int>(bytes.size()), 1});
      utf8 += bytes;
    }
  }
  if (glyphs.empty()) return;
  cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(), static_cast<int>(glyphs.size()),
                         clusters.data(), static_cast<int>(clusters.size()), cairo_text_cluster_flags_t{});
}

}  // namespace

std::string jobPdf(std::string_view job, PaperSize paper, std::string& error) {
  const SheetGeometry sheet = sheetOf(paper);
  const auto pages = layOut(job, sheet.linesPerPage());
  if (pages.empty()) return {};
  std::string pdf;
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      cairo_pdf_surface_create_for_stream(appendTo, &pdf, sheet.width, sheet.height));
  cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATOR, "quintara");
  std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
  cairo_select_font_face(cr.get(), kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  // The size at which the font's advance is one column of the printer.
  cairo_set_font_size(cr.get(), 10);
  cairo_text_extents_t zero;
  cairo_text_extents(cr.get(), "0", &zero);
  if (zero.x_advance > 0) cairo_set_font_size(cr.get(), 10 * SheetGeometry::kColumnWidth / zero.x_advance);
  cairo_set_source_rgb(cr.get(), 0, 0, 0);
  GlyphTable table(cairo_get_scaled_font(cr.get()));
  for (const auto& page : pages) {
    for (size_t i = 0; i < page.lines.size(); ++i)
      drawLine(cr.get(), table, page.lines[i], sheet.left,
               sheet.top + static_cast<double>(i) * SheetGeometry::kLineHeight + kBaseline);
    cairo_show_page(cr.get());
  }
  cr.reset();
  cairo_surface_finish(surface.get());
  if (auto status = cairo_surface_status(surface.get()); status != CAIRO_STATUS_SUCCESS) {
    error = std::string("cairo: ") + cairo_status_to_string(status);
    return {};
  }
  return pdf;
}

}  // namespace pc::printing
