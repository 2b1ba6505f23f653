/*
 * Takes the bytes that the menu's letter and the league's tables send to the printer, turns them
 * into PDF files through PdfFolderRoute, and checks with pdftotext that the pages show them. The
 * same bytes serve as the input and as the expected text.
 */
#include <gtest/gtest.h>

#include "menu/subscription_letter.hpp"
#include "pc/host/printing/routes.hpp"
#include "pc/host/printing/tests/pdf_reading.hpp"
#include "pc/machine/cp437.hpp"
#include "pc/machine/printer.hpp"
#include "pc/testing/headless_run.hpp"
#include "pc/testing/outside_tool.hpp"
#include "torvino/league/league_print.hpp"
#include "torvino/league/standings.hpp"
#include "torvino/tests/league_fixtures.hpp"

namespace {

// The programs' own prints, made into PDF files as the window's printer makes them, read back.
struct ProgramPrintsAsPdf : ::testing::Test {
  std::filesystem::path folder = pc::testing::freshDisk();
  // The skip has to be in SetUp, so that a machine without pdftotext leaves the test body unrun
  // instead of failing it.
  void SetUp() override { QUINTARA_SKIP_IF_MISSING(pc::testing::missingProgram("pdftotext", "poppler-utils")); }
  std::filesystem::path pdfOf(const std::string& bytes) {
    pc::printing::PdfFolderRoute route(folder, pc::printing::PaperSize::A4, pc::printing::jobPdf);
    auto report = route.finish(bytes);
    EXPECT_FALSE(report.failed) << report.text;
    // The report opens with the file's name, so cutting it at the first space gives the path to
    // read back.
    return folder / report.text.substr(0, report.text.find(' '));
  }
};

TEST_F(ProgramPrintsAsPdf, TheSubscriptionLetter) {
  menu::Subscription s;
  s.payment = menu::Subscription::Payment::PostalReceipt;
  s.wantsInvoice = true;
  s.firstName = "Mario";
  s.lastName = "Rossi";
  s.address = "Via Roma 1";
  // The printer's bytes are in code page 437, where à is one byte, against two in UTF-8.
  s.cityLine = pc::utf8ToCp437("00100 Città (RM)");
  s.taxCode = "RSSMRA80A01H501U";
  pc::Printer printer;  // no route: the bytes are only kept
  ASSERT_TRUE(menu::printLetter(printer, s));
  pdf_reading::expectPdfShowsBytes(pdfOf(printer.output()), printer.output());
}

TEST_F(ProgramPrintsAsPdf, ALeagueTableAndMatchdays) {
  std::vector<std::string> names;
  for (int i = 1; i <= 20; ++i) names.push_back("Squadra " + std::to_string(i));
  torvino::LeagueArchive league = league_fixtures::leagueOf(names);
  league_fixtures::play(league, 1, 0, 1, 2, 3, 1);
  league_fixtures::play(league, 1, 1, 3, 4, 0, 0);
  league_fixtures::play(league, 2, 0, 2, 3, 2, 2);
  // The standings are worked out from the results, so this comes after the last play and before
  // the table is printed.
  torvino::computeStandings(league);
  const std::string table = torvino::printoutBytes(torvino::tablePrintout(league));
  pdf_reading::expectPdfShowsBytes(pdfOf(table), table);
  const std::string matchdays = torvino::printoutBytes(torvino::matchdayPrintout(league, 1, 2));
  pdf_reading::expectPdfShowsBytes(pdfOf(matchdays), matchdays);
}

}  // namespace
