#include "bremola_fixture.hpp"

#include "bremola/bremola.hpp"
#include "pc/cp437.hpp"

namespace bremola::testing {

std::filesystem::path diskWithElements() {
  auto disk = pc::testing::freshDisk();
  std::filesystem::copy_file(std::filesystem::path(BREMOLA_DATA_DIR) / "pesoatom.dat", disk / "pesoatom.dat");
  return disk;
}

pc::testing::RunResult runBremola(const std::string& keys, std::filesystem::path disk) {
  pc::testing::RunOptions options;
  options.keys = keys;
  options.disk = disk.empty() ? diskWithElements() : disk;
  return pc::testing::runHeadless(&bremola::run, options);
}

std::string cells(const pc::testing::RunResult& result, int row, int column, int count) {
  std::string out;
  for (int c = column; c < column + count; ++c) out += pc::utf8Encode(pc::cp437ToUnicode(result.at(row, c).ch));
  return out;
}

}  // namespace bremola::testing
