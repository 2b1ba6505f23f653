#include "screen_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "mamma/mamma.hpp"
#include "pc/machine.hpp"
#include "pc/cp437.hpp"

namespace mamma::testing {

namespace {
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}
}  // namespace

std::string keyScript(const std::string& keys) {
  std::istringstream in(keys);
  std::string script;
  for (std::string token; in >> token;) {
    if (token.size() == 1) {
      const bool escape = token == "\"" || token == "\\";
      token = std::string("\"") + (escape ? "\\" : "") + token + "\"";
    }
    script += token + " ";
  }
  return script;
}

pc::testing::RunResult runGuide(const std::string& keys, pc::Adapter adapter) {
  pc::testing::RunOptions options;
  options.profile.adapter = adapter;
  options.keys = keyScript(keys);
  return pc::testing::runHeadless(&mamma::run, options);
}

Cursor cursorWhenStopped(const std::string& keys) {
  Cursor cursor;
  pc::testing::RunOptions options;
  options.keys = keyScript(keys);
  pc::testing::runHeadless(
      [&cursor](pc::Machine& m) {
        auto note = [&] {
          cursor = {m.video().cursorRow() + 1, m.video().cursorCol() + 1, m.video().cursorVisible(), m.video().cursorStart()};
        };
        try {
          const int status = mamma::run(m);
          note();
          return status;
        } catch (...) {
          note();
          throw;
        }
      },
      options);
  return cursor;
}

std::string cells(const pc::testing::RunResult& result, int row, int column, int count) {
  std::string bytes;
  for (int c = column; c < column + count; ++c) bytes += static_cast<char>(result.at(row, c).ch);
  return pc::cp437ToUtf8(bytes);
}

void expectScreen(const pc::testing::RunResult& result, const std::string& name) {
  const std::string path = std::string(MAMMA_SCREENS_DIR) + "/" + name + ".txt";
  const char* write = std::getenv("MAMMA_WRITE_SCREENS");
  if (write && std::string(write) == "1") {
    // A rewritten screen proves nothing: the run fails so that it is never taken for a pass.
    std::ofstream(path) << result.screen();
    ADD_FAILURE() << "rewrote " << path << " from the program's own screen; compare it with the texts, then run without MAMMA_WRITE_SCREENS";
    return;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "missing screen " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  const auto want = lines(expected.str());
  const auto got = lines(result.screen());
  ASSERT_EQ(want.size(), got.size()) << name;
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(want[i], got[i]) << name << ", row " << i + 1;
}

}  // namespace mamma::testing
