// Archives of many records, which the scans, the deletion and the sort read in blocks: each must
// come out as the same work done record by record does, at the edges of the blocks too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "pc/machine/disk.hpp"
#include "rastelo/deletion.hpp"
#include "rastelo/field_dates.hpp"
#include "rastelo/record_blocks.hpp"
#include "rastelo/search.hpp"
#include "rastelo/shipped_archives.hpp"
#include "rastelo/sort_archive.hpp"
#include "rastelo/sort_order.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

const ArchiveLayout& kAthletes = archiveLayout(ArchiveId::Athletes);
constexpr int kCount = 1500;
const int kBlock = static_cast<int>(RecordBlocks::kBlockBytes / static_cast<size_t>(kAthletes.recordLength()));

std::string numbered(const char* format, int x) {
  char text[24];
  std::snprintf(text, sizeof text, format, x);
  return text;
}

// Athlete x: surname S0001 to S1500, a society of 37, birth dates that repeat.
std::string athlete(int x) {
  return recordImage(kAthletes, {codeText(x % 300 + 1, 5), numbered("SOC %02d", x % 37), numbered("S%04d", x), "N",
                                 numbered("19%02d", 50 + x % 40) + numbered("%02d", x % 12 + 1) + numbered("%02d", x % 28 + 1)});
}

// The host files of the disk folder, to see that no scratch file is left.
std::vector<std::string> filesOf(const std::filesystem::path& disk) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(disk)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> athletes() {
  std::vector<std::string> images;
  for (int x = 1; x <= kCount; ++x) images.push_back(athlete(x));
  return images;
}

std::string fieldOf(const std::string& image, int number) {
  size_t at = 1;
  for (int i = 0; i < number - 1; ++i) at += static_cast<size_t>(kAthletes.fields[static_cast<size_t>(i)].width);
  return image.substr(at, static_cast<size_t>(kAthletes.fields[static_cast<size_t>(number - 1)].width));
}

void openAthletes(Session& s) {
  Archives& a = s.archives;
  a.select(ArchiveId::Athletes);
  ASSERT_TRUE(a.openArchive(a.handles.archive));
  ASSERT_TRUE(a.loadDescriptors(a.handles.archive));
}

struct Scan {
  double start;
  int step;
  int field;
  std::string key;
  bool exact;
};

// The scan as the rule says it, one record after another: where it stops and whether it matched.
std::pair<double, bool> expected(const std::vector<std::string>& images, const Scan& c) {
  double x = c.start;
  for (; x >= 1 && x <= kCount; x += c.step) {
    std::string value = fieldOf(images[static_cast<size_t>(x - 1)], c.field);
    if (kAthletes.fields[static_cast<size_t>(c.field - 1)].type == 'D') value = dateFromFile(value);
    if (fieldMatches(value, c.key, c.exact)) return {x, true};
  }
  return {x - c.step, false};
}

TEST(LargeArchive, ScansStopWhereTheRecordByRecordScanDoes) {
  const auto images = athletes();
  auto disk = shippedDisk();
  writeArchive(disk, kAthletes, images);
  std::vector<Scan> cases;
  // Forward from the first record to matches at the ends of the growing blocks and of the full ones.
  for (int x : {1, 2, 3, 4, 7, 8, 255, 256, kBlock, kBlock + 1, 2 * kBlock + 4, kCount - 1, kCount})
    cases.push_back({1, 1, 3, numbered("S%04d", x), false});
  for (int x : {kCount, kCount - 1, kCount - 3, kCount - 2 * kBlock, 2, 1})
    cases.push_back({kCount, -1, 3, numbered("S%04d", x), false});
  cases.push_back({1, 1, 3, "NESSUNO", false});
  cases.push_back({kCount, -1, 3, "NESSUNO", false});
  cases.push_back({700, 1, 3, "S0699", false});  // behind the start
  cases.push_back({700, -1, 3, "S0701", false});
  cases.push_back({700, -1, 3, "S01", false});                               // S0100 to S0199: going down, S0199 first
  cases.push_back({1, 1, 5, dateFromFile(fieldOf(images[776], 5)), false});  // dates as held in memory
  cases.push_back({1, 1, 1, fieldOf(images[1234], 1), true});
  cases.push_back({900, 1, 2, "", false});
  withSession(disk, [&](Session& s) {
    openAthletes(s);
    Archives& a = s.archives;
    for (const Scan& c : cases) {
      s.search.searchKey = c.key;
      s.search.searchField = c.field;
      s.search.exactMatch = c.exact;
      a.currentRecord = c.start;
      const bool found = c.step > 0 ? searchForward(s) : searchBackward(s);
      const auto [at, matched] = expected(images, c);
      const std::string what = c.key + " from " + std::to_string(c.start);
      EXPECT_EQ(found, matched) << what;
      EXPECT_EQ(s.search.searchFound, matched) << what;
      EXPECT_FALSE(s.search.searchFailed) << what;
      EXPECT_EQ(a.currentRecord, at) << what;
      // The record stopped on is read and decoded, matched or not.
      const std::string& image = images[static_cast<size_t>(at - 1)];
      EXPECT_EQ(a.slot().recordBuffer, image) << what;
      EXPECT_EQ(a.slot().fieldValues[3], fieldOf(image, 3)) << what;
      EXPECT_EQ(a.slot().fieldValues[5], dateFromFile(fieldOf(image, 5))) << what;
    }
  });
}

