/*
 * Compares a run's final screen with a stored text file row by row, or writes the file from the
 * run when the environment asks for it.
 */
#include "pc/testing/golden_screen.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pc::testing {
namespace {

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  // A newline at the very end adds no empty line, so a text with it and one without it give the
  // same list.
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

bool rewriting() {
  const char* write = std::getenv("QUINTARA_WRITE_SCREENS");
  return write && std::string(write) == "1";
}

}  // namespace

void expectScreen(const RunResult& result, const std::filesystem::path& file) {
  const std::string name = file.stem().string();
  if (rewriting()) {
    std::ofstream(file) << result.screen();
    ADD_FAILURE() << "wrote " << file.string() << ": look at it, then run again without QUINTARA_WRITE_SCREENS";
    return;
  }
  std::ifstream in(file);
  ASSERT_TRUE(in) << "missing screen " << file.string() << " (QUINTARA_WRITE_SCREENS=1 writes it)";
  std::stringstream expected;
  expected << in.rdbuf();
  const auto want = lines(expected.str());
  const auto got = lines(result.screen());
  // A differing row count ends the function here, because the loop below uses one index for both
  // lists.
  ASSERT_EQ(want.size(), got.size()) << name;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(want[i], got[i]) << name << ", row " << i + 1;
}

}  // namespace pc::testing
