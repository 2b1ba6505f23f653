/*
 * Drives launcher::launch inside the test process with small made-up programs, and checks the exit
 * status, stderr and the dump files. A test writes its key script first, launches, then reads the
 * files back from the fixture's folders. The statuses seen are the program's own result, 1 for a
 * fault or a program not built, 2 for refused options or a dump that cannot be written, and 3 for
 * a program still waiting when the script has run out. The idle limit is tested on readOptions
 * directly, with no program run.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "launcher/launcher.hpp"
#include "launcher/options.hpp"
#include "pc/host/png/png_picture.hpp"
#include "pc/runtime/text_writer.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// A program that exists only in the tests: it writes a line, prints, and ends with the key typed.
int probeProgram(pc::Machine& m) {
  pc::TextWriter w(m);
  // Yellow 14 on blue 1 is the attribute 1 * 16 + 14 = 0x1E, which the attribute dump and the
  // picture colours are checked against.
  w.color(14, 1);
  w.cls();
  w.locate(3, 5);
  w.print("Prova");
  m.printer().write("riga\r\n");
  pc::Key k = m.readKey();
  w.locate(4, 5);
  w.print(std::string(1, static_cast<char>(k.ch)));
  // The 7 stands apart from the launcher's own statuses 1, 2 and 3, so a test that sees it knows
  // the typed x reached the program.
  return k.ch == 'x' ? 7 : 1;
}

// Builds the argument list as main would get it, program name first. The pointers lead into the
// strings of args, which must live until launch returns.
int launch(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"quintara"};
  for (auto& a : args) argv.push_back(a.c_str());
  // a program with a fault: it writes, then throws
  auto faulty = [](pc::Machine& m) -> int {
    m.dosWrite("prima");
    throw std::runtime_error("guasto");
  };
  // a program that goes on for five seconds after its last key, then writes a file
  auto slow = [](pc::Machine& m) -> int {
    m.readKey();
    m.sleep(5);
    m.disk().writeFile("fatto.txt", "fatto");
    // A script with one Enter has nothing left for this second wait, so the run is stopped here,
    // after the file has been written.
    m.readKey();
    return 0;
  };
  // a program that gives up with a report of its own
  auto reporting = [](pc::Machine& m) -> int {
    m.dosWrite("manca\r\n");
    // No return follows in a lambda that promises an int: exitProgram has to end the program and
    // not come back.
    m.exitProgram(1, "prova: manca il file prova.dat");
  };
  std::vector<launcher::ProgramEntry> programs{
      {"prova", probeProgram}, {"guasto", faulty}, {"rapporto", reporting}, {"lento", slow}};
  return launcher::launch(static_cast<int>(argv.size()), argv.data(), programs);
}

// The key script and the dumps go to a folder apart from the program's disk, so they never mix
// with the files the program sees or writes.
struct LauncherTest : ::testing::Test {
  std::filesystem::path disk = pc::testing::freshDisk();
  std::filesystem::path out = pc::testing::freshDisk();
  void writeKeys(const std::string& text) { std::ofstream(out / "keys") << text; }
};

TEST_F(LauncherTest, RunsATestProgramHeadlessWithDumps) {
  // The inner quotes belong to the key script, where quoted text is typed as characters, while a
  // bare word such as Enter names a key.
  writeKeys("\"x\"\n");
  int status = launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                       "--screen=" + (out / "screen").string(), "--attributes=" + (out / "attr").string(),
                       "--printer=" + (out / "prn").string()});
  EXPECT_EQ(status, 7);
  std::string screen = pc::testing::fileBytes(out / "screen");
  std::istringstream lines(screen);
  std::string line;
  std::vector<std::string> rows;
  while (std::getline(lines, line)) rows.push_back(line);
  ASSERT_EQ(rows.size(), 25u);
  // The program's locate counts from 1 and the vector from 0: row 3, column 5 is rows[2] from
  // character 4.
  EXPECT_EQ(rows[2].substr(4, 5), "Prova");
  EXPECT_EQ(rows[3].substr(4, 1), "x");
  std::string attrs = pc::testing::fileBytes(out / "attr");
  // The dump gives two hex digits to a cell, so four characters cover the first two cells of the
  // cleared screen.
  EXPECT_EQ(attrs.substr(0, 4), "1E1E");
  EXPECT_EQ(pc::testing::fileBytes(out / "prn"), "riga\r\n");
}

TEST_F(LauncherTest, PicturesShowTheScreenAtTheStepAndAtTheEnd) {
  // The picture step stands before the x, so before.png is taken while the program still waits for
  // its key; --picture takes after.png at the end.
  writeKeys("picture:" + (out / "before.png").string() + " \"x\"\n");
  ASSERT_EQ(launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                    "--picture=" + (out / "after.png").string()}),
            7);
  auto before = pc::readPng(out / "before.png");
  auto after = pc::readPng(out / "after.png");
  ASSERT_TRUE(before && after);
  // Row 4 (0-based 3), column 5: empty blue before the key, the yellow x after it.
  auto colours = [](const pc::Picture& p) {
    std::set<uint32_t> seen;
    // A character cell is 8 pixels wide and 16 high, so this one covers y from 48 to 63 and x from
    // 32 to 39.
    for (int y = 3 * 16; y < 4 * 16; ++y)
      for (int x = 4 * 8; x < 5 * 8; ++x) seen.insert(p.at(x, y));
    return seen;
  };
  // A single colour means an empty cell. A set is compared, so the shape of the letter in the font
  // doesn't matter.
  EXPECT_EQ(colours(*before), std::set<uint32_t>{0x0000AA});
  EXPECT_EQ(colours(*after), (std::set<uint32_t>{0x0000AA, 0xFFFF55}));
  EXPECT_EQ(before->at(0, 0), 0x0000AAu);
}

TEST_F(LauncherTest, StopsWithStatusThreeWhenTheProgramWaitsAfterTheScript) {
  // With an empty script the probe's readKey can get no key, and status 3 tells this apart from
  // the program's own 1 or 7.
  writeKeys("");
  EXPECT_EQ(launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string()}), 3);
}

TEST_F(LauncherTest, TheDefaultIdleLimitOutlastsTheProgramsPauses) {
  writeKeys("Enter\n");
  int status = launch({"run", "lento", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string()});
  EXPECT_EQ(status, 3);  // stopped at the key it waits for afterwards
  // Status 3 would also come from a run cut short during the pause; the file proves that the
  // program got past it.
  EXPECT_EQ(pc::testing::fileBytes(disk / "fatto.txt"), "fatto");
}

TEST_F(LauncherTest, AFaultInAProgramEndsTheRunWithStatusOneAndTheDumps) {
  writeKeys("");
  EXPECT_EQ(launch({"run", "guasto", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                    "--screen=" + (out / "screen").string()}),
            1);
  // What was on the screen before the throw must still reach the dump, so the dumps are written on
  // the fault path too.
  EXPECT_EQ(pc::testing::fileBytes(out / "screen").substr(0, 5), "prima");
}

TEST_F(LauncherTest, AProgramsReportIsSaidOnStderrAfterTheRunWithItsStatus) {
  writeKeys("");
  ::testing::internal::CaptureStderr();
  int status = launch({"run", "rapporto", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                       "--screen=" + (out / "screen").string()});
  // The report appears as the program gave it, with a newline added but without the "quintara: "
  // that opens the launcher's own messages.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "prova: manca il file prova.dat\n");
  EXPECT_EQ(status, 1);
  EXPECT_EQ(pc::testing::fileBytes(out / "screen").substr(0, 5), "manca");
}

TEST_F(LauncherTest, RefusesBadOptions) {
  EXPECT_EQ(launch({"run", "nonesiste", "--frontend=headless"}), 2);
  EXPECT_EQ(launch({"--memory=abc", "--frontend=headless"}), 2);
  // The program name is good here and the key script can't be opened; just below, the script can
  // be opened but holds a word that is no key.
  EXPECT_EQ(launch({"run", "prova", "--frontend=headless", "--keys=/nonexistent/keys"}), 2);
  writeKeys("Bogus");
  EXPECT_EQ(launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string()}), 2);
  // From here the script is a good one that would end in status 7, so a 2 can come only from the
  // dump file that cannot be made.
  writeKeys("\"x\"");
  EXPECT_EQ(launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                    "--screen=/nonexistent/dir/screen"}),
            2);
  // the printer file is a dump like the others: refused before the run, not lost in silence
  EXPECT_EQ(launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                    "--printer=/nonexistent/dir/prn"}),
            2);
  // a key script only drives the headless front-end, and that is said before any terminal is taken
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(launch({"run", "prova", "--frontend=terminal", "--disk=" + disk.string(), "--keys=" + (out / "keys").string()}), 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quintara: --keys needs the headless front-end, not terminal\n");
}

TEST(LauncherOptions, TheIdleLimitIsANumberOfSecondsUpToADay) {
  // NaN compares false with any number, so a check written as "below 0 or above the limit" would
  // let it pass. 86401 is one second more than a day of 24 * 60 * 60 = 86400.
  for (const char* given : {"nan", "NaN", "-nan", "inf", "1e99", "-1", "86401"}) {
    SCOPED_TRACE(given);
    const std::string option = std::string("--idle-limit=") + given;
    // Naming the null device as settings file keeps the settings of whoever runs the tests from
    // changing the result.
    const char* argv[] = {"quintara", "--config=/dev/null", option.c_str()};
    launcher::Options o;
    std::ostringstream out, err;
    // A value from readOptions is the status to stop with; nullopt means that the options are good
    // and the launch can go on.
    EXPECT_EQ(launcher::readOptions(3, argv, {"menu"}, o, out, err), std::optional<int>(2));
    EXPECT_NE(err.str().find(given), std::string::npos) << err.str();
  }
  for (double seconds : {0.0, 0.5, 86400.0}) {
    // to_string writes six decimals, as in "0.500000". These three values survive that exactly, so
    // the limit can be compared with plain equality.
    const std::string option = "--idle-limit=" + std::to_string(seconds);
    const char* argv[] = {"quintara", "--config=/dev/null", option.c_str()};
    launcher::Options o;
    std::ostringstream out, err;
    EXPECT_EQ(launcher::readOptions(3, argv, {"menu"}, o, out, err), std::nullopt) << err.str();
    EXPECT_EQ(o.idleLimit, seconds);
  }
}

// Reading /dev/zero never comes to an end, so the kind of file has to be found out before its
// content is read.
TEST_F(LauncherTest, AFileTheLauncherReadsThatIsNoFileIsOneLineAndStatusTwo) {
  std::filesystem::create_directories(out / "cartella");
  std::ofstream(out / "chiuso") << "\"x\"";
  std::filesystem::permissions(out / "chiuso", std::filesystem::perms::none);
  const bool permissionsHold = ::geteuid() != 0;  // root reads a file of no permissions
  struct Case {
    std::string option, file, says;
  } cases[] = {
      {"--keys=", (out / "cartella").string(), "cannot read the key script " + (out / "cartella").string() + ": is a folder"},
      {"--keys=", "/dev/zero", "cannot read the key script /dev/zero: is a device"},
      {"--config=", (out / "cartella").string(),
       "cannot read the settings file " + (out / "cartella").string() + ": is a folder"},
      {"--config=", "/dev/zero", "cannot read the settings file /dev/zero: is a device"},
      {"--keys=", (out / "chiuso").string(), "cannot read the key script " + (out / "chiuso").string() + ": Permission denied"},
  };
  for (const auto& c : cases) {
    if (c.file == (out / "chiuso").string() && !permissionsHold) continue;
    SCOPED_TRACE(c.option + c.file);
    writeKeys("\"x\"");
    std::vector<std::string> args{"run", "prova", "--frontend=headless", "--disk=" + disk.string(), c.option + c.file};
    // When the settings file is the bad one, a good key script goes along, so that just one thing
    // is wrong in each case.
    if (c.option != "--keys=") args.push_back("--keys=" + (out / "keys").string());
    ::testing::internal::CaptureStderr();
    int status = launch(args);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quintara: " + c.says + "\n");
    EXPECT_EQ(status, 2);
  }
  // the null device is the empty file, as ever
  EXPECT_EQ(launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=/dev/null"}), 3);
}

TEST_F(LauncherTest, AProgramNotBuiltSaysSoOnTheScreenAndOnStderr) {
  writeKeys("");
  ::testing::internal::CaptureStderr();
  int status = launch({"run", "torvino", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                       "--screen=" + (out / "screen").string()});
  std::string said = ::testing::internal::GetCapturedStderr();
  // The launcher knows the name torvino though it isn't among the programs passed in, so this is
  // status 1 with a screen, not the 2 that an unknown name such as nonesiste gets.
  EXPECT_EQ(status, 1);
  EXPECT_EQ(said, "quintara: torvino is not built into this quintara\n");
  EXPECT_EQ(pc::testing::fileBytes(out / "screen").substr(0, 40), "Il programma torvino non e' ancora dispo");
}

// lstat doesn't follow links, so a symbolic link put in the node's place would count as a change
// of kind.
bool stillOfKind(const std::filesystem::path& p, mode_t kind) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

TEST_F(LauncherTest, DumpsOntoAFifoGoThroughItAndLeaveItAFifo) {
  const auto pipe = out / "pipe";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  // Opening without blocking returns at once though nobody writes yet, and the launcher's own open
  // for writing then finds a reader waiting.
  int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::atomic<bool> done{false};
  std::string got;
  // A pipe holds a limited number of bytes, so the launcher could block in a write if nobody read
  // while it runs in this thread.
  std::thread drain([&] {
    char buffer[4096];
    for (bool last = false; !last;) {
      // The flag is read before the pipe is drained: once it is seen set, one more full pass
      // follows and picks up what was written just before. Testing it after the pass could lose
      // those last bytes.
      last = done;
      ssize_t n;
      while ((n = ::read(reader, buffer, sizeof buffer)) > 0) got.append(buffer, static_cast<size_t>(n));
      if (!last) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  writeKeys("picture:" + pipe.string() + " \"x\"\n");
  int status = launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                       "--picture=" + pipe.string(), "--screen=" + pipe.string(), "--printer=" + pipe.string()});
  done = true;
  // The thread appends to got without a lock, so the string may be looked at only after the join.
  drain.join();
  ::close(reader);
  EXPECT_EQ(status, 7);
  EXPECT_TRUE(stillOfKind(pipe, S_IFIFO)) << "the FIFO was replaced";
  // Several dumps share the one pipe, so each is searched for in the stream and no order among
  // them is expected.
  EXPECT_NE(got.find("riga\r\n"), std::string::npos) << "the printer's bytes";
  EXPECT_NE(got.find("Prova"), std::string::npos) << "the screen";
  EXPECT_NE(got.find("\x89PNG"), std::string::npos) << "a picture";
}

TEST_F(LauncherTest, DumpsOntoADeviceGoIntoItAndAFullOneIsOneErrorLine) {
  const auto null = out / "null", full = out / "full";
  // On Linux the numbers 1,3 are the null device and 1,7 the full one, where a write fails with no
  // space left. Made in the test's folder, they can be replaced by a failing launcher without harm
  // to those in /dev.
  if (::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0 || ::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
    GTEST_SKIP() << "device nodes cannot be made here (needs root, and a file system that allows them)";
  writeKeys("\"x\"\n");
  EXPECT_EQ(launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                    "--picture=" + null.string(), "--screen=" + null.string(), "--sound-log=" + null.string()}),
            7);
  // Here the picture is a step of the script, so the write fails in the middle of the run, and the
  // failure must still become status 2.
  writeKeys("wait:0.5 picture:" + full.string() + " \"x\"\n");
  ::testing::internal::CaptureStderr();
  int status = launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string()});
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quintara: cannot write " + full.string() + ": No space left on device\n");
  EXPECT_EQ(status, 2);
  ::testing::internal::CaptureStderr();
  status = launch({"run", "prova", "--frontend=headless", "--disk=" + disk.string(), "--keys=" + (out / "keys").string(),
                   "--picture=" + full.string()});
  EXPECT_NE(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(status, 2);
  EXPECT_TRUE(stillOfKind(null, S_IFCHR));
  EXPECT_TRUE(stillOfKind(full, S_IFCHR));
  // A dump written beside its target and renamed over it would suit a plain file but not a device,
  // and no such neighbour may be left behind.
  EXPECT_FALSE(std::filesystem::exists(out / ".full.new~"));
}

}  // namespace
