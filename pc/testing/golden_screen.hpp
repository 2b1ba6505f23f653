#pragma once
#include <filesystem>

#include "pc/testing/headless_run.hpp"

namespace pc::testing {

// The whole screen of the run must match `file` (25 lines of UTF-8, as a person reads them).
// With QUINTARA_WRITE_SCREENS=1 in the environment the file is written from the run instead and
// the test fails, so that a rewritten screen is looked at before it counts.
void expectScreen(const RunResult& result, const std::filesystem::path& file);

}  // namespace pc::testing
