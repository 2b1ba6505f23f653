/*
 * Fills chosen name fields of a new league, sorts them and checks the names in use and the blank
 * slots behind them. sortTeamNames also sets teamCount, which namesInUse relies on, so the sort
 * has to come before the names are read back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "torvino/league/team_sort.hpp"

namespace {

// Team entry's 38 fields, given by index; the rest stay blank.
torvino::LeagueArchive typedNames(const std::vector<std::pair<int, std::string>>& fields) {
  torvino::LeagueArchive league = torvino::newLeague();
  for (const auto& [field, name] : fields) league.teams[static_cast<size_t>(field)].setName(name);
  return league;
}

std::vector<std::string> namesInUse(const torvino::LeagueArchive& league) {
  std::vector<std::string> names;
  for (int i = 0; i < league.teamCount; ++i) {
    std::string n(league.teams[i].nameText());
    // Only trailing blanks go, so a leading blank survives the comparison. For a wholly blank name
    // npos + 1 wraps to 0 and the result is an empty string.
    names.push_back(n.substr(0, n.find_last_not_of(' ') + 1));
  }
  return names;
}

TEST(TeamSort, SortsWithoutRegardToCaseAndDropsBlankFields) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> fields;
    std::vector<std::string> sorted;
  };
  // "Al_" after "ALBERO" shows that case is folded upwards: the underscore lies above 'B' but
  // below 'b'. The accented byte 0x8A follows "Zeta" only if bytes compare as unsigned.
  const std::vector<Case> cases = {
      {"fields 0, 5 and 9", {{0, "Colle"}, {5, "Alba"}, {9, "Borgo"}}, {"Alba", "Borgo", "Colle"}},
      {"case folded", {{1, "borgo"}, {2, "ALBERO"}, {3, "alba"}, {4, "Al_"}}, {"alba", "ALBERO", "Al_", "borgo"}},
      {"a leading blank sorts first but is a name", {{37, "Alba"}, {36, "  Zeta"}}, {"  Zeta", "Alba"}},
      {"accented initial after the letters",
       {{0,
         "\x8a"
         "tna"},
        {1, "Zeta"}},
       {"Zeta",
        "\x8a"
        "tna"}},
      {"no names", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    torvino::LeagueArchive league = typedNames(c.fields);
    torvino::sortTeamNames(league);
    EXPECT_EQ(namesInUse(league), c.sorted);
    // The slots left behind hold blank names, ready for nothing.
    for (int i = league.teamCount; i < torvino::maxTeams; ++i) {
      EXPECT_EQ(league.teams[i].nameText(), std::string(18, ' '));
      EXPECT_EQ(league.teams[i].nameEnd, 0);
    }
  }
}

TEST(TeamSort, AFullTableKeepsAllThirtyEight) {
  std::vector<std::pair<int, std::string>> fields;
  fields.reserve(38);
  // The letters run down from 'z', so the fields start out far from sorted. After 26 names they
  // begin again, and "Team z0" and "Team z26" differ only in their digits.
  for (int i = 0; i < 38; ++i)
    fields.push_back({i, "Team " + std::string(1, static_cast<char>('z' - i % 26)) + std::to_string(i)});
  torvino::LeagueArchive league = typedNames(fields);
  torvino::sortTeamNames(league);
  ASSERT_EQ(league.teamCount, 38);
  // The names differ in one lower-case letter and digits only, so plain byte order is their order.
  std::vector<std::string> expected;
  expected.reserve(fields.size());
  for (const auto& field : fields) expected.push_back(field.second);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesInUse(league), expected);
  // Field 25 is the one place where the letter reaches 'a', since a second round would need field
  // 51.
  EXPECT_EQ(expected.front(), "Team a25");
}

}  // namespace
