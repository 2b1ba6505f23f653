#pragma once
#include <string>

#include "pc/testing/headless_run.hpp"

namespace mamma::testing {

// Key scripts that bring the guide to a screen.
inline constexpr const char* kToTitle = "c Enter";
inline constexpr const char* kToTopicMenu = "c Enter 1 Enter s Enter";

// Key script items separated by blanks, where a lone character stands for itself ("c Enter").
std::string keyScript(const std::string& keys);

// Runs the guide headless on a colour machine with the key script given.
pc::testing::RunResult runGuide(const std::string& keys, pc::Adapter adapter = pc::Adapter::Colour);

// Where the cursor stood, and how, when the run stopped.
struct Cursor {
  int row = 0;  // 1-based
  int column = 0;
  bool visible = false;
  int firstScanLine = 0;
};
Cursor cursorWhenStopped(const std::string& keys);

// The whole screen must match tests/screens/<name>.txt (25 lines as a person reads them).
// QUINTARA_WRITE_SCREENS=1 rewrites the file and fails (pc::testing::expectScreen).
void expectScreen(const pc::testing::RunResult& result, const std::string& name);

}  // namespace mamma::testing
