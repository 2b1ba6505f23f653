/*
 * Launches a small program in this process and reads from its status which memory size won: the
 * command line, the settings file or the default. The fixture points XDG_CONFIG_HOME at a scratch
 * folder, so a settings file written there is found without being named. Other tests check how bad
 * lines are reported, that a file made by --write-config can be read back, and where the disk
 * folder lies. The environment variables are shared by the whole process, so tests that change
 * them put them back.
 */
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
// Registered while statics are initialised, before the tests run; GoogleTest owns the object and
// deletes it.
const auto* const kNoPersonalSettings = ::testing::AddGlobalTestEnvironment(new NoPersonalSettings);

// Ends with the machine's memory in Kbytes, so a test sees which setting won.
int memoryProgram(pc::Machine& m) { return m.memoryKbytes(); }

struct Settings : ::testing::Test {
  // `file` is built from this member, so it must stay declared first.
  std::filesystem::path config = pc::testing::freshDisk();
  std::filesystem::path file = config / "quintara" / "quintara.ini";
  // Copied into a string, because a later setenv may invalidate the pointer getenv gives.
  std::string savedConfigHome = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
  std::string disk = "--disk=" + pc::testing::freshDisk().string();
  std::string err;

  void SetUp() override {
    ::setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    std::filesystem::create_directories(file.parent_path());
  }
  void TearDown() override { ::setenv("XDG_CONFIG_HOME", savedConfigHome.c_str(), 1); }
  // Replaces the whole file, and closes it before the launch that reads it.
  void write(const std::string& text) { std::ofstream(file) << text; }
  // Returns what the launcher returns, in process, so 256 or 640 comes back whole; a process's
  // exit status would keep only the low eight bits, making 256 a 0.
  int launch(const std::vector<std::string>& args) {
    std::vector<const char*> argv{"quintara", "run", "memoria", "--frontend=headless"};
    argv.push_back(disk.c_str());
    for (const auto& a : args) argv.push_back(a.c_str());
    std::vector<launcher::ProgramEntry> programs{{"memoria", memoryProgram}};
    std::ostringstream capture;
    auto* saved = std::cerr.rdbuf(capture.rdbuf());
    int status = launcher::launch(static_cast<int>(argv.size()), argv.data(), programs);
    // cerr must get its own buffer back before `capture` is destroyed, or later output would go to
    // a dead one.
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
  // The named file takes the place of the default one, which still says 256.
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
      {"memory = 9999", "--memory: 9999 is not a number from 16 to 1024"},
      {"printer = lp:-x", "not a printer route: lp:-x"},
      {"adapter = cga", "cga"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    write("# settings\nsound = off\n" + std::string(c.line) + "\nmemory = 256\n");
    EXPECT_EQ(launch({}), 2);
    const std::string start = "quintara: " + file.string() + ", line 3: ";
    // rfind from position 0 matches only at the start, so the message has to open with the file
    // and the line.
    EXPECT_EQ(err.rfind(start, 0), 0u) << err;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
  // a bad option on the command line is the command line's, not the file's
  write("memory = 256\n");
  // The file is good this time, so naming it in the error would blame the wrong place.
  EXPECT_EQ(launch({"--memory=5"}), 2);
  EXPECT_EQ(err.find(file.string()), std::string::npos) << err;
  // a file named on the command line that is not there
  EXPECT_EQ(launch({"--config=" + (config / "manca.ini").string()}), 2);
  EXPECT_NE(err.find("manca.ini"), std::string::npos) << err;
}

TEST_F(Settings, ASectionLineCommentsAfterValuesNamesInAnyCaseAndTheHomeFolder) {
  std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("HOME", config.c_str(), 1);
  // HOME is the scratch folder by now, so both ~ paths stay inside it.
  write(
      "[Quintara]\nMemory = 256   # the school's machine\nADAPTER = mono ; monochrome\ndisk = ~/disco\n"
      "printer = raw:~/stampe.prn\n");
  // Takes the slot of the fixture's --disk, which would otherwise win over the file's disk
  // setting.
  disk = "--sound=off";  // no --disk: the setting says where
  EXPECT_EQ(launch({}), 256);
  EXPECT_EQ(err, "");
  EXPECT_TRUE(std::filesystem::exists(config / "disco" / "quintara.bat"));
  // a section of another program is no setting of quintara, and is said at its line
  write("memory = 256\n[altro]\nmemory = 128\n");
  EXPECT_EQ(launch({}), 2);
  // The whole text is compared: the memory line under the foreign section adds no second error.
  EXPECT_EQ(err, "quintara: " + file.string() + ", line 2: not a setting of quintara: [altro]\n");
  ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(Settings, AMissingSettingsFileIsNamedOnce) {
  const std::string missing = (config / "manca.ini").string();
  EXPECT_EQ(launch({"--config=" + missing}), 2);
  EXPECT_EQ(err, "quintara: there is no settings file " + missing + "\n");
}

TEST_F(Settings, WriteConfigWritesEverySettingAtItsDefaultAndKeepsAFileThatIsThere) {
  const std::string where = "--config=" + (config / "nuovo" / "quintara.ini").string();
  // Status 0 rather than a memory size shows that the program did not run. The folder "nuovo" is
  // not made by the test.
  EXPECT_EQ(launch({"--write-config", where}), 0);
  std::ifstream in(config / "nuovo" / "quintara.ini");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  for (const char* line : {"[quintara]\n", "# memory = 640\n", "# paper = a4\n", "# sound = on\n", "# write-protected = false\n",
                           "# disk = ~/.local/share/quintara/disk\n", "# printer = pdf:\n", "# idle-limit = 10\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  EXPECT_EQ(text.find("write-config"), std::string::npos) << text;
  // every setting that has a value, taken out of its comment, is a good setting and the default
  std::string uncommented;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Picks out lines of the form "# name = value" with a one-word name and something after the
    // equals sign. In "# memory = 640" the first space after position 2 is at 8, where " = "
    // starts, so it counts; in "# a b = c" that space is at 3 and " = " at 5, so it stays a
    // comment.
    bool valued = line.rfind("# ", 0) == 0 && line.find(" = ") != std::string::npos && line.find(" = ") + 3 < line.size() &&
                  line.find(' ', 2) == line.find(" = ");
    uncommented += (valued ? line.substr(2) : line) + "\n";
  }
  // Goes to the default settings file, so the next launch reads it without --config.
  write(uncommented);
  disk = "--sound=on";
  // The uncommented file names a disk under the home folder; the --disk given here overrides it
  // and keeps the test out of there.
  EXPECT_EQ(launch({"--disk=" + pc::testing::freshDisk().string()}), 640) << uncommented;
  EXPECT_EQ(err, "");
  // a file that is there stays as it was
  EXPECT_EQ(launch({"--write-config", where}), 1);
  EXPECT_NE(err.find("is there already"), std::string::npos) << err;
  std::ifstream again(config / "nuovo" / "quintara.ini");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), text);
}

TEST(DataFolder, TheDiskFolderFollowsXdgDataHome) {
  std::string saved = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  ::setenv("XDG_DATA_HOME", "/srv/dati", 1);
  EXPECT_EQ(launcher::defaultDiskFolder(), std::filesystem::path("/srv/dati/quintara/disk"));
  ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
  // An empty value and an unset variable look alike in `saved`; the variable is removed in both
  // cases.
  if (saved.empty()) ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
