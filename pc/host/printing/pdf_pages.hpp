#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "pc/host/printing/paper.hpp"

namespace pc::printing {

enum class PaperSize { A4, Letter };

// The sheet and where the printer put its 80 columns on it, in PDF points: 10 characters per inch,
// 6 lines per inch, the line centred across the sheet, half an inch above and below.
struct SheetGeometry {
  double width = 0, height = 0;
  double left = 0, top = 0;
  static constexpr double kColumnWidth = 72.0 / 10;
  static constexpr double kLineHeight = 72.0 / 6;
  int linesPerPage() const { return static_cast<int>((height - 2 * top) / kLineHeight + 1e-9); }
};
SheetGeometry sheetOf(PaperSize paper);

// A print job as a PDF document, one page per sheet, in a monospace font from fontconfig; empty
// with `error` set when cairo fails. A job that puts nothing on paper gives no document and no error.
std::string jobPdf(std::string_view job, PaperSize paper, std::string& error);

}  // namespace pc::printing