TEST(LargeArchive, AFileCutBehindTheKitsBackStopsTheScanAtTheFirstMissingRecord) {
  const auto images = athletes();
  const auto header = static_cast<uintmax_t>(32 * kAthletes.fields.size() + 33);
  // Cuts inside a block and next to where blocks start.
  for (int kept : {kBlock + 100, 510, 511, 512}) {
    auto disk = shippedDisk();
    writeArchive(disk, kAthletes, images);
    auto r = withSession(disk, [&](Session& s) {
      openAthletes(s);
      std::filesystem::resize_file(disk / kAthletes.fileName, header + static_cast<uintmax_t>(kept) * images[0].size() + 10);
      Archives& a = s.archives;
      s.search.searchField = 3;
      s.search.searchKey = numbered("S%04d", kept - 1);
      a.currentRecord = 1;
      EXPECT_TRUE(searchForward(s)) << kept << ": a match before the cut is found";
      EXPECT_EQ(a.currentRecord, kept - 1);
      s.search.searchKey = numbered("S%04d", kept + 1);
      a.currentRecord = 1;
      EXPECT_FALSE(searchForward(s));
      EXPECT_TRUE(s.search.searchFailed);
      EXPECT_EQ(a.currentRecord, kept + 1) << kept;
      EXPECT_EQ(a.slot().recordBuffer, images[static_cast<size_t>(kept - 1)]) << kept << ": the last record read";
      EXPECT_EQ(a.slot().fieldValues[3], fieldOf(images[static_cast<size_t>(kept - 1)], 3)) << kept;
    });
    EXPECT_EQ(r.text(25, 1, 17), "ERROR: 30 Read fa") << kept;
  }
}

TEST(LargeArchive, DeletingAtTheEdgesOfTheBlocksKeepsEveryOtherRecordInOrder) {
  const auto images = athletes();
  for (int x : {1, kBlock, kBlock + 1, kCount}) {
    auto disk = shippedDisk();
    writeArchive(disk, kAthletes, images);
    const auto files = filesOf(disk);
    withSession(disk, [&](Session& s) {
      openAthletes(s);
      ASSERT_TRUE(deleteRecord(s, x));
      EXPECT_EQ(s.archives.slot().recordCount, kCount - 1);
    });
    auto left = images;
    left.erase(left.begin() + (x - 1));
    EXPECT_EQ(recordsOf(pc::Disk(disk).readFile(kAthletes.fileName).bytes), left) << "record " << x;
    EXPECT_EQ(filesOf(disk), files);
  }
}

TEST(LargeArchive, ADiskFullInALaterBlockLeavesTheArchiveAsItWas) {
  auto disk = shippedDisk();
  writeArchive(disk, kAthletes, athletes());
  const std::string before = pc::Disk(disk).readFile(kAthletes.fileName).bytes;
  const auto files = filesOf(disk);
  pc::Profile profile;
  profile.diskRoom = static_cast<uint64_t>(kBlock + 300) * kAthletes.recordLength();
  auto r = runRastelo(disk, kToMainMenu + "Down Down Down Down Enter Enter \"S0003\" Enter F5 \"s\"", profile);
  EXPECT_EQ(r.text(25, 1, 21), "ERROR: 29 Write fault");
  EXPECT_EQ(r.file(kAthletes.fileName), before);
  EXPECT_EQ(filesOf(disk), files);
}

