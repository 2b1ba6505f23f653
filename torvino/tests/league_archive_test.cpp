/*
 * Checks the archive format byte by byte, then saving, loading, file naming and the sign of a
 * result. parseFile reads encoded bytes at offsets written out by hand, because encoding and
 * decoding with the same wrong layout would still agree with each other. sampleLeague gives the
 * layout, reload, short-file and failed-save tests a league with values at both ends of the match
 * area.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "pc/machine/grid.hpp"
#include "pc/testing/headless_run.hpp"
#include "torvino/league/archive_file.hpp"

namespace {

using torvino::LeagueArchive;

// Reads the file with a parser of its own, from the byte table of the format: colour word
// little-endian, then the block with teamCount at 0, teams of 42 bytes from 4, standingsPage 1600,
// standingsUpTo 1601, currentMatchday 1602, matchdays of 76 bytes from 1603.
struct ParsedTeam {
  std::string name;
  // Held as int, so a mismatch prints as a number and not as a character.
  int homeWins, homeDraws, homeLosses, awayWins, awayDraws, awayLosses, goalsFor, goalsAgainst, points, englishAverage;
};
struct ParsedFile {
  int colourWord;
  int teamCount;
  int reserved[3];
  std::vector<ParsedTeam> teams;
  int standingsPage, standingsUpTo, currentMatchday;
  // Row 0 stays unused so that matchdays are indexed by their own numbers.
  int match[39][19][4];  // [matchday 1..38][slot][home, away, homeGoals, awayGoals]
};

ParsedFile parseFile(const std::string& f) {
  // The cast keeps bytes above 127 from turning negative, and at() throws on a file that is too
  // short instead of reading past it.
  auto u = [&](size_t i) { return static_cast<int>(static_cast<unsigned char>(f.at(i))); };
  ParsedFile p{};
  p.colourWord = u(0) + 256 * u(1);
  const size_t b = 2;
  p.teamCount = u(b + 0);
  for (int i = 0; i < 3; ++i) p.reserved[i] = u(b + 1 + i);
  for (size_t t = 0; t < 38; ++t) {
    size_t r = b + 4 + 42 * t;
    ParsedTeam team{};
    team.name = f.substr(r, 18);
    // The counters are on even offsets from 22 to 40 of the record, and one byte is read for each.
    team.homeWins = u(r + 22);
    team.homeDraws = u(r + 24);
    team.homeLosses = u(r + 26);
    team.awayWins = u(r + 28);
    team.awayDraws = u(r + 30);
    team.awayLosses = u(r + 32);
    team.goalsFor = u(r + 34);
    team.goalsAgainst = u(r + 36);
    team.points = u(r + 38);
    const int average = u(r + 40);  // a signed byte
    // Byte 253 reads as 253 - 256 = -3.
    team.englishAverage = average < 128 ? average : average - 256;
    p.teams.push_back(team);
  }
  p.standingsPage = u(b + 1600);
  p.standingsUpTo = u(b + 1601);
  p.currentMatchday = u(b + 1602);
  // A matchday is 19 slots of 4 bytes, which gives the row width of 76.
  for (int m = 1; m <= 38; ++m)
    for (int s = 0; s < 19; ++s)
      for (int k = 0; k < 4; ++k) p.match[m][s][k] = u(b + 1603 + pc::gridIndex(m - 1, 4 * s + k, 76));
  return p;
}

std::string readWhole(const std::filesystem::path& p) {
  // Binary mode keeps the bytes as they are on platforms that translate line ends.
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(LeagueArchive, NewLeagueIsValidAndEmpty) {
  LeagueArchive league = torvino::newLeague();
  std::string file = torvino::encodeArchive(torvino::colourWordColour, league);
  // Stops the test on a wrong size, since the parser and the substr calls below count on the full
  // length.
  ASSERT_EQ(file.size(), 4502u);
  ParsedFile p = parseFile(file);
  EXPECT_EQ(p.colourWord, 1);
  EXPECT_EQ(p.teamCount, 0);
  EXPECT_EQ(p.reserved[0], 1);
  EXPECT_EQ(p.reserved[1], 1);
  EXPECT_EQ(p.reserved[2], 1);
  EXPECT_EQ(p.standingsPage, 0);
  EXPECT_EQ(p.standingsUpTo, 0);
  EXPECT_EQ(p.currentMatchday, 1);
  for (int t = 0; t < 38; ++t) {
    // Two bytes of colour word and four of block come before the first record.
    size_t r = 2 + 4 + 42 * t;
    EXPECT_EQ(file.substr(r, 18), std::string(18, ' '));
    // 18 bytes of name and these 24 make up the whole 42-byte record.
    EXPECT_EQ(file.substr(r + 18, 24), std::string(24, '\0'));
  }
  // Matchdays and the reserved tail are zero.
  EXPECT_EQ(file.substr(2 + 1603), std::string(4500 - 1603, '\0'));
}

// A small league written through the model and read back with the independent parser.
LeagueArchive sampleLeague() {
  LeagueArchive league = torvino::newLeague();
  league.teamCount = 3;
  league.teams[0].setName("Alba");
  league.teams[1].setName("Borgo");
  // Longer than the 18-byte field; "A name longer than" is what fits.
  league.teams[2].setName("A name longer than eighteen");
  league.teams[1].homeWins = 4;
  league.teams[1].awayLosses = 6;
  // Above 127, so reading the goals as a signed byte would show.
  league.teams[1].goalsFor = 250;
  league.teams[1].goalsAgainst = 7;
  league.teams[1].points = 9;
  // Negative, so reading the average as an unsigned byte would show.
  league.teams[1].englishAverage = -3;
  league.teams[2].homeDraws = 1;
  league.teams[2].homeLosses = 2;
  league.teams[2].awayWins = 3;
  league.teams[2].awayDraws = 5;
  league.standingsPage = 1;
  league.standingsUpTo = 1;
  league.currentMatchday = 7;
  league.matchday(1).slots[0] = {1, 2, 3, 1};
  // The last slot of the last matchday, whose final byte is at 4490, right before the reserved
  // tail.
  league.matchday(38).slots[18] = {3, 1, 0, 0};
  league.matchday(7).cellGoals(3) = 5;
  return league;
}

// Each team's counters hold different values where they are set, so two swapped fields would be
// caught.
TEST(LeagueArchive, FieldsLandAtTheirFileOffsets) {
  ParsedFile p = parseFile(torvino::encodeArchive(torvino::colourWordMonochrome, sampleLeague()));
  EXPECT_EQ(p.colourWord, 2);
  EXPECT_EQ(p.teamCount, 3);
  EXPECT_EQ(p.teams[0].name, "Alba              ");
  EXPECT_EQ(p.teams[2].name, "A name longer than");
  EXPECT_EQ(p.teams[1].homeWins, 4);
  EXPECT_EQ(p.teams[1].awayLosses, 6);
  EXPECT_EQ(p.teams[1].goalsFor, 250);
  EXPECT_EQ(p.teams[1].goalsAgainst, 7);
  EXPECT_EQ(p.teams[1].points, 9);
  EXPECT_EQ(p.teams[1].englishAverage, -3);
  EXPECT_EQ(p.teams[2].homeDraws, 1);
  EXPECT_EQ(p.teams[2].homeLosses, 2);
  EXPECT_EQ(p.teams[2].awayWins, 3);
  EXPECT_EQ(p.teams[2].awayDraws, 5);
  EXPECT_EQ(p.standingsPage, 1);
  EXPECT_EQ(p.standingsUpTo, 1);
  EXPECT_EQ(p.currentMatchday, 7);
  EXPECT_EQ(p.match[1][0][0], 1);
  EXPECT_EQ(p.match[1][0][1], 2);
  EXPECT_EQ(p.match[1][0][2], 3);
  EXPECT_EQ(p.match[1][0][3], 1);
  EXPECT_EQ(p.match[38][18][0], 3);
  EXPECT_EQ(p.match[38][18][1], 1);
  EXPECT_EQ(p.match[7][1][3], 5);  // cell 3 is the away side of slot 1
}

// The second colour is saved over the file of the first, so the loop also tries the replacing of
// an existing archive.
TEST(LeagueArchive, SavedFileReopensToTheSameBytes) {
  pc::Disk disk(pc::testing::freshDisk());
  LeagueArchive league = sampleLeague();
  for (uint16_t colour : {torvino::colourWordColour, torvino::colourWordMonochrome}) {
    ASSERT_EQ(torvino::saveArchive(disk, "serie", colour, league), pc::DosError::None);
    std::string onDisk = readWhole(disk.root() / "serie");
    ASSERT_EQ(onDisk.size(), 4502u);
    EXPECT_EQ(onDisk, torvino::encodeArchive(colour, league));

    // Saved in lower case and opened in upper case: the disk must match names without regard to
    // case.
    torvino::LoadResult loaded = torvino::loadArchive(disk, "SERIE");
    ASSERT_EQ(loaded.error, pc::DosError::None);
    EXPECT_EQ(loaded.contents.colourWord, colour);
    // Compares the block as raw memory, reserved bytes included, and not just the fields that have
    // names.
    EXPECT_EQ(std::memcmp(&loaded.contents.league, &league, sizeof league), 0);
    EXPECT_EQ(torvino::encodeArchive(loaded.contents.colourWord, loaded.contents.league), onDisk);
  }
  // Saving again replaces the file whole and leaves nothing else behind.
  EXPECT_EQ(disk.list(), std::vector<std::string>{"serie"});
}

TEST(LeagueArchive, ShortAndLongFilesLoadTheBytesTheyHave) {
  const std::string full = torvino::encodeArchive(torvino::colourWordMonochrome, sampleLeague());
  // The cuts fall before the colour word, inside it, right after it, after one byte of the block,
  // among the matches and one byte short of the end.
  for (size_t size : {size_t{0}, size_t{1}, size_t{2}, size_t{3}, size_t{1700}, size_t{4501}}) {
    SCOPED_TRACE(size);
    torvino::ArchiveContents c = torvino::decodeArchive(std::string_view(full).substr(0, size));
    // Whatever is missing must read as zero, so encoding again gives the bytes that were there
    // followed by zeros up to 4502.
    std::string expected = full.substr(0, size) + std::string(4502 - size, '\0');
    EXPECT_EQ(torvino::encodeArchive(c.colourWord, c.league), expected);
  }
  // One byte holds only the low half of the colour word.
  EXPECT_EQ(torvino::decodeArchive(std::string(1, '\x01')).colourWord, 1);

  pc::Disk disk(pc::testing::freshDisk());
  // Bytes past 4502 must be ignored without an error.
  ASSERT_EQ(disk.writeFile("lungo", full + std::string(3000, '\x55')), pc::DosError::None);
  torvino::LoadResult loaded = torvino::loadArchive(disk, "lungo");
  ASSERT_EQ(loaded.error, pc::DosError::None);
  EXPECT_EQ(torvino::encodeArchive(loaded.contents.colourWord, loaded.contents.league), full);

  // 100 bytes end inside the third team's record, so teamCount is there and currentMatchday, much
  // further on, isn't.
  ASSERT_EQ(disk.writeFile("corto", full.substr(0, 100)), pc::DosError::None);
  loaded = torvino::loadArchive(disk, "corto");
  ASSERT_EQ(loaded.error, pc::DosError::None);
  EXPECT_EQ(loaded.contents.league.currentMatchday, 0);
  EXPECT_EQ(loaded.contents.league.teamCount, 3);
}

TEST(LeagueArchive, MissingFileAndFailedSaveAreReported) {
  pc::Disk disk(pc::testing::freshDisk());
  EXPECT_EQ(torvino::loadArchive(disk, "nessuno").error, pc::DosError::FileNotFound);

  LeagueArchive league = sampleLeague();
  ASSERT_EQ(torvino::saveArchive(disk, "serie", 1, league), pc::DosError::None);
  disk.setWriteProtected(true);
  // Changed before the refused save, so any part of it that reached the disk would show as 9.
  league.teamCount = 9;
  EXPECT_NE(torvino::saveArchive(disk, "serie", 1, league), pc::DosError::None);
  // The old archive is untouched.
  EXPECT_EQ(torvino::loadArchive(disk, "serie").contents.league.teamCount, 3);
}

TEST(LeagueArchive, FileNameIsTheTypedTextUpToItsFirstBlank) {
  struct Case {
    std::string typed, name;
  };
  for (const Case& c :
       std::vector<Case>{{"serie", "serie"}, {"serie a" + std::string(57, ' '), "serie"}, {"  abc", " "}, {"x", "x"}, {"", ""}}) {
    EXPECT_EQ(torvino::archiveFileName(c.typed), c.name) << '"' << c.typed << '"';
  }
}

}  // namespace

namespace {

// With the home byte at 0 there is no sign, even against an away byte of 4. Otherwise the two
// bytes are compared as they are stored, since equal offsets on both sides don't change which is
// larger.
TEST(MatchRecord, ResultSignComparesTheStoredBytes) {
  struct Case {
    uint8_t homeGoals, awayGoals;
    char sign;
  };
  for (const Case& c : std::vector<Case>{
           {0, 0, ' '}, {0, 4, ' '}, {3, 1, '1'}, {1, 3, '2'}, {2, 2, 'X'}, {3, 0, '1'}}) {  // a home score entered alone
    torvino::MatchRecord match{1, 2, c.homeGoals, c.awayGoals};
    EXPECT_EQ(match.resultSign(), c.sign) << int(c.homeGoals) << "-" << int(c.awayGoals);
  }
}

}  // namespace
