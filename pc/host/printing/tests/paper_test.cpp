#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/host/printing/html_pages.hpp"
#include "pc/host/printing/paper.hpp"

namespace {

using pc::printing::layOut;
using pc::printing::pageText;

std::vector<std::string> pagesOf(std::string_view job, int linesPerPage = 64) {
  std::vector<std::string> out;
  for (const auto& page : layOut(job, linesPerPage)) out.push_back(pageText(page));
  return out;
}

TEST(Paper, LinesAndPagesAsThePrinterPutThem) {
  const std::string eighty(80, 'x');
  struct Case {
    const char* what;
    std::string job;
    std::vector<std::string> pages;
  } cases[] = {
      {"CR LF and LF CR both end a line", "uno\r\ndue\n\rtre", {"uno\ndue\ntre\n"}},
      {"empty lines are kept, trailing ones dropped", "\r\n\r\n  a\r\n\r\n", {"\n\n  a\n"}},
      {"a form feed starts a new page", "a\r\n\fb\r\n", {"a\n", "b\n"}},
      {"a form feed at the end makes no blank page", "a\r\n\f", {"a\n"}},
      {"two form feeds put out a blank sheet", "a\f\fb", {"a\n", "", "b\n"}},
      {"the 81st character goes on the next line", eighty + "yz\r\n", {eighty + "\nyz\n"}},
      {"exactly 80 characters and a line end make one line", eighty + "\r\nnext", {eighty + "\nnext\n"}},
      {"a tab goes to the next column of eight", "a\tb\t\tc", {"a       b               c\n"}},
      {"other control codes print nothing",
       std::string("a\x07\x1b"
                   "b\x00"
                   "c",
                   6),
       {"abc\n"}},
      {"code page 437 is shown as Unicode", "\xc9\xcd\xbb \x85 \x82 \xf8", {"╔═╗ à é °\n"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pagesOf(c.job), c.pages);
  }
}

TEST(Paper, ACarriageReturnWithoutLineFeedPrintsOverTheLine) {
  auto pages = layOut("abc\r__\rX\bY", 64);
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_EQ(pages[0].lines.size(), 1u);
  const auto& line = pages[0].lines[0];
  ASSERT_GE(line.size(), 3u);
  EXPECT_EQ(line[0], U"a_XY");  // struck four times: the letter, the underline, X, and Y after a backspace
  EXPECT_EQ(line[1], U"b_");
  EXPECT_EQ(line[2], U"c");
}

TEST(Paper, AFullSheetGoesOnToTheNextOnContinuousPaper) {
  std::string job;
  for (int i = 1; i <= 5; ++i) job += "riga " + std::to_string(i) + "\r\n";
  EXPECT_EQ(pagesOf(job, 2), (std::vector<std::string>{"riga 1\nriga 2\n", "riga 3\nriga 4\n", "riga 5\n"}));
  // a form feed where the sheet has just been filled ejects that new sheet blank, as the printer did
  EXPECT_EQ(pagesOf("a\r\nb\r\n\fc", 2), (std::vector<std::string>{"a\nb\n", "", "c\n"}));
}

TEST(Paper, AJobThatPrintsNothingPutsNothingOnPaper) {
  EXPECT_TRUE(layOut("", 64).empty());
  EXPECT_TRUE(layOut("\r\x07", 64).empty());
}

}  // namespace

namespace {

TEST(HtmlPages, AJobIsADocumentOfSheetsWithTheCharactersInTheirCells) {
  // A box corner and an accented letter in code page 437, a character struck over another, a form feed.
  const std::string job = std::string("\xC9\xCD") + " Citt\x85 <&>\r\n" + "O\b/K\r\n" + "\f" + "  page two\r\n";
  const std::string html = pc::printing::jobHtml(job, pc::printing::PaperSize::A4, "stampa0001.html");
  size_t sheets = 0;
  for (size_t at = html.find("class=\"sheet\""); at != std::string::npos; at = html.find("class=\"sheet\"", at + 1)) ++sheets;
  EXPECT_EQ(sheets, 2u);
  EXPECT_NE(html.find("<span>╔</span><span>═</span>"), std::string::npos);
  EXPECT_NE(html.find("<span>à</span>"), std::string::npos);
  EXPECT_NE(html.find("<span>&lt;</span><span>&amp;</span><span>&gt;</span>"), std::string::npos);
  // The last character struck is the cell's text, the one under it shows beneath.
  EXPECT_NE(html.find("<span data-under=\"O\">/</span>"), std::string::npos);
  // 10 characters and 6 lines to the inch, on A4.
  EXPECT_NE(html.find("width: 7.20pt"), std::string::npos);
  EXPECT_NE(html.find("height: 12.00pt"), std::string::npos);
  EXPECT_NE(html.find("size: 595.28pt 841.89pt"), std::string::npos);
  EXPECT_TRUE(pc::printing::jobHtml("", pc::printing::PaperSize::A4, "x").empty());
}

}  // namespace
