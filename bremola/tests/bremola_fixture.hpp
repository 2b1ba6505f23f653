#pragma once
#include <string>

#include "pc/testing/headless_run.hpp"

namespace bremola::testing {

// A fresh disk holding the pesoatom.dat that ships with the program.
std::filesystem::path diskWithElements();

// Runs the program headless on a colour machine with the key script given, on `disk` (by default
// a fresh disk with the shipped element table).
pc::testing::RunResult runBremola(const std::string& keys, const std::filesystem::path& disk = {});

}  // namespace bremola::testing
