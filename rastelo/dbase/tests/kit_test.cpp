/*
 * Tests the kit's operations against both its status codes and the bytes it leaves on the disk.
 * Most tests build a file through a fixture, call the kit and then compare the stored file, its
 * header count and its length with worked-out values. The pwrite and ftruncate defined here stand
 * in front of the C library's; through three shared variables they make a chosen write fail or
 * record the changes, which the tests of failed writes and of kills rely on. A test that sets
 * these variables has to put them back, since they outlive it.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <optional>
#include <vector>

#include "kit_fixture.hpp"
#include "pc/testing/file_size_limit.hpp"

// Writes can be made to fail one at a time: the kit's writes reach the disk through pwrite, and a
// disk that takes the record but not the header that counts it cannot be had otherwise.
// They can also be recorded, one change of the file at a time, to put together every state a kill
// between two of them leaves.
namespace {
// Set to 1, the first write goes through and lowers it to 0, and the second one fails.
int writesBeforeFault = -1;  // writes that go through before one fails; -1: none fails
// Lets a test prove that its fault really happened; without that check a kit that wrote less often
// would pass unnoticed.
int faultsMade = 0;
struct FileChange {
  off_t offset;
  std::optional<std::string> bytes;  // none: the file cut to `offset`
};
// Recording is on while this points at a list. The list belongs to the test, so the pointer must
// go back to null before the list goes out of scope.
std::vector<FileChange>* changesMade = nullptr;
}  // namespace

extern "C" int ftruncate(int fd, off_t length) {
  using Real = int (*)(int, off_t);
  // RTLD_NEXT finds the next definition after this one, the C library's. A plain call by name
  // would come back here without end.
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "ftruncate"));
  if (changesMade) changesMade->push_back({length, std::nullopt});
  return real(fd, length);
}

extern "C" ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  using Real = ssize_t (*)(int, const void*, size_t, off_t);
  static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "pwrite"));
  // Noted before the fault is decided, so a write made to fail is in the list too. Replayed, it
  // stands for a write that got some of its bytes to the disk before the end came.
  if (changesMade) changesMade->push_back({offset, std::string(static_cast<const char*>(bytes), count)});
  if (writesBeforeFault == 0) {
    // Switches itself off, so one write fails and those that follow, such as the kit's own
    // clean-up, go through.
    writesBeforeFault = -1;
    ++faultsMade;
    errno = EIO;
    return -1;
  }
  if (writesBeforeFault > 0) --writesBeforeFault;
  return real(fd, bytes, count, offset);
}

namespace {

using namespace rastelo::dbase;
using namespace rastelo::dbase::testing;

// The widths add up to 5 + 10 + 8 + 6 + 1 = 30, and the deletion flag makes the record 31 bytes.
// In a record CODICE starts at 1, NOME at 6, NATO at 16, PESO at 24 and SOCIO at 30.
const std::vector<FieldDefinition> kFields = {
    {"CODICE", 'N', 5, 0}, {"NOME", 'C', 10, 0}, {"NATO", 'D', 8, 0}, {"PESO", 'N', 6, 2}, {"SOCIO", 'L', 1, 0}};
const std::string kRossi = std::string(" ") + " 12  " + "ROSSI     " + "19750512" + "72.50 " + "T";
const std::string kBianchi = std::string(" ") + " 7   " + "BIANCHI   " + "        " + "      " + "F";
const std::string kVerdi = std::string("*") + " 3   " + "VERDI     " + "19600101" + "80    " + "?";
constexpr int kRecordLength = 31;
// Comes to 193, so the file with three records is 193 + 3 * 31 + 1 = 287 bytes long.
constexpr size_t kHeaderLength = 32 * 5 + 33;
// The length of a file of `records` records, its end mark counted; where record `r` (from 1) starts.
constexpr size_t fileLength(size_t records) { return kHeaderLength + records * kRecordLength + 1; }
// Record 1 starts at 193 and record 4 at 286, which is where the end mark of a three-record file
// stands: an append writes over the mark and has to set a new one.
constexpr size_t recordOffset(size_t r) { return kHeaderLength + (r - 1) * kRecordLength; }

// A fixture whose file already holds three records and is open on `h`. The base is built first, so
// the kit is ready when the constructor body runs.
struct OpenedFile : KitFixture {
  int h = 0;
  OpenedFile() {
    create("PROVA.DBF", kFields, {kRossi, kBianchi, kVerdi});
    // EXPECT and not ASSERT: a fatal assertion returns from its function with a value, which a
    // constructor does not allow.
    EXPECT_EQ(kit.dbOpen(h, "PROVA", 3, 0), 0);
  }
};

TEST(KitNames, UpperCasedWithDbfAddedWhenThereIsNoExtension) {
  KitFixture fx;
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "prova", 3, 1), 0);
  // Field names and type letters are raised to upper case like file names, as the reads below
  // show.
  ASSERT_EQ(fx.kit.dbDefineField(h, 1, "nome", 'c', 10, 0), 0);
  ASSERT_EQ(fx.kit.dbCreate(h), 0);
  ASSERT_EQ(fx.kit.dbClose(h), 0);
  EXPECT_TRUE(std::filesystem::exists(fx.path("PROVA.DBF")));
  FieldInfo f;
  for (const char* name : {"PROVA", "prova.dbf", " Prova.Dbf "}) {
    ASSERT_EQ(fx.kit.dbOpen(h, name, 3, 0), 0) << name;
    ASSERT_EQ(fx.kit.dbFieldInfo(h, 1, f), 0);
    EXPECT_EQ(f.name, "NOME");
    EXPECT_EQ(f.type, 'C');
    fx.kit.dbClose(h);
  }
  // An extension of its own is kept: the archives are .SPR files.
  fx.create("ARCHIVIO.SPR", {{"CODICE", 'N', 5, 0}}, {});
  EXPECT_EQ(fx.kit.dbOpen(h, "archivio.spr", 3, 0), 0);
  EXPECT_EQ(dbFileName("archivio.spr"), "ARCHIVIO.SPR");
  EXPECT_EQ(dbFileName("sort.tmp"), "SORT.TMP");
  // A dot with nothing after it already counts as an extension, so no DBF is added.
  EXPECT_EQ(dbFileName("x."), "X.");
}

TEST(KitNames, NamesDosCannotHoldAreRefused) {
  KitFixture fx;
  // The limits are eight characters before the dot and three after: NOVEMILA9 has nine and ABCD
  // four. Folders, drive letters, wildcards, inner spaces, a second dot and an empty first part
  // are refused as well.
  for (const char* name :
       {"", "   ", "NOVEMILA9.DBF", "A.B.C", "A B.DBF", "X.ABCD", "../X.DBF", "DIR/X.DBF", "A:X", "X*.DBF", ".DBF"}) {
    // Starts as a number that could pass for a handle, to show that a failed open sets it to 0.
    int h = 99;
    EXPECT_EQ(fx.kit.dbOpen(h, name, 3, 1), 102) << name;
    EXPECT_EQ(h, 0);
  }
}

TEST(KitNames, DeviceNamesAreTheDisksRefusal) {
  // names the kit takes but DOS keeps for its devices: the disk's "Access denied", and no file
  KitFixture fx;
  // An extension does not turn a device name into a file name, and opening is refused in the same
  // way as creating.
  for (const char* name : {"CON", "prn.spr", "LPT1", "nul.dbf"}) {
    for (int mode : {0, 1}) {
      int h = 99;
      EXPECT_EQ(fx.kit.dbOpen(h, name, 3, mode), 5) << name << " " << mode;
      EXPECT_EQ(h, 0);
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(fx.root));
}

TEST(KitOpen, ModesAndTheirFailures) {
  KitFixture fx;
  fx.create("PROVA.DBF", kFields, {});
  fx.write("TESTO.TXT", "ciao a tutti, questo non e' un archivio");
  fx.write("VUOTO.DBF", "");
  struct Case {
    const char* name;
    int fileType;
    int mode;
    int status;
  };
  // The same file is refused for its mode, for its file type and for being there already, and then
  // opens with type 3 and mode 0. That last row shows that the refusals left it usable.
  for (const Case& c : std::vector<Case>{{"PROVA", 3, 1, 80},
                                         {"MANCA", 3, 0, 2},
                                         {"PROVA", 3, 2, 117},
                                         {"PROVA", 2, 0, 117},
                                         {"TESTO.TXT", 3, 0, 115},
                                         {"VUOTO", 3, 0, 115},
                                         {"PROVA", 3, 0, 0}}) {
    int h = 0;
    EXPECT_EQ(fx.kit.dbOpen(h, c.name, c.fileType, c.mode), c.status) << c.name << " mode " << c.mode;
    EXPECT_EQ(h != 0, c.status == 0) << c.name;
    // For the refused rows h is 0 and this close merely answers 104, so it needs no condition.
    fx.kit.dbClose(h);
  }
  EXPECT_EQ(fx.bytes("PROVA.DBF").size(), kHeaderLength + 1) << "a refused create leaves the file alone";
}

TEST(KitOpen, TooManyOpenFilesAndHandlesAreReused) {
  KitFixture fx;
  fx.create("PROVA.DBF", kFields, {});
  std::vector<int> handles(kMaxOpenFiles);
  for (int& h : handles) ASSERT_EQ(fx.kit.dbOpen(h, "PROVA", 3, 0), 0);
  int extra = 0;
  EXPECT_EQ(fx.kit.dbOpen(extra, "PROVA", 3, 0), 4);
  // Copied first, because dbClose sets the caller's variable to 0.
  int freed = handles[3];
  fx.kit.dbClose(handles[3]);
  EXPECT_EQ(handles[3], 0);
  EXPECT_EQ(fx.kit.dbOpen(extra, "PROVA", 3, 0), 0);
  EXPECT_EQ(extra, freed);
}

TEST(KitRecords, InfoFieldsAndRecordsComeBackAsWritten) {
  OpenedFile fx;
  FileInfo info;
  ASSERT_EQ(fx.kit.dbInfo(fx.h, info), 0);
  EXPECT_EQ(info.fileType, 3);
  EXPECT_FALSE(info.hasMemo);
  EXPECT_EQ(info.recordCount, 3);
  EXPECT_EQ(info.fieldCount, 5);
  EXPECT_EQ(info.recordLength, kRecordLength);
  EXPECT_EQ(info.lastUpdate, kToday);
  for (int i = 0; i < 5; ++i) {
    FieldInfo f;
    ASSERT_EQ(fx.kit.dbFieldInfo(fx.h, i + 1, f), 0);
    EXPECT_EQ(f.name, kFields[static_cast<size_t>(i)].name);
    EXPECT_EQ(f.type, kFields[static_cast<size_t>(i)].type);
    EXPECT_EQ(f.width, kFields[static_cast<size_t>(i)].width);
    EXPECT_EQ(f.decimals, kFields[static_cast<size_t>(i)].decimals);
  }
  // The buffer starts with the wrong length on purpose: reading a record sets its size as well as
  // its content.
  std::string buffer = "x";
  ASSERT_EQ(fx.kit.dbReadRecord(fx.h, 3, buffer), 0);
  EXPECT_EQ(buffer, kVerdi);
  ASSERT_EQ(fx.kit.dbReadRecord(fx.h, 1, buffer), 0);
  EXPECT_EQ(buffer, kRossi);
  std::string value;
  ASSERT_EQ(fx.kit.dbGetField(fx.h, 1, "", value, buffer), 0);
  EXPECT_EQ(value, " 12  ") << "numbers stay as stored, untrimmed";
  ASSERT_EQ(fx.kit.dbGetField(fx.h, 3, "", value, buffer), 0);
  EXPECT_EQ(value, "19750512");
  // A name that is given wins over the number, so 0 does no harm here, although 0 without a name
  // is refused with 111.
  ASSERT_EQ(fx.kit.dbGetField(fx.h, 0, "peso", value, buffer), 0) << "by name when one is given";
  EXPECT_EQ(value, "72.50 ");
  ASSERT_EQ(fx.kit.dbPutField(fx.h, 2, "", "NERI      ", buffer), 0);
  // NOME starts at 1 + 5 = 6 and is 10 wide. The put replaces it inside the buffer, and the length
  // must stay 31.
  EXPECT_EQ(buffer.substr(6, 10), "NERI      ");
  EXPECT_EQ(buffer.size(), static_cast<size_t>(kRecordLength));
}

TEST(KitRecords, ErrorCodesOfEachOperation) {
  OpenedFile fx;
  std::string record(kRecordLength, ' ');
  std::string shortBuffer(kRecordLength - 1, ' ');
  std::string value;
  FieldInfo f;
  FileInfo info;
  // The calls are kept as functions and run later in one loop, on one open file and one shared
  // record buffer. None of them may succeed, or the file and the buffer would no longer be what
  // the rows after it expect.
  struct Case {
    const char* what;
    std::function<int()> op;
    int status;
  };
  auto& kit = fx.kit;
  // A copy of the handle number that survives the close below, so the old number can be tried
  // again.
  int h = fx.h;
  const std::vector<Case> cases = {
      {"read record 0", [&] { return kit.dbReadRecord(h, 0, record); }, 113},
      {"read count+1", [&] { return kit.dbReadRecord(h, 4, record); }, 113},
      {"read 1.5", [&] { return kit.dbReadRecord(h, 1.5, record); }, 113},
      {"read -1", [&] { return kit.dbReadRecord(h, -1, record); }, 113},
      {"write record 0", [&] { return kit.dbWriteRecord(h, 0, record); }, 113},
      {"write count+2", [&] { return kit.dbWriteRecord(h, 5, record); }, 113},
      {"write short buffer", [&] { return kit.dbWriteRecord(h, 1, shortBuffer); }, 114},
      {"get from short buffer", [&] { return kit.dbGetField(h, 1, "", value, shortBuffer); }, 114},
      {"put into short buffer", [&] { return kit.dbPutField(h, 1, "", " 1   ", shortBuffer); }, 114},
      {"put too short", [&] { return kit.dbPutField(h, 2, "", "ROSSI", record); }, 110},
      {"put too long", [&] { return kit.dbPutField(h, 2, "", "ROSSI      ", record); }, 110},
      {"field 0", [&] { return kit.dbGetField(h, 0, "", value, record); }, 111},
      {"field 6", [&] { return kit.dbFieldInfo(h, 6, f); }, 111},
      {"unknown name", [&] { return kit.dbGetField(h, 1, "COGNOME", value, record); }, 111},
      {"define on an open file", [&] { return kit.dbDefineField(h, 6, "ALTRO", 'C', 5, 0); }, 117},
      {"create on an open file", [&] { return kit.dbCreate(h); }, 117},
      {"truncate above count", [&] { return kit.dbTruncate(h, 4); }, 113},
      {"truncate below 0", [&] { return kit.dbTruncate(h, -1); }, 113},
      {"handle 0", [&] { return kit.dbInfo(0, info); }, 104},
      {"unknown handle", [&] { return kit.dbReadRecord(h + 1, 1, record); }, 104},
  };
  for (const auto& c : cases) EXPECT_EQ(c.op(), c.status) << c.what;
  EXPECT_EQ(record, std::string(kRecordLength, ' ')) << "failed calls leave the buffer alone";
  int closed = h;
  EXPECT_EQ(kit.dbClose(closed), 0);
  // The first close has set `closed` to 0, so this tries handle 0; the line after it tries the old
  // number itself.
  EXPECT_EQ(kit.dbClose(closed), 104);
  EXPECT_EQ(kit.dbInfo(h, info), 104);
}

TEST(KitRecords, AppendRaisesTheCountAndKeepsTheFileWhole) {
  OpenedFile fx;
  std::string record = kBianchi;
  record[0] = ' ';
  // Record count + 1 is how a record is appended: with three records, 4 appends, while 5 would
  // leave a gap and is refused with 113.
  ASSERT_EQ(fx.kit.dbWriteRecord(fx.h, 4, record), 0);
  FileInfo info;
  fx.kit.dbInfo(fx.h, info);
  EXPECT_EQ(info.recordCount, 4);
  // Already on disk before the close: a reader of the file sees the new record counted.
  auto bytes = fx.bytes("PROVA.DBF");
  EXPECT_EQ(headerCount(bytes), 4u);
  // Four records make 193 + 4 * 31 + 1 = 318 bytes.
  EXPECT_EQ(bytes.size(), fileLength(4));
  EXPECT_EQ(bytes.back(), '\x1A');
  EXPECT_EQ(bytes.substr(recordOffset(4), kRecordLength), record);
  // Overwriting in place changes neither count nor length.
  ASSERT_EQ(fx.kit.dbWriteRecord(fx.h, 2, kRossi), 0);
  EXPECT_EQ(fx.bytes("PROVA.DBF").size(), bytes.size());
  std::string back;
  ASSERT_EQ(fx.kit.dbReadRecord(fx.h, 2, back), 0);
  EXPECT_EQ(back, kRossi);
}

TEST(KitRecords, ManyRecordsReadAndAppendedInOneGo) {
  OpenedFile fx;
  std::string records;
  ASSERT_EQ(fx.kit.dbReadRecords(fx.h, 2, 2, records), 0);
  EXPECT_EQ(records, kBianchi + kVerdi);
  // Asking for no records is allowed and empties the string, while a count of -1 is refused.
  ASSERT_EQ(fx.kit.dbReadRecords(fx.h, 1, 0, records), 0);
  EXPECT_EQ(records, "");
  // Record 0, a range running past the last record, a fraction and a negative count: {3, 2} would
  // need record 4, and {1, 4} would too.
  for (auto [first, count] : std::vector<std::pair<double, double>>{{0, 1}, {3, 2}, {1, 4}, {1.5, 1}, {1, -1}})
    EXPECT_EQ(fx.kit.dbReadRecords(fx.h, first, count, records), 113) << first << " " << count;
  // Into memory of the caller's, which must hold the records exactly.
  std::string into(2 * kRossi.size(), '.');
  ASSERT_EQ(fx.kit.dbReadRecords(fx.h, 1, 2, std::span<char>(into)), 0);
  EXPECT_EQ(into, kRossi + kBianchi);
  // One record is 31 bytes and the memory given is 62. Too much room is refused like too little,
  // so the caller can't mistake old bytes at the end for data.
  EXPECT_EQ(fx.kit.dbReadRecords(fx.h, 1, 1, std::span<char>(into)), 114);
  EXPECT_EQ(fx.kit.dbReadRecords(fx.h, 3, 2, std::span<char>(into)), 113);
  // 31 + 30 = 61 bytes, one short of two records.
  EXPECT_EQ(fx.kit.dbAppendRecords(fx.h, kRossi + kRossi.substr(1)), 114) << "not a whole number of records";
  ASSERT_EQ(fx.kit.dbAppendRecords(fx.h, kVerdi + kRossi), 0);
  FileInfo info;
  fx.kit.dbInfo(fx.h, info);
  EXPECT_EQ(info.recordCount, 5);
  auto bytes = fx.bytes("PROVA.DBF");
  EXPECT_EQ(headerCount(bytes), 5u);
  // The header is compared with itself here; what is checked is that five whole records and the
  // end mark follow it and nothing else does.
  EXPECT_EQ(bytes, bytes.substr(0, kHeaderLength) + kRossi + kBianchi + kVerdi + kVerdi + kRossi + "\x1A");
  fx.disk.setWriteProtected(true);
  EXPECT_EQ(fx.kit.dbAppendRecords(fx.h, kRossi), 19);
  EXPECT_EQ(fx.bytes("PROVA.DBF"), bytes);
}

TEST(KitRecords, AppendAfterStaleBytesCutsThemOff) {
  KitFixture fx;
  fx.create("PROVA.DBF", kFields, {kRossi});
  // The stale text is 56 bytes long, more than a record. The file grows from 225 to 281 bytes,
  // while two records need 256, so writing over the start of the text would still leave a tail
  // behind.
  fx.write("PROVA.DBF", fx.bytes("PROVA.DBF") + "stale bytes of an interrupted writer, well past the data");
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "PROVA", 3, 0), 0);
  ASSERT_EQ(fx.kit.dbWriteRecord(h, 2, kBianchi), 0);
  auto bytes = fx.bytes("PROVA.DBF");
  EXPECT_EQ(bytes.size(), fileLength(2));
  EXPECT_EQ(bytes.back(), '\x1A');
}

TEST(KitRecords, TruncateCutsTheFile) {
  // Cutting to the present count, 3, is allowed and must leave the length as it was. Each count
  // gets a fresh file.
  for (int newCount : {0, 1, 3}) {
    OpenedFile fx;
    ASSERT_EQ(fx.kit.dbTruncate(fx.h, newCount), 0);
    FileInfo info;
    fx.kit.dbInfo(fx.h, info);
    EXPECT_EQ(info.recordCount, newCount);
    auto bytes = fx.bytes("PROVA.DBF");
    EXPECT_EQ(headerCount(bytes), static_cast<uint32_t>(newCount));
    EXPECT_EQ(bytes.size(), fileLength(static_cast<size_t>(newCount)));
    EXPECT_EQ(bytes.back(), '\x1A');
    std::string record;
    EXPECT_EQ(fx.kit.dbReadRecord(fx.h, newCount + 1, record), 113);
    if (newCount > 0) {
      ASSERT_EQ(fx.kit.dbReadRecord(fx.h, 1, record), 0);
      EXPECT_EQ(record, kRossi);
    }
    // The next append goes right after the kept records.
    ASSERT_EQ(fx.kit.dbWriteRecord(fx.h, newCount + 1, kVerdi), 0);
    ASSERT_EQ(fx.kit.dbClose(fx.h), 0);
    EXPECT_EQ(fx.bytes("PROVA.DBF").size(), fileLength(static_cast<size_t>(newCount) + 1));
  }
}

// The file as the first `done` changes leave it, the last of them perhaps only in part.
std::string afterChanges(std::string file, const std::vector<FileChange>& changes, size_t done, size_t lastPart) {
  // With `done` at 0 the file comes back as it was.
  for (size_t i = 0; i < done; ++i) {
    const auto at = static_cast<size_t>(changes[i].offset);
    if (!changes[i].bytes) {
      // Like the real call, this can lengthen the file as well as cut it; a cut is applied whole,
      // whatever `lastPart` says.
      file.resize(at, '\0');
      continue;
    }
    // Earlier changes are applied whole and the last one up to `lastPart` bytes. std::string::npos
    // takes all of it.
    std::string bytes = i + 1 == done ? changes[i].bytes->substr(0, lastPart) : *changes[i].bytes;
    // A write beyond the end leaves zeros in between, as on a real file.
    if (file.size() < at + bytes.size()) file.resize(at + bytes.size(), '\0');
    file.replace(at, bytes.size(), bytes);
  }
  return file;
}

// Records the changes an operation makes, then rebuilds the file as it stood after 0, 1, 2 and so
// on of them and opens it with a new kit. The header must hold either the old count or the new
// one, the counted records must be whole, and the open must bring the file to the exact length for
// that count.
TEST(KitKilled, EveryStateAKillLeavesOpensWithItsRecordsAndAnExactSize) {
  struct Case {
    const char* what;
    std::function<void(OpenedFile&)> write;
    std::function<void(OpenedFile&)> prepare = nullptr;  // before the file is taken as it was
  };
  const Case cases[] = {
      {"an append", [](OpenedFile& fx) { EXPECT_EQ(fx.kit.dbWriteRecord(fx.h, 4, kRossi), 0); }},
      {"an append of two", [](OpenedFile& fx) { EXPECT_EQ(fx.kit.dbAppendRecords(fx.h, kRossi + kBianchi), 0); }},
      {"a truncate", [](OpenedFile& fx) { EXPECT_EQ(fx.kit.dbTruncate(fx.h, 1), 0); }},
      {"an append whose records fail to go in, put back",
       [](OpenedFile& fx) {
         // The first write of the append fails, so the changes recorded after it are the kit
         // putting the file back.
         writesBeforeFault = 0;
         EXPECT_NE(fx.kit.dbWriteRecord(fx.h, 4, kRossi), 0);
       }},
      {"an open that cuts what an earlier kill left past the records",
       [](OpenedFile& fx) { EXPECT_EQ(fx.kit.dbOpen(fx.h, "PROVA", 3, 0), 0); },
       [](OpenedFile& fx) {
         // Closed first, so that the open under test is the one that finds the 7 extra bytes.
         fx.kit.dbClose(fx.h);
         fx.write("PROVA.DBF", fx.bytes("PROVA.DBF") + kRossi.substr(0, 7));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenedFile fx;
    if (c.prepare) c.prepare(fx);
    const std::string before = fx.bytes("PROVA.DBF");
    std::vector<FileChange> changes;
    // Switched on after the file is made and prepared, so the list holds just the changes of the
    // operation and of the close after it.
    changesMade = &changes;
    c.write(fx);
    fx.kit.dbClose(fx.h);
    changesMade = nullptr;
    const std::string after = fx.bytes("PROVA.DBF");
    ASSERT_FALSE(changes.empty());
    // Guards the test itself: if the kit changed the file by some other call, the replay would not
    // end at the real file and the states below would prove nothing.
    ASSERT_EQ(afterChanges(before, changes, changes.size(), std::string::npos), after) << "every change was seen";
    // Killed after k changes, or in the middle of the k-th (a long write is cut at a page).
    for (size_t k = 0; k <= changes.size(); ++k) {
      // Whole, cut after 1 byte, and cut after 31 / 2 = 15 bytes, the middle of a record.
      for (size_t part : {std::string::npos, size_t{1}, size_t{kRecordLength / 2}}) {
        // With no change made there is no last one to cut, and the same state would be tried three
        // times.
        if (k == 0 && part != std::string::npos) continue;
        const std::string left = afterChanges(before, changes, k, part);
        SCOPED_TRACE("after " + std::to_string(k) + " changes, the last " +
                     (part == std::string::npos ? std::string("whole") : "cut at " + std::to_string(part)));
        KitFixture killed;
        killed.write("PROVA.DBF", left);
        int h = 0;
        ASSERT_EQ(killed.kit.dbOpen(h, "PROVA", 3, 0), 0);
        FileInfo info;
        killed.kit.dbInfo(h, info);
        const uint32_t count = headerCount(left);
        // A mixture of the old and new count bytes would show up here as a third value.
        EXPECT_TRUE(count == headerCount(before) || count == headerCount(after)) << count;
        EXPECT_EQ(info.recordCount, count);
        for (uint32_t r = 1; r <= count; ++r) {
          std::string record;
          ASSERT_EQ(killed.kit.dbReadRecord(h, r, record), 0);
          auto recordIn = [&](const std::string& file) {
            const size_t at = recordOffset(r);
            // The older or newer file may be too short to have record r, and substr throws when it
            // starts past the end. The empty string matches no record.
            return at < file.size() ? file.substr(at, kRecordLength) : std::string();
          };
          const bool whole = record == recordIn(before) || record == recordIn(after);
          EXPECT_TRUE(whole) << "record " << r << " is '" << record << "'";
        }
        EXPECT_EQ(killed.bytes("PROVA.DBF").size(), fileLength(count)) << "opened, the size is exact";
        EXPECT_EQ(killed.bytes("PROVA.DBF").back(), '\x1A');
        // The file must also be good for more work: an append after the last counted record has to
        // land in the right place.
        EXPECT_EQ(killed.kit.dbWriteRecord(h, count + 1, kVerdi), 0);
        EXPECT_EQ(killed.kit.dbClose(h), 0);
        EXPECT_EQ(killed.bytes("PROVA.DBF").size(), fileLength(size_t{count} + 1));
      }
    }
  }
}

TEST(KitKilled, AFileOpenedOnlyForReadingIsNotTouched) {
  KitFixture fx;
  fx.create("PROVA.DBF", kFields, {kRossi});
  // What a kill between the record and the count leaves: two records are stored and the header
  // counts one. On a disk that can be written, the open would cut the second one off.
  const std::string left = fx.bytes("PROVA.DBF").substr(0, kHeaderLength + kRecordLength) + kBianchi + "\x1A";
  fx.write("PROVA.DBF", left);
  fx.disk.setWriteProtected(true);
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "PROVA", 3, 0), 0);
  std::string record;
  EXPECT_EQ(fx.kit.dbReadRecord(h, 1, record), 0);
  // The header's count decides what can be read, even though the bytes of a second record are
  // there.
  EXPECT_EQ(fx.kit.dbReadRecord(h, 2, record), 113);
  EXPECT_EQ(fx.kit.dbClose(h), 0);
  EXPECT_EQ(fx.bytes("PROVA.DBF"), left);
}

TEST(KitOpen, AnArchiveLinkedFromOutsideTheFolderIsReadButNotWritten) {
  KitFixture fx;
  KitFixture outside;
  outside.create("SOCIETA.DBF", kFields, {kRossi});
  const std::string before = outside.bytes("SOCIETA.DBF");
  // The link has a valid name in the kit's folder and points into another fixture's folder.
  // Reading follows it, while both an append and an overwrite get 5.
  std::filesystem::create_symlink(outside.path("SOCIETA.DBF"), fx.path("SOCIETA.SPR"));
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "SOCIETA.SPR", 3, 0), 0);
  std::string record;
  ASSERT_EQ(fx.kit.dbReadRecord(h, 1, record), 0);
  EXPECT_EQ(record, kRossi);
  EXPECT_EQ(fx.kit.dbWriteRecord(h, 2, kBianchi), 5) << "access denied";
  EXPECT_EQ(fx.kit.dbWriteRecord(h, 1, kBianchi), 5);
  EXPECT_EQ(fx.kit.dbClose(h), 0);
  EXPECT_EQ(outside.bytes("SOCIETA.DBF"), before);
}

TEST(KitRecords, TwoHandlesOnOneFileAgreeOnTheCount) {
  OpenedFile fx;
  int other = 0;
  ASSERT_EQ(fx.kit.dbOpen(other, "prova.dbf", 3, 0), 0);
  ASSERT_EQ(fx.kit.dbWriteRecord(other, 1, kBianchi), 0);  // makes the second handle rewrite the header
  ASSERT_EQ(fx.kit.dbWriteRecord(fx.h, 4, kRossi), 0);
  FileInfo info;
  fx.kit.dbInfo(other, info);
  EXPECT_EQ(info.recordCount, 4);
  ASSERT_EQ(fx.kit.dbClose(fx.h), 0);
  // This handle opened the file when it held 3 records and has a header of its own to write. It is
  // closed last, so a count remembered from its open would overwrite the 4.
  ASSERT_EQ(fx.kit.dbClose(other), 0);
  EXPECT_EQ(headerCount(fx.bytes("PROVA.DBF")), 4u);
}

TEST(KitClose, HeaderGetsTodaysDateAfterAWriteOnly) {
  Date today{2027, 3, 9};
  // The lambda holds a reference to `today`, which is declared before the fixture and so outlives
  // the kit that asks for it.
  KitFixture fx([&] { return today; });
  fx.write("VECCHIO.DBF", handBuiltDbf(kFields, {kRossi}, {1989, 6, 30}));
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "VECCHIO", 3, 0), 0);
  std::string record;
  ASSERT_EQ(fx.kit.dbReadRecord(h, 1, record), 0);
  ASSERT_EQ(fx.kit.dbClose(h), 0);
  // Year, month and day: 0x59 is 89 for 1989, then 6 and 0x1E for 30.
  EXPECT_EQ(fx.bytes("VECCHIO.DBF").substr(1, 3), "\x59\x06\x1E") << "reading alone leaves the date";
  ASSERT_EQ(fx.kit.dbOpen(h, "VECCHIO", 3, 0), 0);
  ASSERT_EQ(fx.kit.dbWriteRecord(h, 1, kBianchi), 0);
  ASSERT_EQ(fx.kit.dbClose(h), 0);
  auto bytes = fx.bytes("VECCHIO.DBF");
  // 2027 - 1900 = 127, or 0x7F.
  EXPECT_EQ(bytes.substr(1, 3), "\x7F\x03\x09") << "years since 1900";
  EXPECT_EQ(headerCount(bytes), 1u);
}

Date localDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// A time zone twelve hours away from UTC, on whichever side gives another date than UTC's now.
class ZoneAwayFromUtc {
 public:
  ZoneAwayFromUtc() {
    // Copied into a string, because the pointer from getenv may not hold after setenv.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    // In TZ a plus sign means west of UTC. At 09:00 UTC, WEST+12 gives 21:00 of the day before; at
    // 15:00, EAST-12 gives 03:00 of the next day. A date taken from UTC by mistake therefore
    // differs from the local one.
    setenv("TZ", utc.tm_hour < 12 ? "WEST+12" : "EAST-12", 1);
    // localtime_r need not read TZ again by itself, so the change is announced here and once more
    // when the old value is back.
    tzset();
  }
  ~ZoneAwayFromUtc() {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(KitClose, DefaultCalendarIsTheHostsToday) {
  // Set before the first date is taken and kept to the end of the test, so the dates compared all
  // come from the same zone.
  ZoneAwayFromUtc zone;
  // Dates taken before and after, so a run across midnight passes too.
  const Date first = localDate();
  Date host = hostToday();
  auto root = std::filesystem::temp_directory_path() / ("rastelo-kit-date-" + std::to_string(std::time(nullptr)));
  std::filesystem::create_directories(root);
  {
    pc::Disk disk(root);
    // Made without a calendar of the test's own, so the default one supplies the date in the
    // header.
    Kit kit(disk);
    int h = 0;
    ASSERT_EQ(kit.dbOpen(h, "OGGI", 3, 1), 0);
    ASSERT_EQ(kit.dbDefineField(h, 1, "A", 'C', 1, 0), 0);
    ASSERT_EQ(kit.dbCreate(h), 0);
    ASSERT_EQ(kit.dbClose(h), 0);
    ASSERT_EQ(kit.dbOpen(h, "OGGI", 3, 0), 0);
    FileInfo info;
    kit.dbInfo(h, info);
    const Date last = localDate();
    EXPECT_TRUE(host == first || host == last);
    EXPECT_TRUE(info.lastUpdate == first || info.lastUpdate == last);
  }
  // The inner block has ended, so the kit and the disk are gone before their folder is removed.
  std::filesystem::remove_all(root);
}

TEST(KitCreate, FieldDefinitionsAreChecked) {
  KitFixture fx;
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "NUOVO", 3, 1), 0);
  std::string record;
  // A file opened with mode 1 goes through two stages: fields are defined in order, then dbCreate
  // writes the header. Until then reading and writing records are refused with 117.
  EXPECT_EQ(fx.kit.dbCreate(h), 111) << "no fields yet";
  EXPECT_EQ(fx.kit.dbReadRecord(h, 1, record), 117);
  EXPECT_EQ(fx.kit.dbWriteRecord(h, 1, " "), 117);
  struct Case {
    int number;
    const char* name;
    char type;
    int width;
    int decimals;
    int status;
  };
  // A refused definition does not use up its number: field 1 is tried again and again and is still
  // free afterwards. Number 2 is refused because 1 comes first. With width 4 and 3 decimals a
  // number has one place left, which the point takes, so no digit fits before it.
  for (const Case& c : std::vector<Case>{{2, "A", 'C', 1, 0, 111},
                                         {1, "", 'C', 1, 0, 111},
                                         {1, "1A", 'C', 1, 0, 111},
                                         {1, "UNDICILETTE", 'C', 1, 0, 111},
                                         {1, "A-B", 'C', 1, 0, 111},
                                         {1, "A", 'X', 1, 0, 112},
                                         {1, "A", 'C', 0, 0, 110},
                                         {1, "A", 'C', 255, 0, 110},
                                         {1, "A", 'C', 5, 1, 110},
                                         {1, "A", 'N', 20, 0, 110},
                                         {1, "A", 'N', 4, 3, 110},
                                         {1, "A", 'D', 6, 0, 110},
                                         {1, "A", 'L', 2, 0, 110},
                                         {1, "A", 'M', 8, 0, 110}})
    EXPECT_EQ(fx.kit.dbDefineField(h, c.number, c.name, c.type, c.width, c.decimals), c.status) << c.name << c.type << c.width;
  ASSERT_EQ(fx.kit.dbDefineField(h, 1, "peso_kg", 'n', 6, 2), 0);
  ASSERT_EQ(fx.kit.dbDefineField(h, 2, "NOTE", 'C', 254, 0), 0);
  ASSERT_EQ(fx.kit.dbCreate(h), 0);
  EXPECT_EQ(fx.kit.dbDefineField(h, 3, "ALTRO", 'C', 1, 0), 117) << "too late after the header is written";
  FileInfo info;
  fx.kit.dbInfo(h, info);
  // 1 + 6 + 254 = 261, the deletion flag included.
  EXPECT_EQ(info.recordLength, 261);
  EXPECT_EQ(info.recordCount, 0);
  ASSERT_EQ(fx.kit.dbClose(h), 0);
  EXPECT_EQ(fx.bytes("NUOVO.DBF").size(), 32u + 2 * 32 + 1 + 1);
}

TEST(KitCreate, RecordLengthLimit) {
  KitFixture fx;
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "LUNGO", 3, 1), 0);
  int n = 1;
  // Fifteen fields of 254 and the flag make 3811 bytes. 200 more would be 4011, over the limit,
  // while 189 more is exactly 4000 and is taken. The loop leaves n at 16, the next free number.
  for (; n <= 15; ++n) ASSERT_EQ(fx.kit.dbDefineField(h, n, "F" + std::to_string(n), 'C', 254, 0), 0);
  EXPECT_EQ(fx.kit.dbDefineField(h, n, "LAST", 'C', 200, 0), 110) << "over 4000 bytes a record";
  EXPECT_EQ(fx.kit.dbDefineField(h, n, "LAST", 'C', 189, 0), 0);
}

TEST(KitCreate, ClosingBeforeTheHeaderLeavesNoFile) {
  KitFixture fx;
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "SORT.TMP", 3, 1), 0);
  // Opening for creation puts the file on the disk at once, which is what refuses the second
  // caller with 80. A close before dbCreate has to take it away again.
  EXPECT_TRUE(std::filesystem::exists(fx.path("SORT.TMP")));
  int other = 0;
  EXPECT_EQ(fx.kit.dbOpen(other, "SORT.TMP", 3, 1), 80) << "the name is taken at once";
  ASSERT_EQ(fx.kit.dbDefineField(h, 1, "A", 'C', 3, 0), 0);
  EXPECT_EQ(fx.kit.dbClose(h), 0);
  EXPECT_FALSE(std::filesystem::exists(fx.path("SORT.TMP")));
}

TEST(KitWriteProtection, ReadsWorkWritesAreRefusedAndTheFileStays) {
  KitFixture fx;
  fx.create("PROVA.DBF", kFields, {kRossi});
  auto before = fx.bytes("PROVA.DBF");
  fx.disk.setWriteProtected(true);
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "PROVA", 3, 0), 0);
  std::string record;
  EXPECT_EQ(fx.kit.dbReadRecord(h, 1, record), 0);
  EXPECT_EQ(fx.kit.dbWriteRecord(h, 2, record), 19);
  EXPECT_EQ(fx.kit.dbWriteRecord(h, 1, record), 19);
  EXPECT_EQ(fx.kit.dbTruncate(h, 0), 19);
  // Nothing was changed, so the close has no header to write and succeeds on the protected disk.
  EXPECT_EQ(fx.kit.dbClose(h), 0);
  EXPECT_EQ(fx.kit.dbOpen(h, "NUOVO", 3, 1), 19);
  EXPECT_EQ(fx.bytes("PROVA.DBF"), before);
  EXPECT_EQ(dbErrorText(19), "Disk is write-protected");
}

TEST(KitFailedWrites, AFullDiskDuringAnAppendLosesNothing) {
  OpenedFile fx;
  auto before = fx.bytes("PROVA.DBF");
  int status = 0;
  {
    // The file may grow from 287 to 297 bytes. The new record starts at 286, over the old end
    // mark, so 11 of its 31 bytes fit and the kit has to restore both the length and the mark.
    pc::testing::FileSizeLimit limit(before.size() + 10);  // room for a third of the record
    status = fx.kit.dbWriteRecord(fx.h, 4, kRossi);
  }
  EXPECT_NE(status, 0);
  EXPECT_EQ(fx.bytes("PROVA.DBF"), before);
  FileInfo info;
  fx.kit.dbInfo(fx.h, info);
  EXPECT_EQ(info.recordCount, 3);
  EXPECT_EQ(fx.kit.dbClose(fx.h), 0);
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "PROVA", 3, 0), 0);
  std::string record;
  ASSERT_EQ(fx.kit.dbReadRecord(h, 3, record), 0);
  EXPECT_EQ(record, kVerdi);
  EXPECT_EQ(fx.kit.dbWriteRecord(h, 4, kRossi), 0) << "with room again the append goes through";
}

TEST(KitFailedWrites, AFullDiskDuringAnAppendOfManyRecordsLosesNothing) {
  OpenedFile fx;
  auto before = fx.bytes("PROVA.DBF");
  // 31 + 10 = 41 bytes of room against the 62 that two records need. The append is all or nothing:
  // the first record would fit and still must not stay.
  fx.disk.setRoomLeft(kRecordLength + 10);  // the first of the two and a little more
  EXPECT_EQ(fx.kit.dbAppendRecords(fx.h, kBianchi + kRossi), 29);
  EXPECT_EQ(fx.bytes("PROVA.DBF"), before);
  FileInfo info;
  fx.kit.dbInfo(fx.h, info);
  EXPECT_EQ(info.recordCount, 3);
  EXPECT_EQ(fx.kit.dbAppendRecords(fx.h, kBianchi), 0) << "one fits";
}

TEST(KitFailedWrites, AHeaderThatCannotBeWrittenAfterAnAppendTakesTheRecordBack) {
  OpenedFile fx;
  auto before = fx.bytes("PROVA.DBF");
  faultsMade = 0;
  writesBeforeFault = 1;  // the record goes on the disk, the count after it does not
  const int status = fx.kit.dbWriteRecord(fx.h, 4, kRossi);
  // Switched off even if the fault was not used up, so a later write can't fail by surprise; the
  // check on faultsMade then tells whether it was.
  writesBeforeFault = -1;
  ASSERT_EQ(faultsMade, 1) << "the header write was not made to fail";
  EXPECT_EQ(status, 29) << "a write fault";
  EXPECT_EQ(fx.bytes("PROVA.DBF"), before);
  FileInfo info;
  fx.kit.dbInfo(fx.h, info);
  EXPECT_EQ(info.recordCount, 3);
  std::string record;
  EXPECT_EQ(fx.kit.dbReadRecord(fx.h, 4, record), 113) << "no fourth record to read";
  // The close is part of the test: a count of 4 kept in memory would reach the header here, with
  // no fourth record behind it.
  EXPECT_EQ(fx.kit.dbClose(fx.h), 0);
  EXPECT_EQ(headerCount(fx.bytes("PROVA.DBF")), 3u) << "closing does not write the count back up";
  EXPECT_EQ(fx.bytes("PROVA.DBF").size(), before.size());
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "PROVA", 3, 0), 0);
  EXPECT_EQ(fx.kit.dbWriteRecord(h, 4, kRossi), 0) << "the append can be made again";
  ASSERT_EQ(fx.kit.dbReadRecord(h, 4, record), 0);
  EXPECT_EQ(record, kRossi);
}

TEST(KitFailedWrites, ATruncateWhoseCountCannotBeWrittenKeepsEveryRecord) {
  OpenedFile fx;
  auto before = fx.bytes("PROVA.DBF");
  faultsMade = 0;
  // The order matters: if the file were cut before the count was lowered, a failure here would
  // leave a header that counts records already gone.
  writesBeforeFault = 0;  // the count is the first thing written
  const int status = fx.kit.dbTruncate(fx.h, 1);
  writesBeforeFault = -1;
  ASSERT_EQ(faultsMade, 1) << "the count write was not made to fail";
  EXPECT_EQ(status, 29) << "a write fault";
  EXPECT_EQ(fx.bytes("PROVA.DBF"), before);
  FileInfo info;
  fx.kit.dbInfo(fx.h, info);
  EXPECT_EQ(info.recordCount, 3);
  std::string record;
  ASSERT_EQ(fx.kit.dbReadRecord(fx.h, 3, record), 0);
  EXPECT_EQ(record, kVerdi);
  EXPECT_EQ(fx.kit.dbClose(fx.h), 0);
  EXPECT_EQ(headerCount(fx.bytes("PROVA.DBF")), 3u) << "closing does not write the lowered count";
}

TEST(KitFailedWrites, AFullDiskDuringCreateLeavesAFileToRetry) {
  KitFixture fx;
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "NUOVO", 3, 1), 0);
  ASSERT_EQ(fx.kit.dbDefineField(h, 1, "A", 'C', 3, 0), 0);
  int status = 0;
  {
    // One field needs 32 + 32 + 1 bytes of header and an end mark, 66 in all, so the write breaks
    // off at 40.
    pc::testing::FileSizeLimit limit(40);
    status = fx.kit.dbCreate(h);
  }
  EXPECT_NE(status, 0);
  // The partial header is taken away again, and the handle keeps its field definitions, so
  // dbCreate can simply be called a second time.
  EXPECT_EQ(fx.bytes("NUOVO.DBF"), "");
  EXPECT_EQ(fx.kit.dbCreate(h), 0);
  EXPECT_EQ(fx.kit.dbClose(h), 0);
  EXPECT_EQ(fx.bytes("NUOVO.DBF").size(), 32u + 32 + 1 + 1);
}

// The file as a fresh kit reads it: its fields' names and its records, in order.
std::vector<std::string> contents(KitFixture& fx, const std::string& name) {
  // Field names come first and records after them, so a file with five fields and three records
  // gives 8 entries.
  std::vector<std::string> out;
  int h = 0;
  EXPECT_EQ(fx.kit.dbOpen(h, name, 3, 0), 0);
  FileInfo info;
  fx.kit.dbInfo(h, info);
  for (int n = 1; n <= info.fieldCount; ++n) {
    FieldInfo f;
    fx.kit.dbFieldInfo(h, n, f);
    out.push_back(f.name);
  }
  for (double r = 1; r <= info.recordCount; ++r) {
    std::string record;
    EXPECT_EQ(fx.kit.dbReadRecord(h, r, record), 0);
    out.push_back(record);
  }
  fx.kit.dbClose(h);
  return out;
}

TEST(KitReplace, AScratchFileTakesThePlaceOfTheOldOne) {
  OpenedFile fx;
  fx.write("SCRATCH.TMP", "a leftover of an earlier run");
  int scratch = 0;
  // Copies the field layout of the open file, not its records, and takes over a leftover file of
  // the same name.
  ASSERT_EQ(fx.kit.dbCreateLike(scratch, fx.h, "scratch.tmp"), 0);
  std::string record;
  // Records are copied last to first with the second left out, so the result shows that the new
  // file was put in place and not the old one kept.
  for (double r : {3.0, 1.0}) {
    ASSERT_EQ(fx.kit.dbReadRecord(fx.h, r, record), 0);
    FileInfo info;
    fx.kit.dbInfo(scratch, info);
    ASSERT_EQ(fx.kit.dbWriteRecord(scratch, info.recordCount + 1, record), 0);
  }
  // Not over a file still open.
  int again = 0;
  ASSERT_EQ(fx.kit.dbCreateLike(again, fx.h, "OTHER.TMP"), 0);
  // PROVA is still open on fx.h, so the replacement is refused with 5. The scratch file is removed
  // and its handle closed all the same, and the old file keeps its three records.
  EXPECT_EQ(fx.kit.dbCloseReplacing(again, "PROVA"), 5);
  EXPECT_EQ(again, 0);
  EXPECT_FALSE(std::filesystem::exists(fx.path("OTHER.TMP")));
  EXPECT_EQ(contents(fx, "PROVA").size(), 5u + 3);

  // The old file has to be closed before another can take its name.
  ASSERT_EQ(fx.kit.dbClose(fx.h), 0);
  ASSERT_EQ(fx.kit.dbCloseReplacing(scratch, "prova"), 0);
  EXPECT_EQ(scratch, 0);
  EXPECT_FALSE(std::filesystem::exists(fx.path("SCRATCH.TMP")));
  EXPECT_EQ(contents(fx, "PROVA"), (std::vector<std::string>{"CODICE", "NOME", "NATO", "PESO", "SOCIO", kVerdi, kRossi}));
  auto bytes = fx.bytes("PROVA.DBF");
  EXPECT_EQ(bytes.size(), fileLength(2));
  EXPECT_EQ(headerCount(bytes), 2u);
  EXPECT_EQ(bytes.back(), '\x1A');
}

// A file being made is written in many appends: its header's count goes to the disk once, when it
// takes its place or is closed; meanwhile another handle on it finds every record, none cut off.
TEST(KitReplace, AFileBeingMadeIsCountedOnceAtTheEnd) {
  OpenedFile fx;
  int scratch = 0;
  ASSERT_EQ(fx.kit.dbCreateScratchFor(scratch, fx.h), 0);
  std::vector<FileChange> changes;
  changesMade = &changes;
  // Blocks of two, one and one record, then a single write as record 5: both ways of appending
  // must hold the count back.
  for (const std::string& block : {kRossi + kBianchi, kVerdi, kRossi}) ASSERT_EQ(fx.kit.dbAppendRecords(scratch, block), 0);
  ASSERT_EQ(fx.kit.dbWriteRecord(scratch, 5, kBianchi), 0);
  ASSERT_EQ(fx.kit.dbClose(fx.h), 0);
  ASSERT_EQ(fx.kit.dbCloseReplacing(scratch, "PROVA"), 0);
  changesMade = nullptr;
  // Byte 1 is where the header's date starts, with the count behind it at 4, so a write at offset
  // 1 is taken as an update of the count. The list holds the changes of both files; fx.h has
  // written nothing since its open, so its close adds none.
  const auto countWrites = std::count_if(changes.begin(), changes.end(), [](const FileChange& c) { return c.offset == 1; });
  EXPECT_EQ(countWrites, 1);
  EXPECT_EQ(contents(fx, "PROVA"),
            (std::vector<std::string>{"CODICE", "NOME", "NATO", "PESO", "SOCIO", kRossi, kBianchi, kVerdi, kRossi, kBianchi}));
  EXPECT_EQ(headerCount(fx.bytes("PROVA.DBF")), 5u);

  int made = 0;
  ASSERT_EQ(fx.kit.dbOpen(made, "NUOVO", 3, 1), 0);
  ASSERT_EQ(fx.kit.dbDefineField(made, 1, "NOME", 'C', 4, 0), 0);
  ASSERT_EQ(fx.kit.dbCreate(made), 0);
  // A record is 1 + 4 = 5 bytes, so these 10 bytes are two records, ' UNO ' and ' DUE '.
  ASSERT_EQ(fx.kit.dbAppendRecords(made, " UNO  DUE "), 0);
  int other = 0;
  // The count on the disk is still behind at this moment. An open that trusted it would take both
  // records for leftovers and cut them off.
  ASSERT_EQ(fx.kit.dbOpen(other, "NUOVO", 3, 0), 0);
  std::string record;
  ASSERT_EQ(fx.kit.dbReadRecord(other, 2, record), 0);
  EXPECT_EQ(record, " DUE ");
  EXPECT_EQ(fx.bytes("NUOVO.DBF").size(), 32u + 32 + 1 + 2 * 5 + 1) << "nothing cut";
  ASSERT_EQ(fx.kit.dbClose(other), 0);
  ASSERT_EQ(fx.kit.dbClose(made), 0);
  EXPECT_EQ(headerCount(fx.bytes("NUOVO.DBF")), 2u);
}

TEST(KitReplace, TheDisksOwnScratchFileIsSeenByNoDosNameAndReplacesOnlyItsFile) {
  OpenedFile fx;
  fx.create("ALTRO.DBF", kFields, {});
  int scratch = 0;
  ASSERT_EQ(fx.kit.dbCreateScratchFor(scratch, fx.h), 0);
  ASSERT_EQ(fx.kit.dbWriteRecord(scratch, 1, kVerdi), 0);
  EXPECT_TRUE(std::filesystem::exists(fx.path(".PROVA.DBF.new~")));
  // The scratch file is in the folder but not in the disk's listing, so programs that look for
  // files do not meet it.
  EXPECT_EQ(fx.disk.list(), (std::vector<std::string>{"ALTRO.DBF", "PROVA.DBF"}));
  ASSERT_EQ(fx.kit.dbClose(fx.h), 0);
  // Refused for another name even though fx.h is closed. The scratch file is gone afterwards, and
  // ALTRO still has its five fields and no records.
  EXPECT_EQ(fx.kit.dbCloseReplacing(scratch, "ALTRO"), 102) << "only the file it was made for";
  EXPECT_FALSE(std::filesystem::exists(fx.path(".PROVA.DBF.new~")));
  EXPECT_EQ(contents(fx, "ALTRO").size(), 5u);
  ASSERT_EQ(fx.kit.dbOpen(fx.h, "PROVA", 3, 0), 0);
  ASSERT_EQ(fx.kit.dbCreateScratchFor(scratch, fx.h), 0);
  ASSERT_EQ(fx.kit.dbWriteRecord(scratch, 1, kVerdi), 0);
  ASSERT_EQ(fx.kit.dbClose(fx.h), 0);
  ASSERT_EQ(fx.kit.dbCloseReplacing(scratch, "PROVA"), 0);
  EXPECT_EQ(contents(fx, "PROVA"), (std::vector<std::string>{"CODICE", "NOME", "NATO", "PESO", "SOCIO", kVerdi}));
  EXPECT_FALSE(std::filesystem::exists(fx.path(".PROVA.DBF.new~")));
  // Dropped, it leaves nothing either.
  ASSERT_EQ(fx.kit.dbOpen(fx.h, "PROVA", 3, 0), 0);
  ASSERT_EQ(fx.kit.dbCreateScratchFor(scratch, fx.h), 0);
  EXPECT_EQ(fx.kit.dbDiscard(scratch), 0);
  EXPECT_FALSE(std::filesystem::exists(fx.path(".PROVA.DBF.new~")));
}

TEST(KitReplace, AFullDiskWhileCopyingLeavesTheOldFileAndNoScratch) {
  OpenedFile fx;
  auto before = fx.bytes("PROVA.DBF");
  int scratch = 0;
  ASSERT_EQ(fx.kit.dbCreateLike(scratch, fx.h, "SCRATCH.TMP"), 0);
  std::string record;
  int status = 0;
  {
    // 193 + 31 + 10 = 234 bytes: the scratch file takes the first record and its end mark, 225
    // bytes, and fails on the second, which would end at 255.
    pc::testing::FileSizeLimit limit(kHeaderLength + kRecordLength + 10);
    for (double r = 1; r <= 3 && status == 0; ++r) {
      fx.kit.dbReadRecord(fx.h, r, record);
      status = fx.kit.dbWriteRecord(scratch, r, record);
    }
  }
  EXPECT_NE(status, 0);
  // A failed copy is dropped by this call, which removes the scratch file and ends its handle. The
  // old file was only read, so it stays as it was.
  EXPECT_EQ(fx.kit.dbDiscard(scratch), 0);
  EXPECT_FALSE(std::filesystem::exists(fx.path("SCRATCH.TMP")));
  EXPECT_EQ(fx.bytes("PROVA.DBF"), before);
  EXPECT_EQ(fx.kit.dbCloseReplacing(scratch, "PROVA"), 104) << "the handle is gone";
}

TEST(KitReplace, AWriteProtectedDiskRefusesTheScratchFile) {
  OpenedFile fx;
  fx.disk.setWriteProtected(true);
  int scratch = 0;
  EXPECT_EQ(fx.kit.dbCreateLike(scratch, fx.h, "SCRATCH.TMP"), 19);
  EXPECT_EQ(scratch, 0);
  EXPECT_FALSE(std::filesystem::exists(fx.path("SCRATCH.TMP")));
}

TEST(KitErrorText, TextsOfTheCodes) {
  // The last row stands for a code the kit does not know, which still gets a text.
  const std::vector<std::pair<int, std::string>> texts = {{2, "File not found"},
                                                          {3, "Path not found"},
                                                          {4, "Too many open files"},
                                                          {5, "Access denied"},
                                                          {80, "File already exists"},
                                                          {102, "Error in file name"},
                                                          {104, "Invalid file handle"},
                                                          {110, "Error in field length"},
                                                          {113, "Erroneous record number or sector address"},
                                                          {114, "Erroneous record string length"},
                                                          {115, "File is not a valid DBF file"},
                                                          {117, "Erroneous value requested for mode"},
                                                          {999, "Unknown error"}};
  for (const auto& [code, text] : texts) EXPECT_EQ(dbErrorText(code), text) << code;
}

}  // namespace
