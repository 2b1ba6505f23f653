/*
 * Checks how route texts are read and what the PDF folder and lp routes do with a job, from begin,
 * which gives an empty string when the route is ready, to the report of finish. The folder tests
 * work on real files in fresh folders and read the PDFs back with poppler's tools. The lp tests
 * put a small script in place of lp on the PATH and look at the arguments and input it recorded.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "pc/host/printing/routes.hpp"
#include "pc/host/printing/tests/pdf_reading.hpp"
#include "pc/host/printing/tests/stand_in_lp.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"
#include "pc/testing/outside_tool.hpp"

namespace {

using pc::printing::RouteChoice;

// A prefix counts only as the whole text or up to its colon: "lpt1" and "pdfs/x" stay file names.
// "raw:lp" is the way to name a file that would otherwise be read as a route.
TEST(PrintRoutes, TheRouteTexts) {
  using K = RouteChoice::Kind;
  struct Case {
    const char* text;
    K kind;
    const char* target;
  } cases[] = {
      {"out.prn", K::Raw, "out.prn"},
      {"raw:lp", K::Raw, "lp"},
      {"raw:", K::Raw, ""},
      {"pdf:/tmp/stampe", K::Pdf, "/tmp/stampe"},
      {"pdf", K::Pdf, ""},
      {"pdf:", K::Pdf, ""},
      {"lp", K::Lp, ""},
      {"lp:ufficio", K::Lp, "ufficio"},
      {"lp:ufficio/fronte", K::Lp, "ufficio/fronte"},
      {"lpt1", K::Raw, "lpt1"},
      {"pdfs/x", K::Raw, "pdfs/x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto route = pc::printing::parseRoute(c.text);
    ASSERT_TRUE(route);
    EXPECT_EQ(route->kind, c.kind);
    EXPECT_EQ(route->target, c.target);
  }
  // a queue lp would take for one of its options, or that no print service names a queue
  for (const char* bad : {"lp:-h", "lp:due parole", "lp:a#b", "lp:a\tb"}) EXPECT_FALSE(pc::printing::parseRoute(bad)) << bad;
}

TEST(PrintRoutes, PdfFilesAreNumberedAfterTheHighestAndNeverWrittenOver) {
  // The highest number is 7, in upper case, so the next is 8 although 1 and 3 to 6 are free.
  // "stampa.pdf" has no number and does not count.
  auto folder = pc::testing::freshDisk();
  std::ofstream(folder / "STAMPA0007.PDF") << "vecchio";
  std::ofstream(folder / "stampa0002.pdf") << "vecchio";
  std::ofstream(folder / "stampa.pdf") << "altro";
  pc::printing::PdfFolderRoute route(folder, pc::printing::PaperSize::A4, pc::printing::jobPdf);
  EXPECT_EQ(route.begin(), "");
  auto first = route.finish("uno\r\n");
  auto second = route.finish("due\r\n");
  EXPECT_FALSE(first.failed);
  EXPECT_EQ(first.text, "stampa0008.pdf saved");
  EXPECT_EQ(first.file, folder / "stampa0008.pdf");
  EXPECT_EQ(second.file, folder / "stampa0009.pdf");
  EXPECT_EQ(pc::testing::fileBytes(folder / "STAMPA0007.PDF"), "vecchio");
  EXPECT_EQ(pc::testing::fileBytes(folder / "stampa0008.pdf").substr(0, 5), "%PDF-");
  // nothing half-written is left beside them
  int files = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) files += e.is_regular_file() ? 1 : 0;
  // The three files put there first and the two new PDFs.
  EXPECT_EQ(files, 5);
  // a job that puts nothing on paper makes no file
  EXPECT_EQ(route.finish("\r").text, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "stampa0010.pdf"));
}

TEST(PrintRoutes, AFolderIsMadeWhenFirstNeededAndOneThatTakesNoFilesIsAPrinterNotReady) {
  auto folder = pc::testing::freshDisk();
  // a missing folder is made with the first job; one under a file cannot be
  pc::printing::PdfFolderRoute missing(folder / "stampe" / "Quintara", pc::printing::PaperSize::A4, pc::printing::jobPdf);
  // begin already makes the missing folder, parents included, before there is any job to write.
  EXPECT_EQ(missing.begin(), "");
  EXPECT_TRUE(std::filesystem::is_directory(folder / "stampe" / "Quintara"));
  std::ofstream(folder / "file") << "x";
  pc::printing::PdfFolderRoute underAFile(folder / "file" / "Quintara", pc::printing::PaperSize::A4, pc::printing::jobPdf);
  EXPECT_NE(underAFile.begin(), "");
  // finish reports the failure itself, even though begin has already said the route is not ready.
  EXPECT_TRUE(underAFile.finish("riga\r\n").failed);
  if (::geteuid() != 0) {  // root writes anywhere
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    pc::printing::PdfFolderRoute readOnly(folder, pc::printing::PaperSize::A4, pc::printing::jobPdf);
    EXPECT_NE(readOnly.begin(), "");
    // The owner's rights are given back so that the folder can be written to and removed again.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
}

TEST(PrintRoutes, PagesFollowTheFormFeedsAndThePaper) {
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingProgram("pdftotext", "poppler-utils"));
  auto folder = pc::testing::freshDisk();
  // Three form feeds make four pages. The two in a row leave the third one blank, and the box and
  // the accented letter are code page 437 bytes.
  std::string job = "Prima pagina\r\n\r\n   \xc9\xcd\xcd\xbb Citt\x85\r\n\fSeconda\r\n\f\fQuarta";
  pc::printing::PdfFolderRoute a4(folder, pc::printing::PaperSize::A4, pc::printing::jobPdf);
  // finish works without a begin before it. The test stops here on failure, because the checks
  // below need the file.
  ASSERT_FALSE(a4.finish(job).failed);
  pdf_reading::expectPdfShowsBytes(folder / "stampa0001.pdf", job);

  // The same folder again, so the Letter job becomes stampa0002.pdf beside the A4 one.
  pc::printing::PdfFolderRoute letter(folder, pc::printing::PaperSize::Letter, pc::printing::jobPdf);
  ASSERT_FALSE(letter.finish("x").failed);
  auto info = pdf_reading::outputOf({"pdfinfo", (folder / "stampa0001.pdf").string()});
  auto letterInfo = pdf_reading::outputOf({"pdfinfo", (folder / "stampa0002.pdf").string()});
  ASSERT_TRUE(info && letterInfo);
  EXPECT_NE(info->find("Pages:           4"), std::string::npos) << *info;
  // A4 is 210 by 297 mm, Letter 8.5 by 11 inches, both given here in points of 1/72 inch.
  EXPECT_NE(info->find("595.276 x 841.89 pts (A4)"), std::string::npos) << *info;
  EXPECT_NE(letterInfo->find("612 x 792 pts (letter)"), std::string::npos) << *letterInfo;
}

TEST_F(StandInLp, EachJobGoesToLpAsAPdfOnItsInputWithTheQueueAsOneArgument) {
  // The script standing in for lp runs under /bin/sh.
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingProgram("/bin/sh", "dash"));
  install(0);
  pc::printing::LpRoute route("ufficio", pc::printing::PaperSize::A4, pc::printing::jobPdf);
  EXPECT_EQ(route.begin(), "");
  auto report = route.finish("riga\r\n");
  EXPECT_FALSE(report.failed) << report.text;
  EXPECT_EQ(report.text, "print job sent to ufficio");
  EXPECT_TRUE(report.file.empty());
  // One argument a line: the queue is joined to -d, so lp gets it as a single argument whatever it
  // contains.
  EXPECT_EQ(recorded("args"), "-t\nquintara\n-dufficio\n");
  EXPECT_EQ(recorded("input").substr(0, 5), "%PDF-");

  // With no queue there is no -d at all, and lp chooses its own default. The script writes its
  // record afresh on each run, so only this job's arguments are seen.
  pc::printing::LpRoute toDefault("", pc::printing::PaperSize::A4, pc::printing::jobPdf);
  EXPECT_EQ(toDefault.finish("riga\r\n").text, "print job sent");
  EXPECT_EQ(recorded("args"), "-t\nquintara\n");
}

TEST_F(StandInLp, AnLpThatRefusesTheJobSaysWhy) {
  QUINTARA_SKIP_IF_MISSING(pc::testing::missingProgram("/bin/sh", "dash"));
  // The script still reads the whole job before it exits with 1, so this is a refusal after the
  // input was taken, not a broken pipe.
  install(1);
  pc::printing::LpRoute route("", pc::printing::PaperSize::A4, pc::printing::jobPdf);
  auto report = route.finish("riga\r\n");
  EXPECT_TRUE(report.failed);
  // The report joins the exit status with what lp wrote on its standard error.
  EXPECT_EQ(report.text, "lp refused the print job (exit status 1): lp: stampante spenta");
}

TEST_F(StandInLp, WithoutLpThePrinterIsNotReady) {
  // The PATH is now just the script folder, and nothing has been installed there.
  withoutLp();
  pc::printing::LpRoute route("", pc::printing::PaperSize::A4, pc::printing::jobPdf);
  EXPECT_NE(route.begin().find("lp not found"), std::string::npos);
  EXPECT_TRUE(route.finish("riga\r\n").failed);
}

}  // namespace
