// disk_check FOLDER SHIPPED: after a soak or crash run, every file of the disk folder must be whole:
// dBASE files with the header's record count and length agreeing with the file's size, league
// archives of 4502 bytes that load, pastuga.rec of 20 lines that read, menu.ini of 3 lines,
// shipped files that no program writes unchanged, and no temporary left. One line per fault on
// standard output; the status is the number of faults (at most 100).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "pastuga/records.hpp"
#include "pc/machine/disk.hpp"
#include "rastelo/dbase/dbf_header.hpp"
#include "torvino/league/archive_file.hpp"

namespace {

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

size_t lineCount(const std::string& text) {
  size_t n = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  return !text.empty() && text.back() != '\n' ? n + 1 : n;
}

// The problem with a dBASE file, or "".
std::string dbfProblem(const std::string& bytes) {
  rastelo::dbase::DbfHeader header;
  std::vector<uint8_t> raw(bytes.begin(), bytes.end());
  if (!rastelo::dbase::parseFixedHeader(raw, raw.size(), header)) return "its dBASE header does not fit its size";
  if (!rastelo::dbase::parseDescriptors(raw, header)) return "its dBASE fields are damaged";
  uint64_t end = header.dataEnd();
  if (raw.size() != end && !(raw.size() == end + 1 && raw.back() == rastelo::dbase::DbfHeader::kEndOfFile))
    return std::to_string(header.recordCount) + " records of " + std::to_string(header.recordLength) + " bytes need " +
           std::to_string(end) + " bytes, the file has " + std::to_string(raw.size());
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: disk_check FOLDER SHIPPED\n");
    return 100;
  }
  std::filesystem::path folder = argv[1], shipped = argv[2];
  // Shipped files no program writes.
  const std::set<std::string> unchanged = {"addio.txt", "pesoatom.dat", "quintara.bat"};
  int faults = 0;
  auto fault = [&](const std::string& name, const std::string& what) {
    std::printf("%s: %s\n", name.c_str(), what.c_str());
    ++faults;
  };
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::string name = entry.path().filename().string();
    std::string key = lower(name);
    std::string bytes = slurp(entry.path());
    if (pc::Disk::isTemporaryName(name)) {
      fault(name, "a temporary left behind");
    } else if (unchanged.count(key)) {
      if (bytes != slurp(shipped / name)) fault(name, "changed, and no program writes it");
    } else if (key == "menu.ini") {
      if (lineCount(bytes) != 3) fault(name, std::to_string(lineCount(bytes)) + " lines, not 3");
    } else if (key == "pastuga.rec") {
      pc::Disk disk(folder);
      if (lineCount(bytes) != 20) fault(name, std::to_string(lineCount(bytes)) + " lines, not 20");
      else if (auto r = pastuga::readRecords(disk); !r.records) fault(name, r.problem);
    } else if (key == "program.bat") {
      if (bytes.empty() || bytes.find("\r\n") == std::string::npos) fault(name, "not a whole batch file");
    } else if (key == "stampante.prn" || name.starts_with(".") || key.starts_with("foto")) {
      // the printer's bytes, the seeding ledger, pictures: any length is whole
    } else if (!bytes.empty() &&
               (static_cast<uint8_t>(bytes[0]) == rastelo::dbase::DbfHeader::kVersion ||
                static_cast<uint8_t>(bytes[0]) == rastelo::dbase::DbfHeader::kVersionWithMemo) &&
               bytes.size() != torvino::archiveFileSize) {
      if (auto p = dbfProblem(bytes); !p.empty()) fault(name, p);
    } else if (bytes.size() == torvino::archiveFileSize) {
      pc::Disk disk(folder);
      if (torvino::loadArchive(disk, name).error != pc::DosError::None) fault(name, "a league archive that does not load");
    } else {
      fault(name, std::to_string(bytes.size()) + " bytes: neither a dBASE file nor a league archive of 4502 bytes");
    }
  }
  return std::min(faults, 100);
}
