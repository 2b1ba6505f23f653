#include <gtest/gtest.h>

#include <fstream>

#include "menu/menu.hpp"
#include "menu/tests/menu_test_support.hpp"
#include "pc/machine/command_interpreter.hpp"
#include "pc/machine/machine.hpp"

namespace {

using namespace menu_test;

// The disk's start-up batch file runs the menu and then what it handed over; a stand-in for the
// chosen program looks at the screen it was started on.
TEST(BootLoop, MenuProgramMenuAgainThenTheFarewell) {
  auto disk = diskWith("quintara.bat", "menu\r\nprogram\r\n");
  std::ofstream(disk / "addio.txt", std::ios::binary) << "\r\n  Arrivederci!\r\n";
  int menuRuns = 0, torvinoRuns = 0;
  std::string echoed;
  uint8_t echoAttribute = 0;
  auto boot = [&](pc::Machine& m) {
    pc::CommandInterpreter shell(m, [&](std::string_view name) -> std::optional<int> {
      if (name == "menu") return ++menuRuns, menu::run(m);
      if (name != "torvino") return std::nullopt;
      ++torvinoRuns;
      for (int c = 0; c < 16; ++c) echoed += static_cast<char>(m.video().cell(0, c).ch);
      echoAttribute = m.video().cell(0, 0).attr;
      return 0;
    });
    EXPECT_TRUE(shell.runBatch("quintara"));
    return shell.lastStatus();
  };
  auto r = pc::testing::runHeadless(boot, {.keys = chooseEntry(3) + "wait:3 " + chooseEntry(6), .disk = disk});

  EXPECT_FALSE(r.stoppedWaiting) << r.stopReason;
  EXPECT_EQ(menuRuns, 2);
  EXPECT_EQ(torvinoRuns, 1);
  // the echo of program.bat on the screen the menu cleared in the waiting colour
  EXPECT_EQ(echoed, "Ancora un attimo");
  EXPECT_EQ(echoAttribute, 0x1B);
  // the second run started on the page after the first run's, and the farewell ended the chain
  EXPECT_EQ(r.file("menu.ini"), " 0 \r\n 1 \r\n 0 \r\n");
  EXPECT_EQ(r.file("program.bat"), "Type addio.txt\r\n");
  EXPECT_EQ(r.text(2, 1, 14), "  Arrivederci!");
  EXPECT_TRUE(hasAttribute(r, 2, 1, 80, 0x12));
}

}  // namespace
