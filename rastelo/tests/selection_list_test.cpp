#include <gtest/gtest.h>

#include "pc/testing/outside_tool.hpp"
#include "rastelo/search.hpp"
#include "rastelo/shipped_archives.hpp"
#include "rastelo_fixture.hpp"

namespace {

using namespace rastelo;
using namespace rastelo::testing;

TEST(Search, PrefixAndExactMatch) {
  struct Case {
    const char* value;
    const char* key;
    bool exact;
    bool matches;
  };
  for (const Case& c : std::vector<Case>{
           {"ROSSI               ", "ROSS", false, true},
           {"ROSSINI             ", "ROSS", false, true},
           {"DE ROSSI            ", "ROSS", false, false},
           {"  ROSSI             ", "ROSSI", false, false},  // leading blanks are part of the value
           {"ROSSI               ", "", false, true},        // an empty key matches everything
           {"ROSSI               ", "ROSSI ", false, false},
           {"ROSSI", "ROSSIX", false, false},  // a key longer than the field
           {"12-05-75", "12-05-75", false, true},
           {" 12  ", " 12  ", true, true},
           {" 12  ", " 1   ", true, false},
           {" 12  ", " 1", true, false},
           {" 12  ", " 1", false, false},  // the prefix is trimmed, so codes need the exact match
       })
    EXPECT_EQ(fieldMatches(c.value, c.key, c.exact), c.matches) << c.value << "/" << c.key << "/" << c.exact;
}

// An athlete whose society starts "SOC" brings the list of the societies that do; the societies
// are SOC 01 to SOC `count` with one that does not match after the fourth.
pc::testing::RunResult listAfter(int count, const std::string& keys) {
  auto disk = shippedDisk();
  std::vector<std::vector<std::string>> societies;
  for (int i = 1; i <= count; ++i) {
    char name[16];
    std::snprintf(name, sizeof name, "SOC %02d", i);
    societies.push_back({codeText(i, 5), name, "NUOTO"});
    if (i == 4) societies.push_back({codeText(99, 5), "ALTRA", "VELA"});
  }
  addRecords(disk, ArchiveId::Societies, societies);
  std::string form = kToMainMenu + "Down Enter ";
  for (const char* field :
       {"soc", "neri", "ugo", "01/01/80", "roma", "via po", "06", "70", "1.7", "C1", "S", "roma", "10", "01/01/20", "-"})
    form += std::string("\"") + field + "\" Enter ";
  return runRastelo(disk, form + "F2 " + keys);
}

// Typing a date's last place beeps: twice on the way to the list.
constexpr size_t kTypingBeeps = 2;

std::string repeat(const std::string& key, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += key + " ";
  return s;
}

// The society names in the list's rows 14-21 and the row shown selected (0 when none).
std::vector<std::string> names(const pc::testing::RunResult& r) {
  std::vector<std::string> out;
  for (int row = 14; row <= 21; ++row) out.push_back(r.text(row, 2, 6));
  return out;
}
int selectedRow(const pc::testing::RunResult& r) {
  for (int row = 14; row <= 21; ++row)
    if (r.at(row, 2).attr == 0x71) return row;
  return 0;
}

TEST(SelectionList, ScrollsOnPastTheEighthAndBackPastTheFirst) {
  const std::vector<std::string> first = {"SOC 01", "SOC 02", "SOC 03", "SOC 04", "SOC 05", "SOC 06", "SOC 07", "SOC 08"};
  auto r = listAfter(10, "");
  EXPECT_EQ(names(r), first);
  EXPECT_EQ(selectedRow(r), 14);

  r = listAfter(10, repeat("Down", 7));
  EXPECT_EQ(names(r), first);
  EXPECT_EQ(selectedRow(r), 21);
  EXPECT_EQ(r.sounds.size(), kTypingBeeps);

  r = listAfter(10, repeat("Down", 9));
  EXPECT_EQ(names(r), (std::vector<std::string>{"SOC 03", "SOC 04", "SOC 05", "SOC 06", "SOC 07", "SOC 08", "SOC 09", "SOC 10"}));
  EXPECT_EQ(selectedRow(r), 21);
  EXPECT_EQ(r.text(21, 2, 41), "SOC 10               NUOTO               ");
  EXPECT_EQ(r.sounds.size(), kTypingBeeps);

  r = listAfter(10, repeat("Down", 10));
  EXPECT_EQ(r.sounds.size(), kTypingBeeps + 1) << "no match after the last";
  EXPECT_EQ(r.text(21, 2, 6), "SOC 10");

  // Back up: seven moves to the top line, then two lines scroll back in, then a beep.
  r = listAfter(10, repeat("Down", 9) + repeat("Up", 8));
  EXPECT_EQ(names(r), (std::vector<std::string>{"SOC 02", "SOC 03", "SOC 04", "SOC 05", "SOC 06", "SOC 07", "SOC 08", "SOC 09"}));
  EXPECT_EQ(selectedRow(r), 14);
  r = listAfter(10, repeat("Down", 9) + repeat("Up", 10));
  EXPECT_EQ(names(r), first);
  EXPECT_EQ(selectedRow(r), 14);
  EXPECT_EQ(r.sounds.size(), kTypingBeeps + 1);

  // The choice after scrolling is the record shown selected.
  auto chosen = listAfter(10, repeat("Down", 9) + "Enter wait:3 F10 F10");
  auto athletes = chosen.file("ATLETI.SPR");
  ASSERT_EQ(athletes.size(), 32u * 17 + 1 + 242 + 1);
  EXPECT_EQ(athletes.substr(32 * 17 + 1 + 1, 25), " 10  SOC 10              ");
}

TEST(SelectionList, DownOnTheLastMatchBeepsAndStays) {
  // Eight matches fill the list; three leave its lower lines empty.
  for (int count : {8, 3}) {
    SCOPED_TRACE(count);
    auto r = listAfter(count, repeat("Down", count));
    EXPECT_EQ(selectedRow(r), 13 + count);
    EXPECT_EQ(r.text(13 + count, 2, 6), "SOC 0" + std::to_string(count));
    EXPECT_EQ(r.sounds.size(), kTypingBeeps + 1);
  }
  auto chosen = listAfter(3, repeat("Down", 3) + "Enter wait:3 F10 F10");
  auto athletes = chosen.file("ATLETI.SPR");
  ASSERT_EQ(athletes.size(), 32u * 17 + 1 + 242 + 1);
  EXPECT_EQ(athletes.substr(32 * 17 + 1 + 1, 25), " 3   SOC 03              ") << "the last match chosen";
  auto up = listAfter(8, "Up");
  EXPECT_EQ(up.sounds.size(), kTypingBeeps + 1) << "nothing above the first";
}

TEST(SelectionList, OtherKeys) {
  // Ordinary keys beep, other extended keys do nothing.
  auto r = listAfter(3, "\"x\" Left F5 Down");
  EXPECT_EQ(r.sounds.size(), kTypingBeeps + 1);
  EXPECT_EQ(selectedRow(r), 15);
}

}  // namespace
