/*
 * Copies one host file into the disk folder through pc::Disk, under a name first put in DOS form.
 * The source is read whole before the folder is touched. A file already there is compared, then
 * copied aside, and only then is the new content written.
 */
#include "launcher/file_import.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include "pc/machine/disk.hpp"

namespace launcher {
namespace {

// The first free of NAME.001 ... NAME.999: an extension no program of the disk writes.
std::optional<std::string> freeCopyName(const pc::Disk& disk, const std::string& name) {
  // Everything from the first dot goes: LEGA.DAT gives LEGA.001, or LEGA.002 if that exists. A
  // name without a dot is taken whole.
  const std::string base = name.substr(0, name.find('.'));
  for (int n = 1; n <= 999; ++n) {
    char ext[8];
    std::snprintf(ext, sizeof ext, ".%03d", n);
    if (!disk.exists(base + ext)) return base + ext;
  }
  return std::nullopt;
}

}  // namespace

int importFile(const std::filesystem::path& folder, const std::filesystem::path& source, const std::string& name,
               std::ostream& out, std::ostream& err) {
  auto dos = pc::Disk::dosName(name, true);
  if (dos.error != pc::DosError::None) {
    err << name << " is no name for a file of the disk\n";
    return 2;
  }
  std::ifstream in(source, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The iterators work on the stream buffer and leave the stream's flags alone; a failed open has
  // set failbit, so good() is false.
  if (!in.good() && !in.eof()) {
    err << "cannot read " << name << "\n";
    return 1;
  }
  pc::Disk disk(folder);
  std::string kept;
  if (auto existing = disk.find(dos.name)) {
    auto mine = disk.readFile(dos.name);
    // Equal bytes end here, so bringing in the same file twice uses up no copy number.
    if (mine.error == pc::DosError::None && mine.bytes == bytes) {
      out << dos.name << " is already on the disk as it is\n";
      return 0;
    }
    // The copy is named after the file as the folder has it.
    auto copy = freeCopyName(disk, existing->filename().string());
    if (!copy || disk.copy(dos.name, *copy) != pc::DosError::None) {
      err << "cannot keep a copy of " << dos.name << "; it stays as it is\n";
      return 1;
    }
    kept = *copy;
  }
  if (disk.writeFile(dos.name, bytes) != pc::DosError::None) {
    err << "cannot write " << dos.name << (kept.empty() ? "" : "; a copy of yours is also in " + kept) << "\n";
    return 1;
  }
  out << "brought in " << dos.name << (kept.empty() ? "" : ", the one there kept as " + kept) << "\n";
  return 0;
}

}  // namespace launcher
