#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace pc::printing {

// What an 80-column printer left on paper: per page, per line, per column the characters struck
// there (more than one where a carriage return let the line be printed over; none where blank).
using PrintedLine = std::vector<std::u32string>;
struct PrintedPage {
  std::vector<PrintedLine> lines;
};

inline constexpr int kColumns = 80;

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

// Lays a job's bytes out as the printer did: code page 437, CR back to the line's start, LF to the
// next line, FF to the next page, a tab to the next column of eight, backspace one column back, a
// line longer than 80 columns going on at the start of the next, and a page full after
// `linesPerPage` lines going on to the next one. Other control codes print nothing.
std::vector<PrintedPage> layOut(std::string_view job, int linesPerPage);

// A page as text, one UTF-8 line each, blanks at the end of the lines and the blank lines at the end
// of the page left out; of overprinted characters the last one struck.
std::string pageText(const PrintedPage& page);

}  // namespace pc::printing
