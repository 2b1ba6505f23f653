#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "launcher/launcher.hpp"
#include "pc/host/printing/tests/stand_in_lp.hpp"
#include "pc/testing/file_bytes.hpp"

namespace {

// Prints a line, waits long enough for the job to be handed on, prints again; the exit status
// says which of the two the printer took (10, +1 the first, +2 the second).
int twoJobs(pc::Machine& m) {
  bool first = m.printer().write("uno\r\n");
  m.sleep(3);
  bool second = m.printer().write("due\r\n");
  // Both taken give 10 + 1 + 2 = 13, the first alone 11, neither 10.
  return 10 + (first ? 1 : 0) + (second ? 2 : 0);
}

struct Launched {
  int status = 0;
  std::string err;
};

Launched launchTwoJobs(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"quintara", "run", "prova"};
  for (const auto& a : args) argv.push_back(a.c_str());
  std::vector<launcher::ProgramEntry> programs{{"prova", twoJobs}};
  std::ostringstream err;
  auto* saved = std::cerr.rdbuf(err.rdbuf());
  int status = launcher::launch(static_cast<int>(argv.size()), argv.data(), programs);
  // The old buffer has to be back before err is destroyed, or std::cerr would go on writing into a
  // dead stream.
  std::cerr.rdbuf(saved);
  return {status, err.str()};
}

// Members are initialised in the order they are declared, so disk must stay above the option built
// from it.
struct LauncherPrinting : StandInLp {
  std::filesystem::path disk = pc::testing::freshDisk();
  std::string diskOption = "--disk=" + disk.string();
};

TEST_F(LauncherPrinting, EachJobReachesLpAndAnLpThatRefusesIsAPrinterNotReady) {
  install(0);
  auto ok = launchTwoJobs({"--frontend=headless", diskOption, "--printer=lp:ufficio"});
  EXPECT_EQ(ok.status, 13);
  EXPECT_EQ(ok.err, "");
  EXPECT_EQ(recorded("args"), "-t\nquintara\n-dufficio\n");  // the second job, at the program's end

  install(1);
  auto refused = launchTwoJobs({"--frontend=headless", diskOption, "--printer=lp"});
  EXPECT_EQ(refused.status, 11);  // the first job was lost: the program finds the printer not ready
  // The message comes once: the second write was refused, so there is no second job for lp to turn
  // down.
  EXPECT_EQ(refused.err, "quintara: lp refused the print job (exit status 1): lp: stampante spenta\n");
}

TEST_F(LauncherPrinting, WithoutLpTheProgramFindsThePrinterNotReady) {
  withoutLp();
  auto missing = launchTwoJobs({"--frontend=headless", diskOption, "--printer=lp"});
  // Here even the first write fails, so a missing lp is known before anything is printed, unlike
  // an lp that refuses a job.
  EXPECT_EQ(missing.status, 10);
  EXPECT_EQ(missing.err, "quintara: lp not found: printing to the system's printers needs CUPS's lp (Debian's cups-client)\n");
}

TEST_F(LauncherPrinting, HeadlessTheBytesGoToTheDiskFolderAndPdfFilesWhereAsked) {
  auto raw = launchTwoJobs({"--frontend=headless", diskOption});
  EXPECT_EQ(raw.status, 13);
  // The raw file takes both jobs one after the other, while the PDF route below makes one file for
  // each.
  EXPECT_EQ(pc::testing::fileBytes(disk / "stampante.prn"), "uno\r\ndue\r\n");

  auto folder = pc::testing::freshDisk() / "stampe";  // made when missing
  auto pdf = launchTwoJobs({"--frontend=headless", diskOption, "--printer=pdf:" + folder.string(), "--paper=letter"});
  EXPECT_EQ(pdf.status, 13);
  EXPECT_TRUE(std::filesystem::exists(folder / "stampa0001.pdf"));
  EXPECT_TRUE(std::filesystem::exists(folder / "stampa0002.pdf"));
  EXPECT_FALSE(std::filesystem::exists(folder / "stampa0003.pdf"));
}

TEST_F(LauncherPrinting, PdfAloneGoesToTheDocumentsFolderAndEachFileIsNamedWhereItIs) {
  auto home = pc::testing::freshDisk();
  std::filesystem::create_directories(home / ".config");
  std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Documenti\"\n";
  // The values are copied into strings because a later setenv may make the pointers from getenv
  // invalid.
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
  auto pdf = launchTwoJobs({"--frontend=headless", diskOption, "--printer=pdf:"});
  ::setenv("HOME", savedHome.c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
  EXPECT_EQ(pdf.status, 13);
  EXPECT_TRUE(std::filesystem::exists(home / "Documenti" / "Quintara" / "stampa0001.pdf"));
  EXPECT_TRUE(std::filesystem::exists(home / "Documenti" / "Quintara" / "stampa0002.pdf"));
  // The home folder is shortened to ~ in the message, so the text doesn't depend on where the
  // fresh folder was made.
  EXPECT_EQ(pdf.err,
            "quintara: ~/Documenti/Quintara/stampa0001.pdf saved\n"
            "quintara: ~/Documenti/Quintara/stampa0002.pdf saved\n");
  EXPECT_FALSE(std::filesystem::exists(disk / "stampa0001.pdf"));
}

}  // namespace
