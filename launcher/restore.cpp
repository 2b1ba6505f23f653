#include "launcher/restore.hpp"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "pc/machine/disk.hpp"
#include "pc/machine/strings.hpp"

namespace launcher {
namespace {

// Names match without regard to case, as on the disk.
bool sameName(const std::string& a, const std::string& b) { return pc::upper(a) == pc::upper(b); }

std::vector<std::string> shippedNames(const std::filesystem::path& shipped) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(shipped, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

}  // namespace

int restoreShipped(const std::filesystem::path& folder, const std::filesystem::path& shipped,
                   const std::vector<std::string>& names, bool force, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> available = shippedNames(shipped);
  if (available.empty()) {
    err << "quintara restore: no shipped files found in " << shipped.string() << "\n";
    return 1;
  }
  std::vector<std::string> chosen;
  for (const auto& name : names) {
    auto it = std::find_if(available.begin(), available.end(), [&](const std::string& a) { return sameName(a, name); });
    if (it == available.end()) {
      err << "quintara restore: " << name << " is not a file the disk ships (" << joined(available) << ")\n";
      return 2;
    }
    if (std::find(chosen.begin(), chosen.end(), *it) == chosen.end()) chosen.push_back(*it);
  }
  const bool all = chosen.empty();
  if (all) chosen = available;

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  pc::Disk disk(folder);
  int status = 0;
  std::vector<std::string> kept;
  for (const auto& name : chosen) {
    if (disk.exists(name) && !force) {
      kept.push_back(name);
      continue;
    }
    std::ifstream in(shipped / name, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // written whole and renamed over, so a failed copy leaves the user's file as it was
    if (!in.good() && !in.eof()) {
      err << "quintara restore: cannot read " << (shipped / name).string() << "\n";
      status = 1;
    } else if (disk.writeFile(name, bytes) != pc::DosError::None) {
      err << "quintara restore: cannot copy " << name << " into " << folder.string() << "\n";
      status = 1;
    } else {
      out << "quintara restore: copied " << name << " into " << folder.string() << "\n";
    }
  }
  if (!kept.empty()) {
    if (all) {
      err << "quintara restore: kept the files already in " << folder.string() << " (" << joined(kept)
          << "); 'quintara restore --force' copies the shipped ones over them\n";
    } else {
      for (const auto& name : kept)
        err << "quintara restore: " << name << " is already in " << folder.string() << "; 'quintara restore --force "
            << name << "' copies the shipped one over it\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace launcher
