#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Reading back a PDF print with poppler-utils, for the tests.
namespace pdf_reading {

// Standard output of a program run with these arguments (no shell), or nothing when it failed.
std::optional<std::string> outputOf(const std::vector<std::string>& args);

// The pages of the PDF as `pdftotext -layout -fixed 7.2` reads them, one string per page.
std::vector<std::string> layoutPages(const std::filesystem::path& pdf);

// The pages rebuilt from the places of the words (`pdftotext -bbox`): each word put back at the
// line and column of the 80-column grid it stands on (10 characters and 6 lines to the inch, the
// line centred on the sheet, half an inch from the top); lines without their trailing blanks,
// the blank lines at the end of a page left out.
std::vector<std::string> gridPages(const std::filesystem::path& pdf);

// What the printer's bytes should read as, page by page: code page 437 as UTF-8, a page per form
// feed, lines ended by LF (CR dropped), trailing blanks and trailing blank lines left out.
std::vector<std::string> expectedPages(const std::string& bytes);

// The lines of a page that have text, with their leading blanks taken off up to the page's
// left-most text, for comparing what -layout reads with the bytes.
std::vector<std::string> textLines(const std::string& page);

// Compares a PDF with the bytes it was made from, both ways: the grid of the words exactly, and
// the -layout text line for line.
void expectPdfShowsBytes(const std::filesystem::path& pdf, const std::string& bytes);

}  // namespace pdf_reading
