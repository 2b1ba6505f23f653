#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "pc/testing/headless_run.hpp"

namespace menu_test {

using pc::testing::RunResult;

// Runs the menu headless on a machine of the given profile and disk (fresh when empty). The idle
// limit is long enough for the loading pause to run out after the last key.
RunResult runMenu(const std::string& keys, pc::Profile profile = {}, std::filesystem::path disk = {}, double idleLimit = 5);
// The same, also giving the machine seconds the menu ran.
RunResult runMenuTimed(const std::string& keys, double& seconds, pc::Profile profile = {}, double idleLimit = 5);

pc::Profile monoProfile();
std::filesystem::path diskWith(const std::string& name, const std::string& bytes);

// Every cell of the run has this attribute.
::testing::AssertionResult hasAttribute(const RunResult& r, int row, int column, int length, uint8_t attribute);

// Key scripts that reach an entry of the catalogue and choose it.
std::string chooseEntry(int entry);

}  // namespace menu_test
