/*
 * Translates short key lists into headless runs of the guide and hands back the screen or the
 * cursor. runGuide and cursorWhenStopped both pass their keys through keyScript; expectScreen
 * compares a finished run with a stored text file.
 */
#include "screen_fixture.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "mamma/mamma.hpp"
#include "pc/machine/machine.hpp"
#include "pc/testing/golden_screen.hpp"

namespace mamma::testing {

std::string keyScript(const std::string& keys) {
  std::istringstream in(keys);
  std::string script;
  for (std::string token; in >> token;) {
    if (token.size() == 1) {
      // Single characters go in quotes, and a quote or backslash gets a backslash before it as
      // well: c Enter becomes "c" Enter. Longer tokens pass unchanged as key names.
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
        // A run can end by an exception as well as by returning, so the cursor is noted on both
        // ways out, while the machine is still at hand. The rethrow leaves the handling of the
        // stop to runHeadless.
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

void expectScreen(const pc::testing::RunResult& result, const std::string& name) {
  pc::testing::expectScreen(result, std::filesystem::path(MAMMA_SCREENS_DIR) / (name + ".txt"));
}

}  // namespace mamma::testing
