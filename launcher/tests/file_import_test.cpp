/*
 * Runs importFile between two fresh folders and checks the bytes that arrive, the numbered copy
 * kept of a replaced file, and the status for good and refused names.
 */
#include "launcher/file_import.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "pc/testing/headless_run.hpp"

namespace {

// The temporary stream closes at the end of the statement, so the file is complete before the next
// call reads it.
void put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string get(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileImport, AFileComesInAndTheOneItReplacesIsKeptAsACopy) {
  const auto outside = pc::testing::freshDisk(), folder = pc::testing::freshDisk();
  std::ostringstream out, err;
  put(outside / "club.spr", "the club's athletes");
  put(folder / "ATLETI.SPR", "mine");
  put(folder / "ATLETI.001", "an older copy");

  EXPECT_EQ(launcher::importFile(folder, outside / "club.spr", "atleti.spr", out, err), 0);
  EXPECT_EQ(get(folder / "ATLETI.SPR"), "the club's athletes");
  // The number 001 is taken, so "mine" moves on to 002 and the older copy stays as it was.
  EXPECT_EQ(get(folder / "ATLETI.002"), "mine") << out.str() << err.str();
  EXPECT_EQ(get(folder / "ATLETI.001"), "an older copy");

  // The same file again: nothing to keep a copy of.
  EXPECT_EQ(launcher::importFile(folder, outside / "club.spr", "ATLETI.SPR", out, err), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "ATLETI.003"));

  // A new name, and names DOS refuses.
  EXPECT_EQ(launcher::importFile(folder, outside / "club.spr", "LEGA.DAT", out, err), 0);
  EXPECT_EQ(get(folder / "LEGA.DAT"), "the club's athletes");
  EXPECT_EQ(launcher::importFile(folder, outside / "club.spr", "../escape.spr", out, err), 2);
  EXPECT_EQ(launcher::importFile(folder, outside / "club.spr", "CON", out, err), 2);
  // The status alone would not show a file written outside the folder, so the parent is looked at
  // too.
  EXPECT_FALSE(std::filesystem::exists(folder.parent_path() / "escape.spr"));
}

}  // namespace
