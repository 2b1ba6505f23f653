/*
 * Turns a fixed table of text lines into the passage and wall lists that LevelData hands out by
 * level. One running index consumes the table from top to bottom, so the order of the lines and
 * the two loop nests in readLevelData must change together. A line without an end mark, or with
 * more values than slots, throws std::logic_error.
 */
#include "pastuga/level_data.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pastuga {

namespace {

// Level 1 to 5 passages (line y 45, then y 90), then level 1 to 5 walls (floor 0, 1, 2).
constexpr std::string_view kLines[] = {
    " 100,450,800,1100,-1",
    " 200,700,1100,-1",
    " 50,200,350,500,650,950,1150,-1",
    " 50,200,350,500,650,800,950,1150,-1",
    " 100,500,730,950,1150,-1",
    " 200,350,730,950,1150,-1",
    " 100,750,-1",
    " 100,450,750,1050,-1",
    " 200,500,700,1000,1100,-1",
    " 100,400,500,850,1000,1150,-1",
    " 700,-1",
    " 980,-1",
    " 450,-1",
    " 400,1050,-1",
    " 150,750,-1",
    " 400,1050,-1",
    " 650,850,-1",
    " 1050,-1",
    " 650,850,-1",
    "-1",
    " 980,-1",
    " 350,-1",
    " 350,800,-1",
    " 250,1080,-1",
    " 700,-1",
};

// One line into a list: values up to and including the end mark; the slots behind stay 0.
LevelList readList(std::string_view line) {
  LevelList list{};
  size_t slot = 0;
  size_t pos = 0;
  while (true) {
    size_t comma = line.find(',', pos);
    std::string value(line.substr(pos, comma == std::string_view::npos ? std::string_view::npos : comma - pos));
    // Tested before the store, so a line of 20 values whose last is the end mark still fits.
    if (slot == list.size()) throw std::logic_error("a level list is longer than its slots");
    list[slot++] = std::strtof(value.c_str(), nullptr);
    if (list[slot - 1] == kEndMark) return list;
    if (comma == std::string_view::npos) throw std::logic_error("a level list has no end mark");
    pos = comma + 1;
  }
}

}  // namespace

LevelData readLevelData() {
  LevelData data;
  size_t line = 0;
  for (auto& level : data.passageLists)
    for (auto& list : level) list = readList(kLines[line++]);
  for (auto& level : data.wallLists)
    for (auto& list : level) list = readList(kLines[line++]);
  return data;
}

}  // namespace pastuga
