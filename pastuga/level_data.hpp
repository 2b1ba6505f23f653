#pragma once
#include <array>
#include <cstddef>

namespace pastuga {

constexpr int kLevels = 5;
constexpr int kListSlots = 20;
constexpr float kEndMark = -1;

// One list of world x values in slots 1 to 20 (index slot - 1), closed by -1, zeros behind it.
using LevelList = std::array<float, kListSlots>;

// The fixed layouts of the five levels, at index level - 1.
struct LevelData {
  // Per level: list 0 the passages through the floor line at y 45, list 1 through y 90; each
  // value the left edge of a passage 50 wide.
  std::array<std::array<LevelList, 2>, kLevels> passageLists{};
  // Per level and floor 0-2: the left edges of walls 5 wide from the floor's ceiling to its line.
  std::array<std::array<LevelList, 3>, kLevels> wallLists{};

  const std::array<LevelList, 2>& passages(int level) const { return passageLists[static_cast<std::size_t>(level - 1)]; }
  const std::array<LevelList, 3>& walls(int level) const { return wallLists[static_cast<std::size_t>(level - 1)]; }
};

// Reads the built-in text lines of the levels.
LevelData readLevelData();

// Calls f(value) for each entry of a list before its end mark.
template <class F>
void forEachEntry(const LevelList& list, F&& f) {
  for (float v : list) {
    if (v == kEndMark) return;
    f(v);
  }
}

}  // namespace pastuga
