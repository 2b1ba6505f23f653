#include "rastelo_fixture.hpp"

#include <gtest/gtest.h>

#include "pc/disk.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "rastelo/rastelo.hpp"
#include "rastelo/shipped_archives.hpp"

namespace rastelo::testing {

std::filesystem::path shippedDisk() {
  auto dir = pc::testing::freshDisk();
  pc::Disk disk(dir);
  EXPECT_EQ(writeShippedArchives(disk, {1989, 6, 1}), 0);
  return dir;
}

void writeArchive(const std::filesystem::path& dir, const ArchiveLayout& layout) {
  pc::Disk disk(dir);
  if (disk.exists(layout.fileName)) disk.remove(layout.fileName);
  dbase::Kit kit(disk);
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, layout.fileName, 3, 1), 0);
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const auto& f = layout.fields[i];
    ASSERT_EQ(kit.dbDefineField(h, static_cast<int>(i + 1), f.name, f.type, f.width, f.decimals), 0) << f.name;
  }
  ASSERT_EQ(kit.dbCreate(h), 0);
  ASSERT_EQ(kit.dbClose(h), 0);
}

pc::testing::RunResult runRastelo(const std::filesystem::path& disk, const std::string& keys, double idleLimit,
                                  double startTime) {
  pc::testing::RunOptions options;
  options.keys = keys;
  options.idleLimit = idleLimit;
  options.startTime = startTime;
  options.disk = disk;
  return pc::testing::runHeadless(&rastelo::run, options);
}

std::string text(const pc::testing::RunResult& r, int row, int column, int length) {
  std::string line = r.row(row);
  // Rows are UTF-8: walk characters, not bytes.
  std::string out;
  int index = 1;
  for (size_t pos = 0; pos < line.size();) {
    size_t start = pos;
    unsigned char lead = static_cast<unsigned char>(line[pos]);
    pos += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (index >= column && index < column + length) out += line.substr(start, pos - start);
    ++index;
  }
  return out;
}

int selectedItem(const pc::testing::RunResult& r) {
  for (int item = 1; item <= 13; ++item) {
    auto cell = r.at(item + 1, 52);
    if ((cell.attr >> 4) != 7 && cell.ch != 0xC4) return item;
  }
  return 0;
}

}  // namespace rastelo::testing
