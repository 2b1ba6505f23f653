/*
 * Checks what the menu shows and leaves behind once an entry is chosen: the loading panel, the
 * files program.bat and menu.ini, the exit status and the final screen. A test plays a key script
 * through runMenu and reads the RunResult, which holds the cells, their attributes, the files and
 * whether the run was stopped while still waiting. Profiles with little memory, a mono adapter or
 * a protected disk bring up the boxes that stand between the choice and the files.
 */
#include <gtest/gtest.h>

#include "menu/menu.hpp"
#include "menu/tests/menu_test_support.hpp"

namespace {

using namespace menu_test;

const std::string kTorvinoBatch = "ECHO Ancora un attimo\r\ntorvino\r\nquintara\r\n";

// Every cell of the screen is a blank in this attribute.
::testing::AssertionResult clearedIn(const RunResult& r, uint8_t attribute) {
  // Text is compared before attributes, row by row, so a failure names the first wrong row and
  // shows what it holds.
  for (int row = 1; row <= 25; ++row) {
    if (r.row(row) != std::string(80, ' ')) return ::testing::AssertionFailure() << "row " << row << ": " << r.row(row);
    auto ok = hasAttribute(r, row, 1, 80, attribute);
    if (!ok) return ok;
  }
  return ::testing::AssertionSuccess();
}

// The profile comes in by value, so the memory size can be laid over another one, as in
// withMemory(128, monoProfile()).
pc::Profile withMemory(int kbytes, pc::Profile p = {}) {
  p.memoryKbytes = kbytes;
  return p;
}

pc::Profile protectedDisk() {
  pc::Profile p;
  p.writeProtected = true;
  return p;
}

TEST(HandOver, LoadingPanelOfAPrinterProgram) {
  // the run stops in the loading pause, with the panel on the screen and program.bat written
  auto r = runMenu(chooseEntry(3), {}, {}, 1);
  ASSERT_TRUE(r.stoppedWaiting);
  // The box takes 37 cells, columns 22 to 58: two borders around 35. The numbers passed to text()
  // count cells, while a border character takes several bytes in the expected string.
  EXPECT_EQ(r.text(7, 22, 37), "┌───────────────────────────────────┐");
  EXPECT_EQ(r.text(8, 22, 37), "│" + std::string(12, ' ') + "  CARICO  " + std::string(13, ' ') + "│");
  EXPECT_EQ(r.text(9, 22, 37), "│       Gestione campionato         │");
  EXPECT_EQ(r.text(10, 22, 37), "│                                   │");
  EXPECT_EQ(r.text(11, 22, 37), "│  Sono necessari almeno:           │");
  EXPECT_EQ(r.text(12, 22, 37), "│  256 Kbyte di RAM                 │");
  EXPECT_EQ(r.text(13, 22, 37), "│  Stampante 80 colonne (opz.)      │");
  EXPECT_EQ(r.text(16, 22, 37), "│                                   │");
  EXPECT_EQ(r.text(17, 22, 37), "└───────────────────────────────────┘");
  for (int row = 7; row <= 17; ++row) EXPECT_TRUE(hasAttribute(r, row, 22, 37, 0x1C));
  EXPECT_EQ(r.file("program.bat"), kTorvinoBatch);
  // program.bat is written before the pause and menu.ini after it, so at this point file() still
  // gives nothing here.
  EXPECT_EQ(r.file("menu.ini"), "");
}

TEST(HandOver, LoadingPanelWithoutPrinterLine) {
  auto r = runMenu(chooseEntry(4), {}, {}, 1);
  // The title has 22 letters, which leaves 13 of the 35 inner cells: six before it, so it starts
  // in column 29, and seven after it.
  EXPECT_EQ(r.text(9, 29, 22), "L'INPS e la maternita'");
  EXPECT_EQ(r.text(9, 28, 1) + r.text(9, 51, 1), "  ");
  // Row 13 is where entry 3 has its printer line; here it must stay blank like the rows below it.
  for (int row : {13, 14, 15, 16}) EXPECT_EQ(r.text(row, 23, 35), std::string(35, ' ')) << row;
  EXPECT_EQ(r.file("program.bat"), "ECHO Ancora un attimo\r\nmamma\r\nquintara\r\n");
}

TEST(HandOver, WritesBothFilesAndEndsOnTheWaitingColour) {
  auto r = runMenu(chooseEntry(3));
  EXPECT_FALSE(r.stoppedWaiting);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.file("program.bat"), kTorvinoBatch);
  EXPECT_EQ(r.file("menu.ini"), " 0 \r\n 18 \r\n 0 \r\n");
  EXPECT_TRUE(clearedIn(r, 0x1B));

