// Writes the empty archives and the counter of rastelo into the folder given, for the disk.
#include <filesystem>
#include <iostream>

#include "pc/machine/disk.hpp"
#include "rastelo/dbase/dbase.hpp"
#include "rastelo/shipped_archives.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: rastelo_disk_files FOLDER\n";
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(argv[1], ec);
  pc::Disk disk(argv[1]);
  // A fixed date, so the files come out the same at every build.
  int status = rastelo::writeShippedArchives(disk, {1989, 6, 1});
  if (status != 0) {
    std::cerr << "rastelo_disk_files: " << rastelo::dbase::dbErrorText(status) << " (" << status << ")\n";
    return 1;
  }
  return 0;
}
