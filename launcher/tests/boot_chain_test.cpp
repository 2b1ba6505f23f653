#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "launcher/launcher.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// The boot chain with stand-ins: a menu that hands over what the key typed asks for, and a
// program that shows it ran.
struct BootChain : ::testing::Test {
  std::filesystem::path disk = pc::testing::freshDisk();
  std::filesystem::path out = pc::testing::freshDisk();
  int menuRuns = 0;
  int provaRuns = 0;

  int menu(pc::Machine& m) {
    ++menuRuns;
    m.dosWrite("MENU\r\n");
    pc::Key k = m.readKey();
    std::string second = k.ch == '1' ? "prova" : k.ch == 't' ? "torvino" : "bogus";
    std::string bat = k.ch == 'f' ? "Type addio.txt\r\n" : "ECHO Ancora un attimo\r\n" + second + "\r\nquintara\r\n";
    EXPECT_EQ(m.disk().writeFile("program.bat", bat), pc::DosError::None);
    return 0;
  }
  int prova(pc::Machine& m) {
    ++provaRuns;
    m.dosWrite("PROVA\r\n");
    return 5;
  }

  int boot(const std::string& keys, const std::string& extra = "") {
    std::ofstream(out / "keys") << keys;
    std::vector<launcher::ProgramEntry> programs{{"menu", [this](pc::Machine& m) { return menu(m); }},
                                                 {"prova", [this](pc::Machine& m) { return prova(m); }}};
    std::vector<std::string> args{"quintara", "--frontend=headless", "--disk=" + disk.string(),
                                  "--keys=" + (out / "keys").string(), "--screen=" + (out / "screen").string()};
    if (!extra.empty()) args.push_back(extra);
    std::vector<const char*> argv;
    argv.reserve(args.size());
    for (auto& a : args) argv.push_back(a.c_str());
    return launcher::launch(static_cast<int>(argv.size()), argv.data(), programs);
  }
  // The screen's lines with their trailing blanks cut, up to the last one written.
  std::vector<std::string> screen() {
    std::istringstream text(pc::testing::fileBytes(out / "screen"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
};

using Lines = std::vector<std::string>;

TEST_F(BootChain, MenuProgramMenuFarewell) {
  EXPECT_EQ(boot("\"1\" \"1\" \"f\""), 0);
  EXPECT_EQ(menuRuns, 3);
  EXPECT_EQ(provaRuns, 2);
  auto lines = screen();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ((Lines{lines.begin(), lines.begin() + 3}), (Lines{"MENU", "Ancora un attimo", "PROVA"}));
  // the shipped farewell ends the chain
  EXPECT_NE(pc::testing::fileBytes(disk / "addio.txt").find(lines.back()), std::string::npos);
  EXPECT_EQ(pc::testing::fileBytes(disk / "program.bat"), "Type addio.txt\r\n");
}

TEST_F(BootChain, ProgramNotBuiltSaysSoAndTheMenuComesBack) {
  EXPECT_EQ(boot("\"t\" \"f\""), 0);
  EXPECT_EQ(menuRuns, 2);
  auto lines = screen();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ((Lines{lines.begin(), lines.begin() + 4}),
            (Lines{"MENU", "Ancora un attimo", "Il programma torvino non e' ancora disponibile su questo disco.", "MENU"}));
}

TEST_F(BootChain, RefusedLineInProgramBatEndsTheChainCleanly) {
  EXPECT_EQ(boot("\"x\" \"1\""), 0);
  EXPECT_EQ(menuRuns, 1);
  EXPECT_EQ(provaRuns, 0);
  EXPECT_EQ(screen(), (Lines{"MENU", "Ancora un attimo", "Comando o nome di file non valido"}));
}

TEST_F(BootChain, StopsWithStatusThreeWhenTheMenuWaitsAfterTheScript) {
  // the run stops in the menu waiting for a key once the script is used up
  EXPECT_EQ(boot("\"1\""), 3);
  EXPECT_EQ(provaRuns, 1);
}

TEST_F(BootChain, AChainThroughAProgramNotBuiltEnds) {
  // a program that is not built runs nothing: neither the chain guard nor the idle limit may miss it
  std::ofstream(disk / "quintara.bat") << "ECHO Ancora un attimo\r\ntorvino\r\nquintara\r\n";
  struct Case {
    const char* idleLimit;
    int status;
    size_t mostNotices;
  } cases[] = {{"--idle-limit=2", 3, 2}, {"--idle-limit=86400", 1, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.idleLimit);
    ::testing::internal::CaptureStderr();
    int status = boot("", c.idleLimit);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, c.status);
    auto notices = static_cast<size_t>(std::count(err.begin(), err.end(), '\n'));
    EXPECT_GE(notices, 1u);
    EXPECT_LE(notices, c.mostNotices + 1);  // and the reason the run stopped
    EXPECT_EQ(menuRuns, 0);
  }
}

}  // namespace
