#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pc::testing {

// Why a test that needs a program of the system cannot run: none when `program` is on the PATH
// (or, given as a path, is there and executable).
std::optional<std::string> missingProgram(std::string_view program, std::string_view package);
// The same for a module of Debian's own Python (/usr/bin/python3).
std::optional<std::string> missingPythonModule(std::string_view module, std::string_view package);

}  // namespace pc::testing

// Skips the test, with the reason, when what it needs is missing.
#define QUINTARA_SKIP_IF_MISSING(missing)                                   \
  do {                                                                      \
    if (auto quintara_reason = (missing)) GTEST_SKIP() << *quintara_reason; \
  } while (false)