TEST(LargeArchive, SortsInManyPassesAsAStableSortOfTheRecords) {
  // Few surnames and societies, so that most keys are shared and their old order must hold.
  std::vector<std::string> images;
  for (int x = 1; x <= kCount; ++x)
    images.push_back(recordImage(
        kAthletes, {codeText(x, 5), numbered("SOC %d", x * 7 % 11), numbered("COGNOME %d", x * 13 % 17), numbered("N%d", x)}));
  for (int field : {3, 2}) {
    auto disk = shippedDisk();
    writeArchive(disk, kAthletes, images);
    auto r = withSession(disk, [&](Session& s) {
      openAthletes(s);
      sortArchive(s, field);
    });
    auto sorted = images;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const std::string& x, const std::string& y) { return fieldOf(x, field) < fieldOf(y, field); });
    EXPECT_EQ(recordsOf(r.file(kAthletes.fileName)), sorted) << "field " << field;
    EXPECT_EQ(recordsOf(r.file("ATLETI.BAK")), images);
    EXPECT_EQ(r.text(23, 1, 21), "100% Record Ordinati ");
  }
}

TEST(LargeArchive, KeysLongerThanTheirHeldPartStillSortByEveryByte) {
  // The same first 20 bytes, the difference after them; equal keys in their old order.
  const ArchiveLayout wide{"LUNGHE.DBF", {{"CHIAVE", 'C', 30, 0, "", 0, 0, 0}, {"N", 'C', 4, 0, "", 0, 0, 0}}};
  const std::string common(20, 'A');
  const std::vector<std::string> keys = {common + "Z", common + "B", "B", common + "B", common, common + "C"};
  std::vector<std::string> images;
  for (size_t i = 0; i < keys.size(); ++i) images.push_back(recordImage(wide, {keys[i], std::to_string(i)}));
  auto disk = pc::testing::freshDisk();
  writeArchive(disk, wide, images);
  pc::Disk d(disk);
  dbase::Kit kit(d);
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, wide.fileName, 3, 0), 0);
  SortOrder order;
  ASSERT_EQ(order.build(kit, h, wide.recordLength(), static_cast<double>(images.size()), 1), 0);
  EXPECT_EQ(order.ranks(), (std::vector<uint32_t>{4, 1, 5, 2, 0, 3}));
  kit.dbClose(h);
}

}  // namespace

TEST(LargeArchive, KeysSortedInPartsAtOnceGiveTheOrderOfOneStableSort) {
  // Enough records for the keys to be sorted in parts by threads of their own; few keys, so that
  // the old order of equal ones shows; one key held whole, one longer than its held part.
  const ArchiveLayout layout{"MOLTI.DBF", {{"CORTA", 'C', 4, 0, "", 0, 0, 0}, {"LUNGA", 'C', 24, 0, "", 0, 0, 0}}};
  constexpr int kMany = 40000;
  std::vector<std::string> images;
  images.reserve(kMany);
  for (int x = 0; x < kMany; ++x)
    images.push_back(recordImage(layout, {numbered("%d", x * 13 % 17), std::string(20, 'A') + numbered("%d", x * 7 % 5)}));
  auto disk = pc::testing::freshDisk();
  writeArchive(disk, layout, images);
  pc::Disk d(disk);
  dbase::Kit kit(d);
  int h = 0;
  ASSERT_EQ(kit.dbOpen(h, layout.fileName, 3, 0), 0);
  for (int field : {1, 2}) {
    const size_t at = field == 1 ? 1 : 5, width = field == 1 ? 4 : 24;
    std::vector<uint32_t> order(kMany);
    for (uint32_t i = 0; i < kMany; ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](uint32_t x, uint32_t y) { return images[x].compare(at, width, images[y], at, width) < 0; });
    std::vector<uint32_t> ranks(kMany);
    for (uint32_t place = 0; place < kMany; ++place) ranks[order[place]] = place;
    SortOrder sorted;
    ASSERT_EQ(sorted.build(kit, h, layout.recordLength(), kMany, field), 0);
    EXPECT_EQ(sorted.ranks(), ranks) << "field " << field;
  }
  kit.dbClose(h);
}
