/*
 * Renders a print job as one self-contained HTML document. The job is first laid out into pages,
 * lines and cells for the chosen paper; a style sheet then fixes the sizes of sheet, line and
 * column in points, and each page becomes a sheet whose lines are written cell by cell. Because
 * the widths come from the style and not from the font, columns stay aligned whichever monospace
 * font the browser picks.
 */
#include "pc/host/printing/html_pages.hpp"

#include <cstdio>

#include "pc/machine/cp437.hpp"

namespace pc::printing {
namespace {

// Two decimals are kept, so a column of 7.2 points is written as "7.20pt".
std::string points(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fpt", value);
  return text;
}

void appendEscaped(std::string& out, char32_t ch) {
  switch (ch) {
    case U'&': out += "&amp;"; return;
    case U'<': out += "&lt;"; return;
    case U'>': out += "&gt;"; return;
    case U'"': out += "&quot;"; return;
    default: out += utf8Encode(ch);
  }
}

bool blank(const std::u32string& cell) { return cell.empty() || cell.find_first_not_of(U' ') == std::u32string::npos; }

// Trailing blanks are dropped, a run of blanks becomes one wide span, and each printed cell gets a
// span of its own.
void appendLine(std::string& out, const PrintedLine& line) {
  size_t end = line.size();
  while (end > 0 && blank(line[end - 1])) --end;
  out += "<div class=\"line\">";
  for (size_t column = 0; column < end;) {
    if (blank(line[column])) {
      size_t run = column;
      while (run < end && blank(line[run])) ++run;
      // The inline width overrides the one-column width of the style: three blanks make 21.60pt.
      // The spaces inside keep the text right when it is copied.
      out += "<span style=\"width:" + points(static_cast<double>(run - column) * SheetGeometry::kColumnWidth) + "\">";
      out.append(run - column, ' ');
      out += "</span>";
      column = run;
      continue;
    }
    const std::u32string& cell = line[column++];
    // Of the characters struck in a cell the last reads as its text, the others show under it.
    std::u32string under;
    // Characters equal to the last one are skipped, so a letter struck twice for bold shows once,
    // while "A" overprinted with "_" reads as "_" with "A" under it.
    for (size_t i = 0; i + 1 < cell.size(); ++i)
      if (cell[i] != U' ' && cell[i] != cell.back()) under += cell[i];
    out += "<span";
    if (!under.empty()) {
      out += " data-under=\"";
      for (char32_t ch : under) appendEscaped(out, ch);
      out += "\"";
    }
    out += ">";
    appendEscaped(out, cell.back());
    out += "</span>";
  }
  out += "</div>\n";
}

}  // namespace

std::string jobHtml(std::string_view job, PaperSize paper, std::string_view title) {
  const SheetGeometry sheet = sheetOf(paper);
  const auto pages = layOut(job, sheet.linesPerPage());
  if (pages.empty()) return {};
  std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>";
  for (char c : title) appendEscaped(out, static_cast<unsigned char>(c));
  out += "</title>\n<style>\n";
  out += "@page { size: " + points(sheet.width) + " " + points(sheet.height) + "; margin: 0 }\n";
  out += "body { margin: 0; background: #777 }\n";
  out += ".sheet { position: relative; overflow: hidden; background: #fff; color: #000; margin: 12pt auto; width: " +
         points(sheet.width) + "; height: " + points(sheet.height) + "; break-after: page }\n";
  out += ".lines { position: absolute; left: " + points(sheet.left) + "; top: " + points(sheet.top) + " }\n";
  out += ".line { height: " + points(SheetGeometry::kLineHeight) +
         "; white-space: pre; font: " + points(SheetGeometry::kLineHeight) + "/" + points(SheetGeometry::kLineHeight) +
         " 'DejaVu Sans Mono', 'Liberation Mono', monospace }\n";
  out += ".line span { display: inline-block; position: relative; text-align: center; width: " +
         points(SheetGeometry::kColumnWidth) + " }\n";
  // The characters under a cell come from its attribute through generated content, laid over the
  // same cell, so they stay out of the document's text.
  out += ".line span[data-under]::before { content: attr(data-under); position: absolute; left: 0; right: 0 }\n";
  out += "@media print { body { background: none } .sheet { margin: 0 } }\n";
  out += "</style></head><body>\n";
  for (const PrintedPage& page : pages) {
    size_t used = page.lines.size();
    // Drops blank lines at the foot of the page. A page with nothing left still gets its sheet, so
    // a bare form feed counts as a page.
    while (used > 0) {
      const PrintedLine& line = page.lines[used - 1];
      bool empty = true;
      for (const auto& cell : line) empty = empty && blank(cell);
      if (!empty) break;
      --used;
    }
    out += "<div class=\"sheet\"><div class=\"lines\">\n";
    for (size_t i = 0; i < used; ++i) appendLine(out, page.lines[i]);
    out += "</div></div>\n";
  }
  out += "</body></html>\n";
  return out;
}

}  // namespace pc::printing
