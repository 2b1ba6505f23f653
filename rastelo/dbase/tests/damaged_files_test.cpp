/*
 * Feeds damaged dBASE files to the kit and checks that it refuses them or answers with one of its
 * own status codes. A small good file is built by hand, altered, written into a scratch folder and
 * opened through the kit. One test walks a fixed set of damages that must give 115, one shortens a
 * file that is already open, and one sends 4000 seeded random damages through a full round of
 * operations.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "kit_fixture.hpp"

namespace {

using namespace rastelo::dbase;
using namespace rastelo::dbase::testing;

const std::vector<FieldDefinition> kFields = {{"CODICE", 'N', 5, 0}, {"NOME", 'C', 12, 0}, {"NATO", 'D', 8, 0}};
const std::vector<std::string> kRecords = {std::string(" ") + " 1   " + "ROSSI       " + "19750512",
                                           std::string("*") + " 2   " + "BIANCHI     " + "        ",
                                           std::string(" ") + " 3   " + "VERDI       " + "19600101"};
// Comes to 129. A record takes 1 + 5 + 12 + 8 = 26 bytes, so the good file is 129 + 3 * 26 + 1 =
// 208 bytes long.
constexpr size_t kHeaderLength = 32 * 3 + 33;

const std::set<int> kKitStatuses = {0, 2, 4, 5, 19, 29, 30, 31, 80, 102, 104, 110, 111, 112, 113, 114, 115, 117};

std::string goodFile() { return handBuiltDbf(kFields, kRecords, {1989, 5, 1}); }

std::string withByte(std::string s, size_t at, uint8_t v) {
  s[at] = static_cast<char>(v);
  return s;
}

// Low byte first, as the header keeps its 16-bit lengths: 60000 is 0xEA60 and goes in as 0x60,
// 0xEA.
std::string with16(std::string s, size_t at, unsigned v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>(v >> 8);
  return s;
}

TEST(DamagedFiles, FixedSetIsRefusedAsNotADbf) {
  const std::string good = goodFile();
  struct Case {
    const char* what;
    std::string bytes;
  };
  // Offsets follow handBuiltDbf: the record count at 4 to 7, the header length at 8, the record
  // length at 10, the first descriptor from 32 with its type at +11 and width at +16. A count of 4
  // would need 129 + 4 * 26 = 233 bytes, and the file has 208.
  const std::vector<Case> cases = {
      {"short header", good.substr(0, 20)},
      {"fixed header only", good.substr(0, 32)},
      {"cut inside the descriptors", good.substr(0, 90)},
      {"cut inside the data", good.substr(0, kHeaderLength + 60)},
      {"dBASE II version byte", withByte(good, 0, 0x02)},
      {"other version byte", withByte(good, 0, 0x30)},
      {"record count beyond the data", withByte(good, 4, 4)},
      {"huge record count", withByte(withByte(good, 7, 0xFF), 6, 0xFF)},
      {"header length too small", with16(good, 8, 40)},
      {"header length beyond the file", with16(good, 8, 60000)},
      {"header length cuts the terminator", with16(good, 8, kHeaderLength - 1)},
      {"record length off by one", with16(good, 10, 26 + 1)},
      {"record length 1", with16(good, 10, 1)},
      {"no terminator", withByte(good, kHeaderLength - 1, 'X')},
      {"field width 0", withByte(good, 32 + 16, 0)},
      {"unknown field type", withByte(good, 32 + 11, 'Q')},
      {"empty field name", withByte(good, 32, 0)},
      {"control character in a name", withByte(good, 33, 7)},
      {"terminator first", withByte(good, 32, 0x0D)},
  };
  KitFixture fx;
  for (const auto& c : cases) {
    fx.write("GUASTO.DBF", c.bytes);
    int h = 0;
    EXPECT_EQ(fx.kit.dbOpen(h, "GUASTO", 3, 0), 115) << c.what;
    EXPECT_EQ(h, 0) << c.what;
    EXPECT_EQ(fx.bytes("GUASTO.DBF"), c.bytes) << c.what << ": a refused file is not touched";
  }
  fx.write("GUASTO.DBF", good);
  int h = 0;
  EXPECT_EQ(fx.kit.dbOpen(h, "GUASTO", 3, 0), 0) << "the untouched file opens";
}

TEST(DamagedFiles, FileCutBehindTheKitsBackGivesAReadFault) {
  KitFixture fx;
  fx.write("CORTO.DBF", goodFile());
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "CORTO", 3, 0), 0);
  // The open handle still counts 3 records, so the answer is a read fault and not 113: record 3
  // starts at 129 + 52 = 181 and the file now ends at 159. The caller's buffer must keep its old
  // text.
  std::filesystem::resize_file(fx.path("CORTO.DBF"), kHeaderLength + 30);
  std::string record = "prima";
  EXPECT_EQ(fx.kit.dbReadRecord(h, 3, record), 30);
  EXPECT_EQ(record, "prima");
}

// Every operation on a file, as a program would use them; each status must be one of the kit's.
void exercise(KitFixture& fx, const std::string& name, uint64_t iteration) {
  int h = 0;
  int status = fx.kit.dbOpen(h, name, 3, 0);
  ASSERT_TRUE(kKitStatuses.count(status)) << "open gave " << status << " in run " << iteration;
  if (status != 0) return;
  // A failed ASSERT in here leaves the lambda but not exercise; the caller's HasFatalFailure check
  // is what stops the run.
  auto check = [&](int s, const char* op) {
    ASSERT_TRUE(kKitStatuses.count(s)) << op << " gave " << s << " in run " << iteration;
  };
  FileInfo info;
  check(fx.kit.dbInfo(h, info), "info");
  std::string value;
  for (int f = 0; f <= info.fieldCount + 1; ++f) {
    FieldInfo fi;
    check(fx.kit.dbFieldInfo(h, f, fi), "field info");
  }
  std::string record;
  double last = std::min(info.recordCount, 40.0);
  // Record 0 is asked for too, and so is the one past the count when there are at most 40.
  for (double r = 0; r <= last + 1; ++r) {
    int s = fx.kit.dbReadRecord(h, r, record);
    check(s, "read");
    if (s != 0) continue;
    for (int f = 1; f <= info.fieldCount; ++f) {
      check(fx.kit.dbGetField(h, f, "", value, record), "get");
      check(fx.kit.dbPutField(h, f, "", value, record), "put");
    }
  }
  std::string blank(static_cast<size_t>(info.recordLength), ' ');
  check(fx.kit.dbWriteRecord(h, info.recordCount + 1, blank), "append");
  // With 3 records the append makes 4 and the cut goes to floor(3 / 2) = 1, which the reopened
  // file must report.
  check(fx.kit.dbTruncate(h, std::floor(info.recordCount / 2)), "truncate");
  check(fx.kit.dbClose(h), "close");
  // What the kit wrote is a whole file again.
  ASSERT_EQ(fx.kit.dbOpen(h, name, 3, 0), 0) << "run " << iteration;
  FileInfo after;
  fx.kit.dbInfo(h, after);
  EXPECT_EQ(after.recordCount, std::floor(info.recordCount / 2)) << "run " << iteration;
  auto bytes = fx.bytes(name);
  EXPECT_EQ(bytes.back(), '\x1A') << "run " << iteration;
  fx.kit.dbClose(h);
}

TEST(DamagedFiles, SeededRandomCorruptionGivesOnlyKitStatuses) {
  KitFixture fx;
  const std::string good = goodFile();
  // The fixed seed makes the run repeatable. The cases share one generator, so an added or dropped
  // draw changes the damage in the runs after it.
  std::mt19937_64 rng(19891104);
  auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
  int opened = 0;
  for (uint64_t i = 0; i < 4000; ++i) {
    std::string bytes = good;
    switch (i % 5) {
      case 0:  // truncated anywhere
        bytes.resize(below(good.size() + 1));
        break;
      case 1:  // a few bytes of the header changed
        for (size_t n = 1 + below(4); n > 0; --n) bytes[below(kHeaderLength)] = static_cast<char>(rng());
        break;
      case 2:  // a length or the count set at random
        bytes = (below(3) == 0)   ? with16(bytes, 8, static_cast<unsigned>(rng() & 0xFFFF))
                : (below(2) == 0) ? with16(bytes, 10, static_cast<unsigned>(rng() & 0xFFFF))
                                  : with16(bytes, 4, static_cast<unsigned>(rng() & 0x3F));
        break;
      case 3:  // bytes anywhere, then maybe cut
        for (size_t n = 1 + below(8); n > 0; --n) bytes[below(bytes.size())] = static_cast<char>(rng());
        if (below(2)) bytes.resize(below(bytes.size() + 1));
        break;
      default:  // noise behind a plausible start
        bytes = good.substr(0, 12);
        for (size_t n = below(300); n > 0; --n) bytes += static_cast<char>(rng());
        break;
    }
    fx.write("CASO.DBF", bytes);
    exercise(fx, "CASO.DBF", i);
    if (::testing::Test::HasFatalFailure()) return;
    int h = 0;
    // exercise leaves a whole file behind when it could open the damaged one, so this open counts
    // the runs that got past the first check.
    if (fx.kit.dbOpen(h, "CASO.DBF", 3, 0) == 0) ++opened;
    fx.kit.dbClose(h);
  }
  EXPECT_GT(opened, 100) << "the run should reach the record operations too";
}

}  // namespace
