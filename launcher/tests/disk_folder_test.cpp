#include <gtest/gtest.h>

#include <fstream>

#include "launcher/disk_folder.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

void put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string get(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DiskFolder, SeedsEachShippedFileOnceAndOverwritesNothing) {
  auto shipped = pc::testing::freshDisk();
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
  EXPECT_FALSE(std::filesystem::exists(folder / "pastuga.rec"));
}

}  // namespace
