/*
 * Builds disks with known archives, runs the program or a single session on them with a key
 * script, and reads back what is left on the disk and the screen. Archives are written through the
 * program's own dBASE kit, while recordsOf takes the file bytes apart by itself and dbfread has an
 * outside reader do it. Helpers that open an archive close it before they return, so a run started
 * afterwards finds the file complete.
 */
#include "rastelo_fixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "pc/machine/disk.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "rastelo/rastelo.hpp"
#include "rastelo/shipped_archives.hpp"

namespace rastelo::testing {

std::filesystem::path shippedDisk() {
  auto dir = pc::testing::freshDisk();
  pc::Disk disk(dir);
  // The date is given instead of taken from the clock, so a test does not depend on the day it
  // runs.
  EXPECT_EQ(writeShippedArchives(disk, {1989, 6, 1}), 0);
  return dir;
}

// Records must be full images, as recordImage makes them. The ASSERT macros need a function that
// returns void, and a failed one leaves only this function: the calling test goes on with whatever
// is on the disk.
void writeArchive(const std::filesystem::path& dir, const ArchiveLayout& layout, const std::vector<std::string>& records) {
  pc::Disk disk(dir);
  if (disk.exists(layout.fileName)) disk.remove(layout.fileName);
  dbase::Kit kit(disk);
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, layout.fileName, 3, 1), 0);
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    const auto& f = layout.fields[i];
    // The kit numbers fields from 1, the layout's vector from 0. Records are numbered from 1 below
    // for the same reason.
    ASSERT_EQ(kit.dbDefineField(h, static_cast<int>(i + 1), f.name, f.type, f.width, f.decimals), 0) << f.name;
  }
  ASSERT_EQ(kit.dbCreate(h), 0);
  for (size_t i = 0; i < records.size(); ++i) ASSERT_EQ(kit.dbWriteRecord(h, static_cast<double>(i + 1), records[i]), 0);
  ASSERT_EQ(kit.dbClose(h), 0);
}

std::string recordImage(const ArchiveLayout& layout, const std::vector<std::string>& values) {
  std::string record = " ";
  for (size_t i = 0; i < layout.fields.size(); ++i) {
    std::string v = i < values.size() ? values[i] : "";
    // resize cuts as well as pads, so a value that is too long loses its end instead of shifting
    // the fields after it.
    v.resize(static_cast<size_t>(layout.fields[i].width), ' ');
    record += v;
  }
  return record;
}

std::vector<std::string> recordsOf(const std::string& bytes) {
  // Reads two bytes, low one first: 0x2A 0x01 gives 298. The casts to uint8_t keep bytes from 0x80
  // up from turning negative where char is signed.
  auto word = [&](size_t at) {
    return static_cast<size_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
  };
  // The fixed part of the header takes 32 bytes. Shorter input, such as an empty string, yields no
  // records.
  if (bytes.size() < 32) return {};
  const size_t count = word(4) | word(6) << 16;
  const size_t header = word(8);
  const size_t length = word(10);
  std::vector<std::string> records;
  // The count in the header is not enough: a record must also lie completely within the bytes, so
  // a file cut short gives fewer records.
  for (size_t i = 0; i < count && header + (i + 1) * length <= bytes.size(); ++i)
    records.push_back(bytes.substr(header + i * length, length));
  return records;
}

void addRecords(const std::filesystem::path& dir, ArchiveId id, const std::vector<std::vector<std::string>>& records) {
  const ArchiveLayout& layout = archiveLayout(id);
  pc::Disk disk(dir);
  dbase::Kit kit(disk);
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, layout.fileName, 3, 0), 0);
  dbase::FileInfo info;
  ASSERT_EQ(kit.dbInfo(h, info), 0);
  for (const auto& values : records) {
    // New records take the numbers after the last one: with three in the file, the first added is
    // number 4.
    info.recordCount += 1;
    ASSERT_EQ(kit.dbWriteRecord(h, info.recordCount, recordImage(layout, values)), 0);
  }
  ASSERT_EQ(kit.dbClose(h), 0);
}

namespace {

// Debian's own Python: one found first on the PATH may not see the system's packages.
constexpr const char* kPython = "/usr/bin/python3";

// status is set only once the command has started. When popen fails it keeps the caller's value,
// which is why dbfread begins with -1.
std::string runCommand(const std::string& command, int& status) {
  std::string out;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return out;
  std::array<char, 4096> chunk{};
  size_t n = 0;
  while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.append(chunk.data(), n);
  status = ::pclose(pipe);
  return out;
}

// raw=True hands over the fields as bytes, blanks included, so the script decodes them itself. The
// first line shows the header's count beside the number of records loaded.
constexpr const char* kDbfreadScript = R"(
import sys
from dbfread import DBF
table = DBF(sys.argv[1], encoding='cp437', raw=True, load=True)
print('count', table.header.numrecords, len(table.records))
for r in table.records:
    print('|'.join(v.decode('cp437') for v in r.values()))
)";

}  // namespace

std::string dbfread(const std::filesystem::path& file) {
  auto script = file.parent_path() / "read_archive.py";
  // The stream is a temporary that closes at the end of this statement, so the script is complete
  // before Python starts.
  std::ofstream(script) << kDbfreadScript;
  int status = -1;
  // Errors are joined to the output, so a failed run shows Python's own message in the check
  // below.
  std::string out = runCommand(
      "PYTHONIOENCODING=utf-8 " + std::string(kPython) + " " + script.string() + " " + file.string() + " 2>&1", status);
  std::filesystem::remove(script);
  EXPECT_EQ(status, 0) << out;
  return out;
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

pc::testing::RunResult runRastelo(const std::filesystem::path& disk, const std::string& keys, const pc::Profile& profile) {
  pc::testing::RunOptions options;
  options.keys = keys;
  options.disk = disk;
  options.profile = profile;
  return pc::testing::runHeadless(&rastelo::run, options);
}

pc::testing::RunResult withSession(const std::filesystem::path& disk, const std::function<void(Session&)>& work,
                                   const std::string& keys) {
  pc::testing::RunOptions options;
  options.disk = disk;
  options.keys = keys;
  // Runs work in place of the whole program, on a session made for the machine; no title or menu
  // is passed through first.
  return pc::testing::runHeadless(
      [&](pc::Machine& m) {
        Session s(m);
        s.screen.setColourMode(true);
        work(s);
        return 0;
      },
      options);
}

void expectText(const pc::testing::RunResult& r, int row, int column, const std::string& expected) {
  int length = 0;
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). "Menù" has five
  // bytes but takes four columns.
  for (unsigned char c : expected) length += (c & 0xC0) != 0x80;
  EXPECT_EQ(r.text(row, column, length), expected) << "row " << row << " column " << column;
}

int selectedItem(const pc::testing::RunResult& r) {
  for (int item = 1; item <= 13; ++item) {
    auto cell = r.at(item + 1, 52);
    // The high half of the attribute is the background, and 7 is that of the panel: 0x70 is an
    // unselected item. Separators are passed over by their character, 0xC4, the horizontal line of
    // code page 437.
    if ((cell.attr >> 4) != 7 && cell.ch != 0xC4) return item;
  }
  return 0;
}

}  // namespace rastelo::testing
