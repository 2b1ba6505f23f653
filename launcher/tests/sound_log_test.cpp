/*
 * Plays a short tune through the launcher with --sound-log and compares the whole log, whose lines
 * hold start, frequency and length.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "launcher/launcher.hpp"
#include "pc/testing/file_bytes.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

int tune(pc::Machine& m) {
  m.speaker().play("mb o3 l4 t120 a p4");  // queued: the foreground note waits for it
  m.speaker().play("mf ml a8");
  m.speaker().tone(100, pc::Clock::kTicksPerSecond);
  return 0;
}

TEST(SoundLog, OneLinePerToneWithStartFrequencyAndLength) {
  auto out = pc::testing::freshDisk();
  std::vector<std::string> args{"quintara",
                                "run",
                                "tune",
                                "--frontend=headless",
                                "--disk=" + (out / "disk").string(),
                                "--sound-log=" + (out / "log").string()};
  std::vector<const char*> argv;
  argv.reserve(args.size());
  for (auto& a : args) argv.push_back(a.c_str());
  std::vector<launcher::ProgramEntry> programs{{"tune", tune}};
  ASSERT_EQ(launcher::launch(static_cast<int>(argv.size()), argv.data(), programs), 0);
  // At t120 a quarter lasts 0.5 s. The first note sounds for 7/8 of that, 0.4375, and the pause
  // ends at 1.000 without a line of its own. The legato eighth fills its 0.250, so the tone starts
  // at 1.250.
  EXPECT_EQ(pc::testing::fileBytes(out / "log"), "0.000 440.0 0.438\n1.000 440.0 0.250\n1.250 100.0 1.000\n");
}

}  // namespace
