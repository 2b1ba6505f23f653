/*
 * Runs restoreShipped against two scratch folders, one playing the shipped disk and one the
 * user's, and checks the status, both output streams and the bytes left behind. The fixture seeds
 * a missing file, a changed one and an identical one, so each test picks its case by name. Status
 * 0 goes with a finished restore, 1 with a named file kept because it differs, and 2 with a name
 * the disk does not ship. The last test goes through launcher::launch instead, from seeding a disk
 * to bringing back its deleted start-up file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "launcher/launcher.hpp"
#include "launcher/restore.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line runs. Binary mode keeps "\r\n" as written.
void put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A file that cannot be opened reads as an empty string, so an expected "" would not tell a
// missing file from an empty one.
std::string get(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Restore : ::testing::Test {
  std::filesystem::path shipped = pc::testing::freshDisk();
  std::filesystem::path folder = pc::testing::freshDisk();
  std::ostringstream out, err;
  // quintara.bat is left out of `folder`, SOCIETA.SPR differs there and addio.txt is the same in
  // both.
  void SetUp() override {
    put(shipped / "quintara.bat", "menu\r\nprogram\r\n");
    put(shipped / "SOCIETA.SPR", "shipped");
    put(shipped / "addio.txt", "ciao");
    put(folder / "SOCIETA.SPR", "mine");
    put(folder / "addio.txt", "ciao");
  }
  // Both streams are emptied first, so each expectation sees the output of the latest call alone.
  int restore(const std::vector<std::string>& names, bool force = false) {
    out.str(""), err.str("");
    return launcher::restoreShipped(folder, shipped, names, force, out, err);
  }
};

TEST_F(Restore, NamedFilesComeBackButNothingIsCopiedOverWithoutForce) {
  EXPECT_EQ(restore({"QUINTARA.BAT"}), 0);
  EXPECT_EQ(get(folder / "quintara.bat"), "menu\r\nprogram\r\n");
  EXPECT_NE(out.str().find("copied quintara.bat"), std::string::npos) << out.str();

  // The name is asked for in lower case, but the hint gives it as the disk spells it.
  EXPECT_EQ(restore({"societa.spr"}), 1);
  EXPECT_EQ(get(folder / "SOCIETA.SPR"), "mine");
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("'quintara restore --force SOCIETA.SPR'"), std::string::npos) << err.str();

  EXPECT_EQ(restore({"societa.spr"}, true), 0);
  EXPECT_EQ(get(folder / "SOCIETA.SPR"), "shipped");
  EXPECT_NE(out.str().find("copied SOCIETA.SPR"), std::string::npos) << out.str();
}

TEST_F(Restore, ANameTheDiskDoesNotShipChangesNothing) {
  // The good name comes first, yet it is not copied either: one unknown name refuses the whole
  // request.
  EXPECT_EQ(restore({"quintara.bat", "pippo.txt"}), 2);
  EXPECT_NE(err.str().find("pippo.txt is not a file the disk ships (SOCIETA.SPR, addio.txt, quintara.bat)"), std::string::npos)
      << err.str();
  EXPECT_FALSE(std::filesystem::exists(folder / "quintara.bat"));
}

TEST_F(Restore, WithNoNamesEveryMissingFileComesBack) {
  // Keeping a differing file gives 0 here, not the 1 it gives when that file is asked for by name.
  EXPECT_EQ(restore({}), 0);
  EXPECT_EQ(out.str(), "quintara restore: copied quintara.bat into " + folder.string() + "\n");
  // the hint names the files unlike the shipped ones, never a bare --force
  EXPECT_EQ(err.str(), "quintara restore: kept the files already in " + folder.string() +
                           " (SOCIETA.SPR, addio.txt); 'quintara restore --force SOCIETA.SPR' copies the shipped ones over"
                           " them, keeping a copy of each of yours\n");
  EXPECT_EQ(get(folder / "SOCIETA.SPR"), "mine");
  EXPECT_EQ(restore({}, true), 0);
  EXPECT_EQ(get(folder / "SOCIETA.SPR"), "shipped");
  EXPECT_EQ(get(folder / "SOCIETA.001"), "mine");
  EXPECT_EQ(err.str(), "");
}

TEST_F(Restore, ForceKeepsEachReplacedFileUnderTheNextFreeNumber) {
  put(shipped / "pesoatomico.dat", "shipped");  // a name longer than DOS takes
  // The user's copy has the name cut to eight letters: pesoatomico.dat meets PESOATOM.DAT, and its
  // backup becomes PESOATOM.001.
  put(folder / "PESOATOM.DAT", "my weights");
  // With number 001 taken, the next copy of SOCIETA must be 002, and this older one must survive.
  put(folder / "SOCIETA.001", "an older copy");
  EXPECT_EQ(restore({"SOCIETA.SPR", "pesoatomico.dat", "addio.txt"}), 1);
  EXPECT_NE(
      err.str().find("'quintara restore --force SOCIETA.SPR' copies the shipped one over it, keeping yours as SOCIETA.002\n"),
      std::string::npos)
      << err.str();
  EXPECT_EQ(restore({"SOCIETA.SPR", "pesoatomico.dat", "addio.txt"}, true), 0);
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(out.str(), "quintara restore: copied SOCIETA.SPR into " + folder.string() + ", yours kept as SOCIETA.002\n" +
                           "quintara restore: copied pesoatomico.dat into " + folder.string() + ", yours kept as PESOATOM.001\n" +
                           "quintara restore: copied addio.txt into " + folder.string() + "\n");
  EXPECT_EQ(get(folder / "SOCIETA.SPR"), "shipped");
  EXPECT_EQ(get(folder / "SOCIETA.001"), "an older copy");
  EXPECT_EQ(get(folder / "SOCIETA.002"), "mine");
  EXPECT_EQ(get(folder / "PESOATOM.001"), "my weights");
  EXPECT_FALSE(std::filesystem::exists(folder / "addio.001"));  // the same as shipped: nothing to keep
  // a file as shipped is no reason for another copy
  EXPECT_EQ(restore({"SOCIETA.SPR"}, true), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "SOCIETA.003"));
}

TEST(RestoreCommand, ADeletedStartUpFileIsNamedAndComesBack) {
  // The subfolder is not made here, so the first launch has a disk to seed.
  auto disk = pc::testing::freshDisk() / "disk";
  auto launch = [&](const std::vector<std::string>& args) {
    // The pointers lead into the strings of `args`, which outlive the call.
    std::vector<const char*> argv{"quintara"};
    for (auto& a : args) argv.push_back(a.c_str());
    return launcher::launch(static_cast<int>(argv.size()), argv.data(), {});
  };
  // seeded on the first run (whose menu is not built in here), then the start-up file goes
  ::testing::internal::CaptureStderr();
  launch({"--frontend=headless", "--disk=" + disk.string()});
  ::testing::internal::GetCapturedStderr();
  std::string shipped = get(disk / "quintara.bat");
  // Stops here if seeding wrote no start-up file; otherwise the last comparison could pass with
  // two empty strings.
  ASSERT_FALSE(shipped.empty());
  std::filesystem::remove(disk / "quintara.bat");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(launch({"--frontend=headless", "--disk=" + disk.string()}), 2);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("'quintara restore quintara.bat'"), std::string::npos);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(launch({"restore", "quintara.bat", "--disk=" + disk.string()}), 0);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("copied quintara.bat"), std::string::npos);
  EXPECT_EQ(get(disk / "quintara.bat"), shipped);
}

}  // namespace
