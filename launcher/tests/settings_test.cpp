#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "launcher/disk_folder.hpp"
#include "launcher/launcher.hpp"
#include "launcher/options.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// The tests of this binary never read the settings of the person running them.
struct NoPersonalSettings : ::testing::Environment {
  void SetUp() override { ::setenv("XDG_CONFIG_HOME", pc::testing::freshDisk().c_str(), 1); }
};
const auto* const kNoPersonalSettings = ::testing::AddGlobalTestEnvironment(new NoPersonalSettings);

// Ends with the machine's memory in Kbytes, so a test sees which setting won.
int memoryProgram(pc::Machine& m) { return m.memoryKbytes(); }

struct Settings : ::testing::Test {
  std::filesystem::path config = pc::testing::freshDisk();
  std::filesystem::path file = config / "quintara" / "quintara.ini";
  std::string savedConfigHome = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  std::string disk = "--disk=" + pc::testing::freshDisk().string();
  std::string err;

  void SetUp() override {
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::filesystem::create_directories(file.parent_path());
  }
  void TearDown() override { ::setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1); }
  void write(const std::string& text) { std::ofstream(file) << text; }
  int launch(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"quintara", "run", "memoria", "--frontend=headless"};
    argv.push_back(disk.c_str());
    for (const auto& a : args) argv.push_back(a.c_str());
    std::vector<launcher::ProgramEntry> programs{{"memoria", memoryProgram}};
    std::ostringstream capture;
    auto* saved = std::cerr.rdbuf(capture.rdbuf());
    int status = launcher::launch(static_cast<int>(argv.size()), argv.data(), programs);
    std::cerr.rdbuf(saved);
    err = capture.str();
    return status;
  }
};

TEST_F(Settings, TheFileSetsLongOptionsAndTheCommandLineWins) {
  EXPECT_EQ(launcher::defaultSettingsFile(), file);
  write("; the machine of the school\nmemory = 256\nadapter = mono\n");
  EXPECT_EQ(launch({}), 256);
  EXPECT_EQ(err, "");
  EXPECT_EQ(launch({"--memory=512"}), 512);
  // another file named on the command line
  std::ofstream(config / "altro.ini") << "memory=128\n";
  EXPECT_EQ(launch({"--config=" + (config / "altro.ini").string()}), 128);
  // no file at all is no fault
  std::filesystem::remove(file);
  EXPECT_EQ(launch({}), 640);
}

TEST_F(Settings, ABadLineIsOneErrorNamingTheFileAndTheLine) {
  struct Case {
    const char* line;
    const char* says;
  } cases[] = {
      {"memoria = 256", "not a setting of quintara: memoria = 256"},
      {"rumore", "not a setting of quintara: rumore"},
      {"memory = 9999", "--memory: Value 9999 not in range 16 to 1024"},
      {"printer = lp:-x", "not a printer route: lp:-x"},
      {"adapter = cga", "cga"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    write("# settings\nsound = off\n" + std::string(c.line) + "\nmemory = 256\n");
    EXPECT_EQ(launch({}), 2);
    const std::string start = "quintara: " + file.string() + ", line 3: ";
    EXPECT_EQ(err.rfind(start, 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // a bad option on the command line is the command line's, not the file's
  write("memory = 256\n");
  EXPECT_EQ(launch({"--memory=5"}), 2);
  EXPECT_EQ(err.find(file.string()), std::string::npos) << err;
  // a file named on the command line that is not there
  EXPECT_EQ(launch({"--config=" + (config / "manca.ini").string()}), 2);
  EXPECT_NE(err.find("manca.ini"), std::string::npos) << err;
}

TEST(DataFolder, TheDiskFolderFollowsXdgDataHome) {
  std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  ::setenv("XDG_DATA_HOME", "/srv/dati", 1);
  EXPECT_EQ(launcher::defaultDiskFolder(), std::filesystem::path("/srv/dati/quintara/disk"));
  ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  if (saved.empty()) ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
