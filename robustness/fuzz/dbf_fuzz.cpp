// A dBASE file as the kit opens it: header, fields, then every record and field read back.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "fuzz_disk.hpp"
#include "pc/machine/disk.hpp"
#include "rastelo/dbase/dbase.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& folder = fuzz::scratchFolder();
  // The unnamed stream is closed at the end of this statement, so the bytes are on disk before the
  // kit opens the file.
  std::ofstream(folder / "PROVA.DBF", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  pc::Disk disk(folder);
  // A fixed date keeps the same input giving the same run.
  rastelo::dbase::Kit kit(disk, [] { return rastelo::dbase::Date{1989, 8, 1}; });
  int handle = 0;
  if (kit.dbOpen(handle, "PROVA", rastelo::dbase::kFileTypeDbase3, rastelo::dbase::kModeOpen) != 0) return 0;
  rastelo::dbase::FileInfo info;
  if (kit.dbInfo(handle, info) == 0) {
    std::string record;
    // Records count from 1, and the cap of 64 bounds the work for one input.
    for (double r = 1; r <= info.recordCount && r <= 64; ++r) {
      if (kit.dbReadRecord(handle, r, record) != 0) break;
      for (int f = 1; f <= info.fieldCount; ++f) {
        std::string value;
        // The result is ignored: a refused field is fine, a crash is not.
        kit.dbGetField(handle, f, "", value, record);
      }
    }
    std::string many;
    kit.dbReadRecords(handle, 1, info.recordCount < 16 ? info.recordCount : 16, many);
  }
  kit.dbClose(handle);
  return 0;
}
