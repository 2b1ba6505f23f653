// pastuga.rec as the game reads it, a score entered, and the file written back.
#include <cstddef>
#include <cstdint>
#include <fstream>

#include "fuzz_disk.hpp"
#include "pastuga/records.hpp"
#include "pc/machine/disk.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& folder = fuzz::scratchFolder();
  std::ofstream(folder / "pastuga.rec", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  pc::Disk disk(folder);
  auto read = pastuga::readRecords(disk);
  if (!read.records) return 0;
  pastuga::Records records = *read.records;
  if (pastuga::entersTable(records, 1234.0f)) pastuga::enterScore(records, 1234.0f, "PROVA");
  (void)pastuga::writeRecords(disk, records);
  return 0;
}
