#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

// The league block: the whole league in 4500 bytes, kept and saved byte for byte. Every field is a
// single byte, so the structs below have no padding; the static_asserts pin each offset.
namespace torvino {

inline constexpr int maxTeams = 38;
inline constexpr int matchdayCount = 38;     // numbered 1 to 38
inline constexpr int slotsPerMatchday = 19;  // 38 teams, each playing once
inline constexpr int cellsPerMatchday = 38;  // cell k: home (even) or away (odd) side of slot k / 2
inline constexpr int teamNameLength = 18;

struct TeamRecord {
  char name[teamNameLength];  // padded on the right with blanks
  uint8_t nameEnd;            // zero: ends the name as a text
  uint8_t reserved[3];
  // Each counter byte is followed by a reserved zero byte.
  uint8_t homeWins, pad0;
  uint8_t homeDraws, pad1;
  uint8_t homeLosses, pad2;
  uint8_t awayWins, pad3;
  uint8_t awayDraws, pad4;
  uint8_t awayLosses, pad5;
  uint8_t goalsFor, pad6;      // wraps past 255
  uint8_t goalsAgainst, pad7;  // wraps past 255
  uint8_t points, pad8;
  int8_t englishAverage, pad9;

  // The name as the program shows it: the 18 bytes, cut at a zero if one is there.
  std::string_view nameText() const;
  // Stores a typed name: cut or blank-padded to 18 characters, then the zero.
  void setName(std::string_view text);
  // The 24 bytes from the name's end (offset 18) to the record's end set to zero.
  void clearCounters();
};

struct MatchRecord {
  uint8_t homeTeam;   // team number 1 to 38; 0 = empty
  uint8_t awayTeam;   // 0 = empty
  uint8_t homeGoals;  // goals + 1; 0 = result not entered
  uint8_t awayGoals;

  // All four bytes set: the match counts in the standings.
  bool played() const { return homeTeam != 0 && awayTeam != 0 && homeGoals != 0 && awayGoals != 0; }
  // The result sign shown and printed for the slot: ' ' while homeGoals is not entered, else the
  // stored bytes compared: '1' home ahead, '2' away ahead, 'X' level (so a home score without an
  // away score shows '1').
  char resultSign() const;
};

struct Matchday {
  std::array<MatchRecord, slotsPerMatchday> slots;

  // Team number in cell k (0 to 37), 0 when empty.
  uint8_t cellTeam(int cell) const;
  // The goal byte of cell k's side (stored goals + 1, 0 = not entered).
  uint8_t cellGoals(int cell) const;
  uint8_t& cellGoals(int cell);
};

struct LeagueArchive {
  uint8_t teamCount;  // 0 to 38; teams beyond it are spare slots
  uint8_t reserved[3];
  std::array<TeamRecord, maxTeams> teams;         // teams[t - 1] is team number t
  uint8_t standingsPage;                          // table page on screen, 18 teams a page
  uint8_t standingsUpTo;                          // non-zero: the table counts matchdays 1 to currentMatchday only
  uint8_t currentMatchday;                        // 1 to 38
  std::array<Matchday, matchdayCount> matchdays;  // matchdays[m - 1] is matchday m
  uint8_t reservedEnd[9];

  // teamCount bounded to the table's 38 slots (a damaged file may hold more).
  int teamsInUse() const;
  // Matchday m, 1 to 38.
  Matchday& matchday(int m) { return matchdays.at(static_cast<size_t>(m - 1)); }
  const Matchday& matchday(int m) const { return matchdays.at(static_cast<size_t>(m - 1)); }
  // The record of team number t (1 to 38), or nullptr for 0 or a number beyond the table.
  const TeamRecord* teamNumber(int t) const;
  TeamRecord* teamNumber(int t);
};

inline constexpr size_t leagueBlockSize = 4500;

static_assert(sizeof(TeamRecord) == 42);
static_assert(offsetof(TeamRecord, nameEnd) == 18);
static_assert(offsetof(TeamRecord, homeWins) == 22);
static_assert(offsetof(TeamRecord, homeDraws) == 24);
static_assert(offsetof(TeamRecord, homeLosses) == 26);
static_assert(offsetof(TeamRecord, awayWins) == 28);
static_assert(offsetof(TeamRecord, awayDraws) == 30);
static_assert(offsetof(TeamRecord, awayLosses) == 32);
static_assert(offsetof(TeamRecord, goalsFor) == 34);
static_assert(offsetof(TeamRecord, goalsAgainst) == 36);
static_assert(offsetof(TeamRecord, points) == 38);
static_assert(offsetof(TeamRecord, englishAverage) == 40);
static_assert(sizeof(MatchRecord) == 4);
static_assert(sizeof(Matchday) == 76);
static_assert(sizeof(LeagueArchive) == leagueBlockSize);
static_assert(offsetof(LeagueArchive, teams) == 4);
static_assert(offsetof(LeagueArchive, standingsPage) == 1600);
static_assert(offsetof(LeagueArchive, standingsUpTo) == 1601);
static_assert(offsetof(LeagueArchive, currentMatchday) == 1602);
static_assert(offsetof(LeagueArchive, matchdays) == 1603);
static_assert(offsetof(LeagueArchive, reservedEnd) == 4491);

// An all-zero block (what is left beyond the end of a short file).
LeagueArchive zeroLeague();
// A new, empty league: no teams, reserved bytes 1, 38 blank names, counters clear, table current,
// matchday 1.
LeagueArchive newLeague();

}  // namespace torvino
