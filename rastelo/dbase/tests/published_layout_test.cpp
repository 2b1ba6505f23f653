/*
 * Compares the kit with a dBASE file assembled byte by byte by a test helper, in both directions:
 * the kit must read that file, and must write an identical one from the same fields and records. A
 * last test feeds it two variations of the layout and appends to each.
 */
#include <gtest/gtest.h>

#include "kit_fixture.hpp"

namespace {

using namespace rastelo::dbase;
using namespace rastelo::dbase::testing;

const std::vector<FieldDefinition> kFields = {
    {"CODICE", 'N', 5, 0}, {"SOCIETA", 'C', 20, 0}, {"DATA_NASC", 'D', 8, 0}, {"PESO_KG", 'N', 6, 2}, {"SOCIO", 'L', 1, 0}};
const std::vector<std::string> kRecords = {
    std::string(" ") + " 1   " + "POLISPORTIVA ARNO   " + "19750512" + "72.5  " + "T",
    std::string("*") + " 2   " + "CANOTTIERI         \x85" + "        " + "      " + "F",
    std::string(" ") + "99999" + "                    " + "19001231" + "0.01  " + " ",
};

TEST(PublishedLayout, KitReadsAFileBuiltByteByByte) {
  KitFixture fx;
  fx.write("ALTRO.DBF", handBuiltDbf(kFields, kRecords, {1989, 11, 4}, 0x83));
  int h = 0;
  ASSERT_EQ(fx.kit.dbOpen(h, "altro", 3, 0), 0);
  FileInfo info;
  ASSERT_EQ(fx.kit.dbInfo(h, info), 0);
  EXPECT_TRUE(info.hasMemo);
  EXPECT_EQ(info.recordCount, 3);
  EXPECT_EQ(info.fieldCount, 5);
  // One flag byte plus field widths 5 + 20 + 8 + 6 + 1.
  EXPECT_EQ(info.recordLength, 41);
  EXPECT_EQ(info.lastUpdate, (Date{1989, 11, 4}));
  for (size_t i = 0; i < kFields.size(); ++i) {
    FieldInfo f;
    ASSERT_EQ(fx.kit.dbFieldInfo(h, static_cast<int>(i + 1), f), 0);
    EXPECT_EQ(f.name, kFields[i].name);
    EXPECT_EQ(f.type, kFields[i].type);
    EXPECT_EQ(f.width, kFields[i].width);
    EXPECT_EQ(f.decimals, kFields[i].decimals);
  }
  std::string record, value;
  for (size_t r = 0; r < kRecords.size(); ++r) {
    ASSERT_EQ(fx.kit.dbReadRecord(h, static_cast<double>(r + 1), record), 0);
    EXPECT_EQ(record, kRecords[r]);
  }
  // The loop left record 3 in the buffer, and dbGetField below takes its field from the buffer, so
  // record 2 is read again.
  ASSERT_EQ(fx.kit.dbReadRecord(h, 2, record), 0);
  EXPECT_EQ(record[0], '*');
  ASSERT_EQ(fx.kit.dbGetField(h, 2, "", value, record), 0);
  EXPECT_EQ(value, "CANOTTIERI         \x85");
}

TEST(PublishedLayout, KitWritesTheSameBytes) {
  KitFixture fx;
  fx.create("MIO.DBF", kFields, kRecords);
  // The header holds the date of the last update, so the hand-built file must carry the fixture's
  // day for the bytes to match.
  EXPECT_EQ(fx.bytes("MIO.DBF"), handBuiltDbf(kFields, kRecords, kToday));
}

TEST(PublishedLayout, ToleratedVariantsOfOtherWriters) {
  KitFixture fx;
  auto file = handBuiltDbf(kFields, kRecords, {1989, 1, 1});
  auto noEndByte = file.substr(0, file.size() - 1);
  // A padded header (one byte after the terminator), as some writers make it.
  auto padded = file;
  // The header is 32 bytes, five descriptors of 32 and a terminator, 193 in all, so offset 193 is
  // where the first record began.
  padded.insert(32 * 5 + 33, 1, '\0');
  // Low byte of the header length, now 194; it still fits in one byte, so the high byte needs no
  // change.
  padded[8] = static_cast<char>(32 * 5 + 34);
  for (const auto& variant : {noEndByte, padded}) {
    fx.write("VARIANTE.DBF", variant);
    int h = 0;
    ASSERT_EQ(fx.kit.dbOpen(h, "VARIANTE", 3, 0), 0);
    std::string record;
    ASSERT_EQ(fx.kit.dbReadRecord(h, 3, record), 0);
    EXPECT_EQ(record, kRecords[2]);
    // Record 4 is one past the last, so this write appends.
    ASSERT_EQ(fx.kit.dbWriteRecord(h, 4, kRecords[0]), 0);
    ASSERT_EQ(fx.kit.dbClose(h), 0);
    auto bytes = fx.bytes("VARIANTE.DBF");
    // The old end byte, if there was one, is overwritten by the new 41-byte record, and one end
    // byte follows it.
    EXPECT_EQ(bytes.size(), variant.size() - (variant.back() == '\x1A' ? 1 : 0) + 41 + 1);
    EXPECT_EQ(bytes.back(), '\x1A');
    EXPECT_EQ(headerCount(bytes), 4u);
  }
}

}  // namespace
