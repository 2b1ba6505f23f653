/*
 * Tests how prepareDiskFolder seeds a disk folder from a folder of shipped files. The tests lay
 * out both folders with `put`, run the seeding and read back the files and the ledger that records
 * what was seeded. Several run it again over the same folder, because what a run does depends on
 * what earlier ones and the user left there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "launcher/disk_folder.hpp"
#include "pc/machine/disk.hpp"
#include "pc/testing/file_size_limit.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

// The stream is a temporary, closed at the end of the statement, so the file is complete before
// the next step looks at it.
void put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A file that is not there reads as empty text, so a missing ledger and an empty one look alike to
// these tests.
std::string get(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DiskFolder, SeedsEachShippedFileOnceAndOverwritesNothing) {
  auto shipped = pc::testing::freshDisk();
  // The subfolder is not there yet: the seeding has to make it.
  auto folder = pc::testing::freshDisk() / "disk";
  put(shipped / "quintara.bat", "menu\r\n");
  put(shipped / "SOCIETA.SPR", "shipped");
  ASSERT_EQ(launcher::prepareDiskFolder(folder, shipped), "");
  EXPECT_EQ(get(folder / "quintara.bat"), "menu\r\n");

  // the user's own copy stays, and a file deleted after seeding is not brought back
  put(folder / "SOCIETA.SPR", "mine");
  std::filesystem::remove(folder / "quintara.bat");
  ASSERT_EQ(launcher::prepareDiskFolder(folder, shipped), "");
  EXPECT_EQ(get(folder / "SOCIETA.SPR"), "mine");
  EXPECT_FALSE(std::filesystem::exists(folder / "quintara.bat"));

  // a file shipped later still arrives; one the user has in another case is left alone
  put(shipped / "addio.txt", "ciao");
  put(shipped / "pastuga.rec", "shipped");
  put(folder / "PASTUGA.REC", "mine");
  ASSERT_EQ(launcher::prepareDiskFolder(folder, shipped), "");
  EXPECT_EQ(get(folder / "addio.txt"), "ciao");
  EXPECT_EQ(get(folder / "PASTUGA.REC"), "mine");
  // Where file names are case-sensitive the two spellings could exist side by side, so the
  // lower-case one must be shown to be absent.
  EXPECT_FALSE(std::filesystem::exists(folder / "pastuga.rec"));
}

std::string ledger(const std::filesystem::path& folder) { return get(folder / launcher::kSeededLedger); }

TEST(DiskFolder, ACopyThatFailsLeavesNothingAndIsNotRecorded) {
  auto shipped = pc::testing::freshDisk();
  auto folder = pc::testing::freshDisk();
  const std::string archive(5000, 'S');
  put(shipped / "SOCIETA.SPR", archive);
  {
    // The limit of 1000 bytes stops the 5000-byte copy part way, and it lasts only for this block,
    // so the later seeding has room.
    pc::testing::FileSizeLimit full(1000);  // the disk fills up in the middle of the copy
    EXPECT_EQ(launcher::prepareDiskFolder(folder, shipped), "cannot copy SOCIETA.SPR into " + folder.string());
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "SOCIETA.SPR"));
  // Were the failed copy recorded, the next start would take the absent file for one the user had
  // deleted and not bring it back.
  EXPECT_EQ(ledger(folder).find("SOCIETA.SPR"), std::string::npos);
  EXPECT_EQ(pc::Disk(folder).list(), std::vector<std::string>{});
  // room again: the next start copies it whole
  ASSERT_EQ(launcher::prepareDiskFolder(folder, shipped), "");
  EXPECT_EQ(get(folder / "SOCIETA.SPR"), archive);
}

// The content decides, not the ledger: a file that is a shorter beginning of the shipped one is
// taken for a cut copy. The empty text, "shipped ar" and "shipped" all begin "shipped archive";
// "mine" does not, and the longer file goes on past its end.
TEST(DiskFolder, ACopyCutShortByAnEarlierVersionIsCopiedAgain) {
  const std::string archive = "shipped archive";
  struct Case {
    const char* what;
    std::string left;  // what the folder holds
    bool recorded;
    std::string after;
  } cases[] = {
      {"empty, recorded as copied", "", true, archive},
      {"the first part, not recorded", "shipped ar", false, archive},
      {"the first part, recorded", "shipped", true, archive},
      {"the user's own shorter file", "mine", true, "mine"},
      {"the user's own longer file", archive + " and more", false, archive + " and more"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto shipped = pc::testing::freshDisk();
    auto folder = pc::testing::freshDisk();
    put(shipped / "SOCIETA.SPR", archive);
    put(folder / "SOCIETA.SPR", c.left);
    if (c.recorded) put(folder / launcher::kSeededLedger, "SOCIETA.SPR\n");
    ASSERT_EQ(launcher::prepareDiskFolder(folder, shipped), "");
    EXPECT_EQ(get(folder / "SOCIETA.SPR"), c.after);
    EXPECT_EQ(ledger(folder), "SOCIETA.SPR\n");
  }
}

TEST(DiskFolder, TemporariesLeftByAKillAreRemovedAndNeverListed) {
  auto shipped = pc::testing::freshDisk();
  auto folder = pc::testing::freshDisk();
  put(folder / "menu.ini", "1\n2\n3\n");
  put(folder / ".menu.ini.new~", "1\n");
  put(folder / "program.bat.new~", "menu");  // named as earlier versions named them
  pc::Disk disk(folder);
  ASSERT_EQ(disk.writeFile("torvino.dat", "whole"), pc::DosError::None);
  // The temporary with a leading dot is hidden from the programs, while the older form without one
  // is listed like any file until the seeding removes it.
  EXPECT_EQ(disk.list(), (std::vector<std::string>{"menu.ini", "program.bat.new~", "torvino.dat"}));
  EXPECT_FALSE(disk.exists(".menu.ini.new~"));
  ASSERT_EQ(launcher::prepareDiskFolder(folder, shipped), "");
  std::vector<std::string> left;
  // The folder is read directly because `list` leaves some names out. Nothing was shipped, so the
  // exact result also shows that no ledger is made for an empty seeding.
  for (const auto& e : std::filesystem::directory_iterator(folder)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"menu.ini", "torvino.dat"}));
  EXPECT_EQ(get(folder / "menu.ini"), "1\n2\n3\n");
}

}  // namespace
