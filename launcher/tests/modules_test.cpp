// The window, PDF printing, sixel and PNG pictures are modules: a headless run starts without
// their libraries, and a quintara whose modules are not there says so in one line and stops at the start.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"
#include "quintara_process.hpp"

namespace {

// The files mapped into a process once it sleeps (blocked reading its key script): what it
// loaded at its start.
std::set<std::string> mappedFiles(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  for (int tries = 0; tries < 500; ++tries) {
    std::string stat = pc::testing::fileBytes(proc + "/stat");
    auto close = stat.rfind(')');
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S') break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::set<std::string> files;
  std::istringstream maps(pc::testing::fileBytes(proc + "/maps"));
  for (std::string line; std::getline(maps, line);)
    if (auto slash = line.find('/'); slash != std::string::npos) files.insert(line.substr(line.rfind('/') + 1));
  return files;
}

TEST(Modules, AHeadlessRunStartsWithoutTheWindowPdfSixelOrPngLibraries) {
  auto disk = pc::testing::freshDisk();
  auto p = quintara_test::start(QUINTARA, {"run", "menu", "--frontend=headless", "--disk=" + disk.string(), "--keys=-"},
                                disk.parent_path() / (disk.filename().string() + ".err"), true);
  ASSERT_GT(p.pid, 0);
  auto files = mappedFiles(p.pid);
  p.type("");
  EXPECT_EQ(p.wait(), 3);  // the menu waited for a key
  bool sawLibc = false;
  for (const auto& f : files) {
    sawLibc |= f.rfind("libc.so", 0) == 0;
    for (const char* heavy : {"libSDL2", "libcairo", "libsixel", "libX11", "libfontconfig", "libpulse", "libpng"})
      EXPECT_NE(f.rfind(heavy, 0), 0u) << f;
  }
  EXPECT_TRUE(sawLibc);  // the maps were read after the start
}

TEST(Modules, AnInstalledQuintaraWithoutItsModulesSaysSoAndStopsBeforeSeedingTheDisk) {
  const std::filesystem::path folder = QUINTARA_INSTALLED_MODULE_DIR;
  if (std::filesystem::exists(folder)) GTEST_SKIP() << "the package is installed here: " << folder;
  auto prefix = pc::testing::freshDisk();
  const auto quintara = quintara_test::installAt(prefix);
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const Case cases[] = {
      {{"--frontend=sdl"}, (folder / "quintara-window.so").string() + " is missing, needed for the window"},
      {{"--frontend=headless", "--keys=/dev/null", "--printer=pdf:" + (prefix / "pdf").string()},
       (folder / "quintara-pdf.so").string() + " is missing, needed for printing to PDF"},
      {{"--frontend=headless", "--keys=/dev/null", "--printer=lp"},
       (folder / "quintara-pdf.so").string() + " is missing, needed for printing to PDF"},
      {{"--frontend=headless", "--keys=/dev/null", "--picture=" + (prefix / "pdf").string()},
       (folder / "quintara-png.so").string() + " is missing, needed for PNG pictures"},
      {{"--frontend=headless", "--keys=" + (prefix / "keys").string()},
       (folder / "quintara-png.so").string() + " is missing, needed for PNG pictures"},
  };
  std::ofstream(prefix / "keys") << "Enter picture:" << (prefix / "pdf").string() << "\n";
  for (const Case& c : cases) {
    std::vector<std::string> args{"run", "menu", "--disk=" + (prefix / "disk").string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(quintara_test::start(quintara.string(), args, prefix / "err").wait(), 2) << c.args[0];
    EXPECT_EQ(pc::testing::fileBytes(prefix / "err"), "quintara: " + c.said + "\n");
    EXPECT_FALSE(std::filesystem::exists(prefix / "disk" / "quintara.bat"));  // not seeded
    EXPECT_FALSE(std::filesystem::exists(prefix / "pdf"));                    // nor is anything printed or pictured
  }
  // Headless, printing to a file, it needs none of them.
  EXPECT_EQ(quintara_test::start(quintara.string(), {"run", "menu", "--disk=" + (prefix / "disk").string(), "--keys=/dev/null"},
                                 prefix / "err")
                .wait(),
            3);
}

}  // namespace
