/*
 * Drives the command interpreter a line or a batch file at a time and checks what it leaves
 * behind: text on the emulated screen, files on a fresh disk, programs asked for, and the refused,
 * failed and status values. The fixture joins one machine, its disk and an interpreter whose
 * program callback records names instead of running anything. Screen and disk build up within a
 * test, so later expectations depend on the lines run before them. The last tests swap in their
 * own callback to count how long a chain of batch files goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pc/host/frontend_port.hpp"
#include "pc/host/headless/screen_dump.hpp"
#include "pc/machine/command_interpreter.hpp"
#include "pc/machine/machine.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// Member order matters: port, disk and shell are built from machine, so machine has to be declared
// before them.
struct Shell : ::testing::Test {
  pc::Machine machine{pc::Profile{}, pc::Clock::virtualAt(0), pc::testing::freshDisk()};
  pc::FrontendPort port{machine};
  pc::Disk& disk = machine.disk();
  std::vector<std::string> ran;
  // The programs this disk has; "boom" ends the session like a closed window.
  pc::CommandInterpreter shell{machine, [this](std::string_view name) -> std::optional<int> {
                                 // nullopt means "no such program", and the interpreter then looks
                                 // for a batch file or refuses the line. Names are compared here
                                 // in lower case without an extension, yet MENU and rastelo.exe
                                 // both match, so the interpreter has normalised them already.
                                 if (name != "menu" && name != "rastelo" && name != "boom") return std::nullopt;
                                 ran.emplace_back(name);
                                 if (name == "boom") throw pc::SessionEnd{0, "done"};
                                 // The status is the number of programs started so far, so a test
                                 // can tell which launch a status came from: the first gives 1,
                                 // the fourth 4.
                                 return static_cast<int>(ran.size());
                               }};

  // The screen's lines with their trailing blanks cut, up to the last one written.
  std::vector<std::string> screen() {
    std::string text = pc::screenText(machine.video());
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      std::string line = text.substr(pos, end - pos);
      // On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
      // line is erased.
      line.erase(line.find_last_not_of(' ') + 1);
      lines.push_back(line);
      pos = end + 1;
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // Blank lines between written ones stay, which lets a test see the empty line of ECHO., but
    // one written last looks like an unused row and is dropped.
    return lines;
  }
  // The file goes straight to the disk, so nothing shows on the screen. A failed ASSERT leaves
  // just this helper, and the test carries on.
  void write(const std::string& name, const std::string& bytes) { ASSERT_EQ(disk.writeFile(name, bytes), pc::DosError::None); }
};

using Lines = std::vector<std::string>;

// TYPE stops at the 0x1A byte, so "spazzatura" is not shown, and the tab moves to column 8. ECHO
// drops one separating blank: of the three before "due", two are printed. A path given to TYPE
// reads as a missing file, not as a refused line.
TEST_F(Shell, EchoAndType) {
  write("addio.txt", "Grazie\r\n\tArrivederci\r\n\x1aspazzatura");
  shell.run("ECHO Ancora un attimo");
  shell.run("echo off");
  shell.run("@echo   due blank");
  shell.run("ECHO.");
  shell.run("Type addio.txt");
  shell.run("TYPE ADDIO.TXT > nul");
  shell.run("type manca.txt");
  shell.run("type ../addio.txt");
  EXPECT_EQ(screen(), (Lines{"Ancora un attimo", "  due blank", "", "Grazie", "        Arrivederci", "File non trovato",
                             "File non trovato"}));
  EXPECT_FALSE(shell.lastRefused());
}

TEST_F(Shell, CopyDelRen) {
  write("SOCIETA.SPR", "vecchio");
  write("SORT.TMP", "ordinato");
  write("SOCIETA.BAK", "ancora piu' vecchio");
  // the three commands a sort hands over, spelt as the program spells them
  shell.run("copy SOCIETA.SPR *.bak > nul");
  // The copy has to come before this: del frees the name, and ren would fail on a name still
  // taken. The copy also shows that an existing backup is overwritten.
  shell.run("del  SOCIETA.SPR");
  shell.run("ren  SORT.TMP SOCIETA.SPR");
  EXPECT_EQ(disk.readFile("SOCIETA.SPR").bytes, "ordinato");
  EXPECT_EQ(disk.readFile("SOCIETA.BAK").bytes, "vecchio");
  EXPECT_EQ(disk.list(), (std::vector<std::string>{"SOCIETA.BAK", "SOCIETA.SPR"}));
  // The count of copied files went to nul, and del and ren say nothing when they succeed.
  EXPECT_TRUE(screen().empty());

  shell.run("COPY societa.spr copia.dat");
  shell.run("copy noname *.bak");  // a name without extension takes one
  // A failed copy prints two lines, its message and a count of 0, while ren and del print just the
  // message; hence nine lines from the seven commands.
  shell.run("copy manca.dat altro.dat");
  shell.run("copy copia.dat COPIA.DAT");
  shell.run("ren copia.dat societa.bak");  // the target exists
  shell.run("del manca.dat");
  shell.run("ERASE copia.dat");
  EXPECT_EQ(screen(), (Lines{"        1 file copiati", "File non trovato", "        0 file copiati", "File non trovato",
                             "        0 file copiati", "Impossibile copiare un file su se stesso", "        0 file copiati",
                             "File duplicato o file non trovato", "File non trovato"}));
  EXPECT_EQ(disk.list(), (std::vector<std::string>{"SOCIETA.BAK", "SOCIETA.SPR"}));
  write("X", "x");
  shell.run("copy x *.bak");
  EXPECT_EQ(disk.readFile("X.BAK").bytes, "x");
}

TEST_F(Shell, AFailedCommandSaysSoEvenWhenItsMessageGoesToNul) {
  write("a.txt", "1");
  struct Case {
    std::string line;
    bool failed;
  };
  // The rows share one disk and depend on their order: the first makes a.bak, which later blocks
  // the rename to it, and b.txt exists to be deleted because of the rename before. A refused line
  // counts as failed too.
  const std::vector<Case> cases = {
      {"copy a.txt *.bak > nul", false},
      {"copy manca.txt *.bak > nul", true},
      {"copy a.txt A.TXT", true},
      {"ren a.txt a.bak", true},
      {"ren a.txt b.txt", false},
      {"del manca.txt", true},
      {"del b.txt", false},
      {"type manca.txt", true},
      {"echo x", false},
      {"format c:", true},
  };
  for (const auto& c : cases) {
    shell.run(c.line);
    EXPECT_EQ(shell.lastFailed(), c.failed) << c.line;
  }
  // a.bak is still there from the first row, so protection is what makes this copy fail.
  port.setWriteProtected(true);
  shell.run("copy a.bak *.old > nul");
  EXPECT_TRUE(shell.lastFailed());
}

TEST_F(Shell, WriteProtectionRefusesEveryChange) {
  write("a.txt", "1");
  port.setWriteProtected(true);
  shell.run("copy a.txt b.txt");
  shell.run("copy a.txt *.bak");
  shell.run("del a.txt");
  shell.run("ren a.txt c.txt");
  shell.run("type a.txt");
  EXPECT_EQ(screen(),
            (Lines{"Errore di protezione da scrittura", "        0 file copiati", "Errore di protezione da scrittura",
                   "        0 file copiati", "Errore di protezione da scrittura", "Errore di protezione da scrittura", "1"}));
  EXPECT_EQ(disk.list(), std::vector<std::string>{"a.txt"});
}

TEST_F(Shell, RefusesEveryOtherLineAndDoesNothing) {
  write("a.txt", "1");
  write("prova.bat", "menu\r\n");
  // Besides unknown commands these are redirections other than to nul, pipes, wrong numbers of
  // arguments, arguments to a program or batch file that does exist, and paths.
  for (const char* line :
       {"dir", "format a:", "cd ..", "echo x > b.txt", "type a.txt | more", "type < a.txt", "copy a.txt", "copy a.txt b c", "del",
        "ren a.txt", "menu x", "prova x", "torvino", "../prova", "/bin/sh", "command /c del a.txt", "a.txt", "> nul"}) {
    SCOPED_TRACE(line);
    // Setting the mode clears the screen, so the message of the line before is not counted again.
    machine.video().setMode(3);
    shell.run(line);
    EXPECT_TRUE(shell.lastRefused());
    EXPECT_EQ(screen(), Lines{"Comando o nome di file non valido"});
  }
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(disk.list(), (std::vector<std::string>{"a.txt", "prova.bat"}));
  // Blank lines do nothing and are no refusal: the flag that "> nul" left set is clear after them.
  shell.run("");
  shell.run("   ");
  EXPECT_FALSE(shell.lastRefused());
}

TEST_F(Shell, ProgramsAndBatchFiles) {
  EXPECT_EQ(shell.run("MENU"), 1);
  EXPECT_EQ(shell.run("rastelo.exe"), 2);
  // a batch file named in a batch file takes its place: the ECHO after it never runs
  write("primo.bat", "@ECHO off\r\nmenu\r\nSecondo\r\nECHO mai\r\n");
  // Bare line feeds and a last line without an ending are accepted, as are the CR LF pairs of the
  // other file.
  write("SECONDO.BAT", "rastelo\nECHO fine");
  EXPECT_TRUE(shell.runBatch("primo"));
  EXPECT_EQ(ran, (std::vector<std::string>{"menu", "rastelo", "menu", "rastelo"}));
  // Two launches by hand and two from the batch files make 4; the ECHO that ran last did not reset
  // the status.
  EXPECT_EQ(shell.lastStatus(), 4);
  EXPECT_EQ(screen(), Lines{"fine"});
  EXPECT_FALSE(shell.runBatch("manca"));
  EXPECT_FALSE(shell.runBatch("../primo"));
}

TEST_F(Shell, RefusedLineEndsTheChain) {
  write("program.bat", "ECHO Ancora un attimo\r\ntorvino\r\nquintara\r\n");
  write("quintara.bat", "menu\r\nprogram\r\n");
  // True says that the batch file was found and started, even though a line in its chain was
  // refused. Had the chain gone on to "quintara", menu would have been recorded twice.
  EXPECT_TRUE(shell.runBatch("quintara"));
  EXPECT_EQ(ran, std::vector<std::string>{"menu"});
  EXPECT_TRUE(shell.lastRefused());
  EXPECT_EQ(screen(), (Lines{"Ancora un attimo", "Comando o nome di file non valido"}));
}

TEST_F(Shell, EndlessChainDoesNotGrowTheStack) {
  // the boot loop: every pass replaces the batch file running, so depth stays the same
  write("quintara.bat", "menu\r\nprogram\r\n");
  write("program.bat", "rastelo\r\nquintara\r\n");
  int passes = 0;
  pc::CommandInterpreter counting{machine, [&](std::string_view name) -> std::optional<int> {
                                    if (name != "menu" && name != "rastelo") return std::nullopt;
                                    // The exception is the way out of this loop and has to pass
                                    // through runBatch. It counts launches, two a round, so 20000
                                    // of them are 10000 rounds.
                                    if (++passes == 20000) throw pc::SessionEnd{0, "enough"};
                                    return 0;
                                  }};
  EXPECT_THROW(counting.runBatch("quintara"), pc::SessionEnd);
  EXPECT_EQ(passes, 20000);
}

TEST_F(Shell, BatchFilesCallingEachOtherWithoutProgramsStop) {
  write("a.bat", "b\r\n");
  write("b.bat", "a\r\n");
  EXPECT_TRUE(shell.runBatch("a"));  // returns instead of spinning for ever
  EXPECT_TRUE(ran.empty());
}

TEST_F(Shell, AProgramThatDidNotRunDoesNotKeepAChainGoing) {
  write("quintara.bat", "ECHO Ancora un attimo\r\nbremola\r\nquintara\r\n");
  int tries = 0;
  pc::CommandInterpreter notBuilt{machine, [&](std::string_view name) -> std::optional<pc::CommandInterpreter::ProgramOutcome> {
                                    if (name != "bremola") return std::nullopt;
                                    // A guard that turns an endless loop into a failure; it works
                                    // as long as the interpreter's own limit is not above 1000.
                                    if (++tries > 1000) throw pc::SessionEnd{0, "spinning"};
                                    // The false marks a program that did not run, so this launch
                                    // does not restart the count of batches without a program. One
                                    // launch a batch makes tries equal to that limit.
                                    return pc::CommandInterpreter::ProgramOutcome{1, false};
                                  }};
  EXPECT_TRUE(notBuilt.runBatch("quintara"));
  EXPECT_EQ(tries, pc::CommandInterpreter::kMaxBatchesWithoutProgram);
}

}  // namespace