  // Entry 2 asks for no graphics, so the mono adapter raises no warning and the run gets to its
  // end without another key.
  auto mono = runMenu(chooseEntry(2), monoProfile());
  EXPECT_EQ(mono.file("program.bat"), "ECHO Ancora un attimo\r\nrastelo\r\nquintara\r\n");
  EXPECT_EQ(mono.file("menu.ini"), " 1 \r\n 18 \r\n 0 \r\n");
  EXPECT_TRUE(clearedIn(mono, 0x07));
}

TEST(HandOver, TheLoadingPauseLastsTwoSecondsUnlessAKeyEndsIt) {
  // Bounds for the machine seconds of the whole run, low included and high not; the 0.2 between
  // them leaves room for what happens around the pause.
  struct Case {
    std::string keys;
    double low, high;
  };
  const Case cases[] = {
      {chooseEntry(3), 2.0, 2.2},
      {chooseEntry(3) + "wait:1 \"x\"", 1.0, 1.2},
      {"[Down Down Down Enter \"xyz\"]", 2.0, 2.2},  // keys typed before the choice are thrown away
  };
  // across midnight the pause still ends after two seconds
  auto midnight = pc::testing::runHeadless(menu::run, {.keys = chooseEntry(3), .idleLimit = 5, .startTime = 86400 - 1});
  // The run starts one second before midnight, so the time of day falls back to 0 in the middle of
  // the pause. A plain wait for a later time of day would never end, and the idle limit would then
  // set stoppedWaiting.
  EXPECT_EQ(midnight.status, 0);
  EXPECT_FALSE(midnight.stoppedWaiting);
  for (const auto& c : cases) {
    double seconds = 0;
    auto r = runMenuTimed(c.keys, seconds);
    EXPECT_EQ(r.status, 0) << c.keys;
    EXPECT_GE(seconds, c.low) << c.keys;
    EXPECT_LT(seconds, c.high) << c.keys;
  }
}

TEST(HandOver, MemoryWarningAt128K) {
  auto r = runMenu(chooseEntry(2), withMemory(128));
  ASSERT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(r.text(8, 35, 10), "ATTENZIONE");
  // 0x9F is the attribute of the warning's text, 0x1F, with the top bit set.
  EXPECT_TRUE(hasAttribute(r, 8, 35, 10, 0x9F));
  const char* lines[] = {"Il programma selezionato ri-",
                         "chiede 256 Kbyte di RAM",
                         "se il vostro computer non",
                         "la possiede non e' possibile",
                         "eseguirlo.",
                         "RETURN per eseguire il programma",
                         "ESC per tornare al menu'"};
  for (int i = 0; i < 7; ++i) {
    // The texts are plain ASCII, so size() gives the number of cells as well as of bytes.
    std::string line = lines[i];
    EXPECT_EQ(r.text(10 + i, 25, static_cast<int>(line.size())), line);
    EXPECT_TRUE(hasAttribute(r, 10 + i, 25, static_cast<int>(line.size()), 0x1F));
  }
  EXPECT_TRUE(hasAttribute(r, 7, 22, 37, 0x1C));
  EXPECT_EQ(r.file("program.bat"), "");

  // one warning only, even when graphics are missing too
  auto mono = runMenu(chooseEntry(0), withMemory(128, monoProfile()));
  // Entry 0 on a mono adapter would raise the graphics warning by itself. The second line of the
  // box tells the two apart: this one speaks of RAM, the other of "l'interfaccia grafi-".
  EXPECT_EQ(mono.text(11, 25, 23), "chiede 256 Kbyte di RAM");
}

TEST(HandOver, ReturnGoesOnAndEscGoesBackFromAWarning) {
  // The short wait brings the keys in after the box is up and not among those typed ahead of the
  // choice, which are thrown away.
  auto on = runMenu(chooseEntry(3) + "wait:0.1 \"x\" Space Enter", withMemory(128));
  EXPECT_EQ(on.status, 0);
  EXPECT_EQ(on.file("program.bat"), kTorvinoBatch);

  auto back = runMenu(chooseEntry(3) + "wait:0.1 Esc", withMemory(128));
  EXPECT_TRUE(back.stoppedWaiting);
  // Entry n stands in row 7 + n. After Esc the highlight is on entry 0 in row 7 again, so entry 3
  // in row 10 is back in the title colour.
  EXPECT_EQ(back.text(10, 9, 24), " Gestione campionato    ");
  EXPECT_TRUE(hasAttribute(back, 7, 10, 23, 0x20));
  EXPECT_TRUE(hasAttribute(back, 10, 10, 23, 0x1E));
  EXPECT_EQ(back.file("program.bat"), "");
}

