// A quintara installed beside its disk's files seeds from there; with one of them missing it stops
// at the start, before it makes anything of the disk folder.
#include <gtest/gtest.h>

#include "launcher/shipped_files.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"
#include "quintara_process.hpp"

namespace {

TEST(ShippedFiles, ALauncherWhoseDiskFilesAreIncompleteStopsBeforeSeeding) {
  auto prefix = pc::testing::freshDisk();
  auto shipped = prefix / "share" / "quintara" / "disk";
  const auto quintara = quintara_test::installAt(prefix);
  ASSERT_FALSE(launcher::shippedFileNames().empty());

  auto run = [&](const std::filesystem::path& disk) {
    auto p = quintara_test::start(
        quintara.string(), {"run", "menu", "--frontend=headless", "--disk=" + disk.string(), "--keys=/dev/null"}, prefix / "err");
    return p.wait();
  };
  EXPECT_EQ(run(prefix / "whole"), 3);  // waits for a key of the menu
  EXPECT_EQ(pc::testing::fileBytes(prefix / "err"), "");
  for (const auto& name : launcher::shippedFileNames()) EXPECT_TRUE(std::filesystem::exists(prefix / "whole" / name)) << name;

  std::filesystem::remove(shipped / "pesoatom.dat");
  EXPECT_EQ(run(prefix / "lacking"), 2);
  EXPECT_EQ(pc::testing::fileBytes(prefix / "err"),
            "quintara: the folder of the disk's files " + shipped.string() + " lacks pesoatom.dat\n");
  EXPECT_FALSE(std::filesystem::exists(prefix / "lacking"));
}

}  // namespace
