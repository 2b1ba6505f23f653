#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

// A stand-in for the print service's lp, first on the PATH while the test runs: it records its
// arguments (one a line) and its input, says "lp: stampante spenta" on stderr and exits with the
// status it is given.
struct StandInLp : ::testing::Test {
  std::filesystem::path bin = pc::testing::freshDisk();
  std::filesystem::path record = pc::testing::freshDisk();
  std::string savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";

  void install(int status) {
    std::ofstream script(bin / "lp");
    script << "#!/bin/sh\n"
           << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << (record / "args").string() << "'\n"
           << "cat > '" << (record / "input").string() << "'\n"
           << "echo 'lp: stampante spenta' >&2\n"
           << "exit " << status << "\n";
    script.close();
    std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
  }
  // PATH without any lp.
  void withoutLp() { ::setenv("PATH", bin.string().c_str(), 1); }
  std::string recorded(const std::string& name) const { return pc::testing::fileBytes(record / name); }
  void SetUp() override { ::setenv("PATH", (bin.string() + ":/usr/bin:/bin").c_str(), 1); }
  void TearDown() override { ::setenv("PATH", savedPath.c_str(), 1); }
};