TEST(HandOver, GraphicsWarningFollowsTheSetTheRunStartedIn) {
  for (int entry : {0, 1}) {
    auto r = runMenu(chooseEntry(entry), monoProfile());
    ASSERT_TRUE(r.stoppedWaiting) << entry;
    EXPECT_EQ(r.text(11, 25, 27), "chiede l'interfaccia grafi-");
    EXPECT_EQ(r.text(12, 25, 29), "ca: se il vostro computer non");
    EXPECT_TRUE(hasAttribute(r, 8, 35, 10, 0x8F));
    EXPECT_TRUE(hasAttribute(r, 12, 25, 29, 0x0F));
  }
  auto loaded = runMenu(chooseEntry(1) + "wait:0.1 Enter", monoProfile());
  EXPECT_EQ(loaded.file("program.bat"), "ECHO Ancora un attimo\r\npastuga\r\nquintara\r\n");

  auto back = runMenu(chooseEntry(1) + "wait:0.1 Esc", monoProfile());
  EXPECT_TRUE(hasAttribute(back, 7, 10, 23, 0x70));
  EXPECT_TRUE(hasAttribute(back, 8, 10, 23, 0x0F));

  // switching set during the run changes nothing until the next start
  auto colourNow = runMenu("\"C\" Enter", monoProfile());
  // "C" redraws in colour, yet the run began on a mono adapter, so entry 0 still brings the
  // warning.
  EXPECT_EQ(colourNow.text(11, 25, 27), "chiede l'interfaccia grafi-");
  auto monoNow = runMenu("\"M\" Enter");
  EXPECT_EQ(monoNow.status, 0);
  EXPECT_EQ(monoNow.file("program.bat"), "ECHO Ancora un attimo\r\nbremola\r\nquintara\r\n");
  EXPECT_EQ(monoNow.file("menu.ini"), " 1 \r\n 1 \r\n 0 \r\n");
}

TEST(HandOver, FineWritesTheFarewellAndEnds) {
  auto r = runMenu(chooseEntry(6));
  EXPECT_EQ(r.status, 0);
  // For FINE the batch is this one line, without the "quintara" line that follows a program's
  // name.
  EXPECT_EQ(r.file("program.bat"), "Type addio.txt\r\n");
  EXPECT_EQ(r.file("menu.ini"), " 0 \r\n 18 \r\n 0 \r\n");
  EXPECT_TRUE(clearedIn(r, 0x12));
  EXPECT_TRUE(clearedIn(runMenu(chooseEntry(6), monoProfile()), 0x07));
}

TEST(HandOver, WriteProtectedDiskAsksUntilItIsWritable) {
  auto r = runMenu(chooseEntry(3), protectedDisk());
  ASSERT_TRUE(r.stoppedWaiting);
  EXPECT_EQ(r.text(8, 35, 10), "ATTENZIONE");
  const char* lines[] = {"Perche' i programmi contenuti", "in  questo  disco  funzionino", "correttamente occorre che  il",
                         "disco non sia protetto  dalla", "scrittura.                   ", "Togliete la protezione quindi",
                         "premete un tasto qualsiasi.  "};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(r.text(10 + i, 25, 29), lines[i]);
  for (int row = 7; row <= 17; ++row) EXPECT_TRUE(hasAttribute(r, row, 22, 37, 0x1C));

  // The key makes the menu try the write again. The disk is still protected, so the same box comes
  // back and nothing is written.
  auto still = runMenu(chooseEntry(3) + "wait:1 Space", protectedDisk());
  EXPECT_TRUE(still.stoppedWaiting);
  EXPECT_EQ(still.text(10, 25, 29), lines[0]);
  EXPECT_EQ(still.file("program.bat"), "");

  // One program and FINE, since each writes its own batch. "unprotect" lifts the protection during
  // the run, and the Space after it lets the new try succeed.
  for (int entry : {3, 6}) {
    auto freed = runMenu(chooseEntry(entry) + "wait:1 unprotect Space", protectedDisk());
    EXPECT_EQ(freed.status, 0) << entry;
    EXPECT_EQ(freed.file("program.bat"), entry == 3 ? kTorvinoBatch : "Type addio.txt\r\n");
    EXPECT_EQ(freed.file("menu.ini"), " 0 \r\n 18 \r\n 0 \r\n");
  }
}

TEST(HandOver, AnyOtherWriteFailureGoesBackToTheSelectionScreen) {
  for (const char* blocked : {"program.bat", "menu.ini"}) {
    for (int entry : {3, 6}) {
      auto disk = pc::testing::freshDisk();
      std::filesystem::create_directory(disk / blocked);  // cannot be replaced by a file
      // A directory in the file's place makes the write fail on a disk that is not protected, so
      // no box asks for another try.
      auto r = runMenu(chooseEntry(entry), {}, disk);
      SCOPED_TRACE(std::string(blocked) + " " + std::to_string(entry));
      EXPECT_TRUE(r.stoppedWaiting);
      EXPECT_EQ(r.text(7, 10, 23), "Didattica: Bremola     ");
      EXPECT_TRUE(hasAttribute(r, 7, 10, 23, 0x20));
      EXPECT_EQ(r.text(15, 22, 5), "     ");  // no box left over
      // The failed write must leave what stood in its way on the disk.
      EXPECT_TRUE(std::filesystem::is_directory(disk / blocked));
    }
  }
}

}  // namespace
