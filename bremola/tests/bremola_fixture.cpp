/*
 * Runs the whole program headless for the tests, with keys from a script and a disk that holds the
 * element table.
 */
#include "bremola_fixture.hpp"

#include "bremola/bremola.hpp"

namespace bremola::testing {

std::filesystem::path diskWithElements() {
  auto disk = pc::testing::freshDisk();
  std::filesystem::copy_file(std::filesystem::path(BREMOLA_DATA_DIR) / "pesoatom.dat", disk / "pesoatom.dat");
  return disk;
}

pc::testing::RunResult runBremola(const std::string& keys, const std::filesystem::path& disk) {
  pc::testing::RunOptions options;
  options.keys = keys;
  // An empty path, the default argument, asks for a new disk.
  options.disk = disk.empty() ? diskWithElements() : disk;
  return pc::testing::runHeadless(&bremola::run, options);
}

}  // namespace bremola::testing
