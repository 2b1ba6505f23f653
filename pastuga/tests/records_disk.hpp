#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "pc/testing/headless_run.hpp"

namespace pastuga_test {

// The table the disk ships, as the title and the option screen must show it.
inline const std::string kShippedTable =
    "MICHELA\r\n 5000 \r\nBEPI\r\n 7500 \r\nNANE\r\n 10000 \r\nTONI\r\n 12500 \r\nGIGIA\r\n 15000 \r\n"
    "ORSOLA\r\n 20000 \r\nCESCO\r\n 25000 \r\nZANETTA\r\n 30000 \r\nPIERO\r\n 40000 \r\nROSETTA\r\n 50000 \r\n";

// A fresh disk folder holding this best-scores file.
inline std::filesystem::path diskWithTable(const std::string& table = kShippedTable) {
  std::filesystem::path disk = pc::testing::freshDisk();
  std::ofstream(disk / "pastuga.rec", std::ios::binary) << table;
  return disk;
}

}  // namespace pastuga_test
