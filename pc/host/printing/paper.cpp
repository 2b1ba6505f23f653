#include "pc/host/printing/paper.hpp"

#include <cstdint>

#include "pc/machine/cp437.hpp"

namespace pc::printing {
namespace {

class Printhead {
 public:
  explicit Printhead(int linesPerPage) : linesPerPage_(linesPerPage) {}

  void feed(uint8_t byte) {
    switch (byte) {
      case '\r': column_ = 0; return;
      case '\n': nextLine(); return;
      case '\f':
        // The sheet goes out; the next one starts only when something is printed on it.
        if (!pageStarted_) startPage();
        pageStarted_ = false;
        line_ = 0;
        column_ = 0;
        return;
      case '\t':
        // the last tab stop is the line's end
        if (column_ >= kColumns) return;
        do strike(U' ');
        while (column_ % 8 != 0);
        return;
      case '\b':
        if (column_ > 0) --column_;
        return;
      default:
        if (byte < 0x20 || byte == 0x7F) return;
        strike(cp437ToUnicode(byte));
    }
  }

  std::vector<PrintedPage> pages() && { return std::move(pages_); }

 private:
  void startPage() {
    pages_.emplace_back();
    pageStarted_ = true;
  }
  void nextLine() {
    if (!pageStarted_) startPage();
    column_ = 0;
    if (++line_ >= linesPerPage_) {
      pageStarted_ = false;  // continuous paper: the next line is on the next sheet
      line_ = 0;
    }
  }
  void strike(char32_t ch) {
    // The line prints when the 81st character comes, which goes at the start of the next line.
    if (column_ >= kColumns) nextLine();
    if (!pageStarted_) startPage();
    auto& lines = pages_.back().lines;
    if (lines.size() <= static_cast<size_t>(line_)) lines.resize(line_ + 1);
    auto& cells = lines[line_];
    if (cells.size() <= static_cast<size_t>(column_)) cells.resize(column_ + 1);
    if (ch != U' ') cells[column_] += ch;
    ++column_;
  }

  int linesPerPage_;
  std::vector<PrintedPage> pages_;
  bool pageStarted_ = false;
  int line_ = 0;
  int column_ = 0;  // kColumns: the line is full
};

}  // namespace

std::vector<PrintedPage> layOut(std::string_view job, int linesPerPage) {
  Printhead head(linesPerPage < 1 ? 1 : linesPerPage);
  for (char c : job) head.feed(static_cast<uint8_t>(c));
  return std::move(head).pages();
}

std::string pageText(const PrintedPage& page) {
  std::string out;
  std::string pendingLines;
  for (const auto& line : page.lines) {
    std::string text;
    size_t blanks = 0;
    for (const auto& cell : line) {
      if (cell.empty()) {
        ++blanks;
        continue;
      }
      text.append(blanks, ' ');
      blanks = 0;
      text += utf8Encode(cell.back());
    }
    if (text.empty()) {
      pendingLines += '\n';
      continue;
    }
    out += pendingLines + text + '\n';
    pendingLines.clear();
  }
  return out;
}

SheetGeometry sheetOf(PaperSize paper) {
  SheetGeometry g;
  if (paper == PaperSize::Letter) {
    g.width = 8.5 * 72;
    g.height = 11 * 72;
  } else {
    g.width = 210 / 25.4 * 72;
    g.height = 297 / 25.4 * 72;
  }
  g.left = (g.width - kColumns * SheetGeometry::kColumnWidth) / 2;
  g.top = 36;
  return g;
}

}  // namespace pc::printing
