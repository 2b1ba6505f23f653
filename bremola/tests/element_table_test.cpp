/*
 * Checks the element table parser on the shipped data file and on texts built in memory. The built
 * texts hold 103 simple records, one of which a test can swap for a line of its own, so a
 * difference in the result comes from that line. Accepted texts are checked for their values and
 * for the records that follow the changed one, while damaged ones must give no table.
 */
#include "bremola/element_table.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "bremola_fixture.hpp"
#include "pc/testing/file_bytes.hpp"

namespace bremola::testing {
namespace {

std::string shippedBytes() { return pc::testing::fileBytes(std::filesystem::path(BREMOLA_DATA_DIR) / "pesoatom.dat"); }

// 103 plain records "n,Sn,name n,n.5" with one line of the test's own in place of record `at`.
std::string fileWith(int at = 0, const std::string& line = "") {
  std::string out;
  for (int n = 1; n <= 103; ++n) {
    // Records count from 1, so the default 0 replaces none and leaves the file plain.
    if (n == at) {
      out += line + "\r\n";
      continue;
    }
    out += std::to_string(n) + ",S" + std::to_string(n) + ",name " + std::to_string(n) + "," + std::to_string(n) + ".5\r\n";
  }
  return out;
}

TEST(ElementTable, ShippedFileHoldsTheElementsUpToLawrencium) {
  auto table = parseElementTable(shippedBytes());
  ASSERT_TRUE(table);
  ASSERT_EQ(table->elements.size(), 103u);
  std::set<std::string> symbols;
  for (size_t i = 0; i < table->elements.size(); ++i) {
    const Element& e = table->elements[i];
    EXPECT_EQ(e.number, static_cast<int>(i + 1));
    ASSERT_FALSE(e.symbol.empty());
    // One capital, then small letters only: the formula reader relies on case to tell where a
    // symbol ends.
    EXPECT_TRUE(e.symbol[0] >= 'A' && e.symbol[0] <= 'Z') << e.symbol;
    for (size_t k = 1; k < e.symbol.size(); ++k) EXPECT_TRUE(e.symbol[k] >= 'a' && e.symbol[k] <= 'z') << e.symbol;
    EXPECT_GT(e.weight, 0) << e.symbol;
    symbols.insert(e.symbol);
  }
  // As many different symbols as records, so none is repeated. A formula takes the first match,
  // and a second entry would never count.
  EXPECT_EQ(symbols.size(), 103u);
  struct Known {
    const char* symbol;
    const char* name;
    float weight;
  };
  for (const Known& k : {Known{"H", "Idrogeno", 1.008f}, Known{"C", "Carbonio", 12.011f}, Known{"N", "Azoto", 14.007f},
                         Known{"O", "Ossigeno", 15.999f}, Known{"Na", "Sodio", 22.990f}, Known{"Al", "Alluminio", 26.982f},
                         Known{"S", "Zolfo", 32.06f}, Known{"Cl", "Cloro", 35.45f}, Known{"Ca", "Calcio", 40.078f},
                         Known{"Lr", "Laurenzio", 266}}) {
    const Element* e = table->find(k.symbol);
    // Stops the test here, since the next lines read through the pointer.
    ASSERT_NE(e, nullptr) << k.symbol;
    EXPECT_EQ(e->name, k.name);
    EXPECT_FLOAT_EQ(e->weight, k.weight);
  }
}

TEST(ElementTable, FieldsAreReadAsTheSequentialFileLaysThemOut) {
  struct Case {
    const char* what;
    std::string line;  // in place of record 2
    const char* symbol;
    const char* name;
    float weight;
  };
  const Case cases[] = {
      {"quoted texts may hold commas", "2,\"He\",\"Elio, gas nobile\",4.0026", "He", "Elio, gas nobile", 4.0026f},
      {"leading blanks are skipped", "   2,   He,   Elio,   4.0026", "He", "Elio", 4.0026f},
      {"trailing blanks of a bare text go", "2,He  ,Elio   ,4.0026", "He", "Elio", 4.0026f},
      {"text after a closing quote is dropped", "2,\"He\" x,\"Elio\",4.0026", "He", "Elio", 4.0026f},
      {"a number ends at a blank", "2,He,Elio,4.0026 ", "He", "Elio", 4.0026f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto table = parseElementTable(fileWith(2, c.line));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->elements.size(), 103u);
    // Record 2 of the file is at index 1, and the untouched record 3 follows at index 2.
    EXPECT_EQ(table->elements[1].symbol, c.symbol);
    EXPECT_EQ(table->elements[1].name, c.name);
    EXPECT_FLOAT_EQ(table->elements[1].weight, c.weight);
    EXPECT_EQ(table->elements[2].symbol, "S3");  // the fields after it are in step
    EXPECT_FLOAT_EQ(table->elements[102].weight, 103.5f);
  }
}

TEST(ElementTable, FieldsMaySpanLinesAndAnythingAfterTheLastIsIgnored) {
  std::string oneField;
  for (int n = 1; n <= 103; ++n) oneField += std::to_string(n) + "\nX" + std::to_string(n) + "\nn\n" + std::to_string(n) + "\n";
  auto table = parseElementTable(oneField + "104,Zz,extra,1\nrubbish \"unclosed");
  ASSERT_TRUE(table);
  EXPECT_EQ(table->elements.size(), 103u);
  EXPECT_EQ(table->elements[102].symbol, "X103");
  EXPECT_EQ(table->find("Zz"), nullptr);
}

TEST(ElementTable, ShortOrDamagedFilesAreRefused) {
  std::string short411 = fileWith();
  // The plain file ends in ",103.5" and a line end. Erasing from there drops the last weight and
  // leaves 411 of the 412 fields.
  short411.erase(short411.rfind(",103.5"));
  std::string cutByEndOfFile = fileWith();
  // The DOS end-of-file byte goes in ahead of record 50, so only 49 records count although the
  // other bytes are still there.
  cutByEndOfFile.insert(cutByEndOfFile.find("50,S50"), "\x1A");
  // The last two have every separator in place but no number as the weight of record 7: one holds
  // a word, the other nothing.
  const std::string cases[] = {
      "", short411, cutByEndOfFile, fileWith(7, "7,N,Azoto,quattordici"), fileWith(7, "7,N,Azoto,"),
  };
  for (const auto& bytes : cases) EXPECT_FALSE(parseElementTable(bytes)) << bytes.substr(0, 60);
}

}  // namespace
}  // namespace bremola::testing
