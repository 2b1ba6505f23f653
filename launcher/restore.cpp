/*
 * Copies shipped files back into the disk folder. The names asked for are first matched against
 * the shipped folder, so a wrong one ends the run before anything is written. The chosen files are
 * then taken one by one: read whole, compared with the folder's own, and either kept or written, a
 * differing one being copied aside first. Copies are reported as they happen and kept files after
 * the loop, while one status gathers the outcome.
 */
#include "launcher/restore.hpp"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <system_error>

#include "launcher/input_file.hpp"
#include "pc/host/messages.hpp"
#include "pc/machine/disk.hpp"
#include "pc/machine/strings.hpp"

namespace launcher {

using pc::tr;
namespace {

// Names match without regard to case, as on the disk.
bool sameName(const std::string& a, const std::string& b) { return pc::upper(a) == pc::upper(b); }

// With an error code the iterator is an empty range when the folder cannot be opened, so a missing
// folder and an empty one both give no names. Directory order is unspecified; sorting makes the
// messages and the copying order steady.
std::vector<std::string> shippedNames(const std::filesystem::path& shipped) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(shipped, ec))
    if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string joined(const std::vector<std::string>& names, const char* between = ", ") {
  std::string out;
  for (const auto& n : names) out += (out.empty() ? "" : between) + n;
  return out;
}

// The first free of NAME.001 ... NAME.999 for the file of that name in the folder, cut as DOS cuts
// names: an extension no program of the disk writes, and a file the user sees and can copy back.
std::optional<std::string> freeCopyName(const pc::Disk& disk, const std::string& name) {
  // The base comes from the file as the folder spells it, cut at the first dot: SOCIETA.SPR gives
  // SOCIETA, tried with .001, then .002 and so on.
  auto present = disk.find(name);
  const std::string inFolder = present ? present->filename().string() : name;
  const std::string base = inFolder.substr(0, inFolder.find('.'));
  for (int n = 1; n <= 999; ++n) {
    char ext[8];
    std::snprintf(ext, sizeof ext, ".%03d", n);
    // The test for a free name uses the name as cut, since that is the one the copy will bear.
    auto dos = pc::Disk::dosName(base + ext, true);
    if (dos.error != pc::DosError::None) return std::nullopt;
    if (!disk.exists(dos.name)) return dos.name;
  }
  // All 999 are taken: the caller must then leave the user's file alone.
  return std::nullopt;
}

}  // namespace

int restoreShipped(const std::filesystem::path& folder, const std::filesystem::path& shipped,
                   const std::vector<std::string>& names, bool force, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> available = shippedNames(shipped);
  if (available.empty()) {
    err << "quintara restore: " << tr("no shipped files found in {1}", {shipped.string()}) << "\n";
    return 1;
  }
  std::vector<std::string> chosen;
  for (const auto& name : names) {
    auto it = std::find_if(available.begin(), available.end(), [&](const std::string& a) { return sameName(a, name); });
    if (it == available.end()) {
      err << "quintara restore: " << tr("{1} is not a file the disk ships ({2})", {name, joined(available)}) << "\n";
      return 2;
    }
    // The shipped spelling is what goes on from here, so a name given twice, even in different
    // case, is handled once.
    if (std::find(chosen.begin(), chosen.end(), *it) == chosen.end()) chosen.push_back(*it);
  }
  // Remembered because `chosen` is filled next, and the report on kept files depends on whether
  // any were named.
  const bool all = chosen.empty();
  if (all) chosen = available;

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  pc::Disk disk(folder);
  int status = 0;
  std::vector<std::string> kept, changed;  // left as they are; of those, the ones unlike the shipped file
  for (const auto& name : chosen) {
    auto source = readInputFile(shipped / name);
    if (!source.bytes) {
      err << "quintara restore: " << tr("cannot read {1}: {2}", {(shipped / name).string(), source.problem}) << "\n";
      status = 1;
      continue;
    }
    const bool present = disk.exists(name);
    auto mine = present ? disk.readFile(name) : pc::Disk::ReadResult{};
    // A file that is there but cannot be read counts as different, so it is never written over
    // without a copy aside.
    const bool differs = present && (mine.error != pc::DosError::None || mine.bytes != *source.bytes);
    if (present && !force) {
      kept.push_back(name);
      if (differs) changed.push_back(name);
      continue;
    }
    // The user's file is copied aside first: --force must not be the end of a season's records.
    std::string aside;
    // A file equal to the shipped one needs no copy; under `force` it is simply written again.
    if (differs) {
      auto copyName = freeCopyName(disk, name);
      if (!copyName || disk.copy(name, *copyName) != pc::DosError::None) {
        err << "quintara restore: " << tr("cannot keep a copy of {1} in {2}; it stays as it is", {name, folder.string()}) << "\n";
        status = 1;
        continue;
      }
      aside = *copyName;
    }
    // written whole and renamed over, so a failed copy leaves the user's file as it was
    if (disk.writeFile(name, *source.bytes) != pc::DosError::None) {
      err << "quintara restore: "
          << (aside.empty() ? tr("cannot copy {1} into {2}", {name, folder.string()})
                            : tr("cannot copy {1} into {2}; a copy of yours is also in {3}", {name, folder.string(), aside}))
          << "\n";
      status = 1;
    } else if (!aside.empty()) {
      out << "quintara restore: " << tr("copied {1} into {2}, yours kept as {3}", {name, folder.string(), aside}) << "\n";
    } else {
      out << "quintara restore: " << tr("copied {1} into {2}", {name, folder.string()}) << "\n";
    }
  }
  if (!kept.empty()) {
    // With no names given, files already there are an expected result: one line covers them and
    // the status is not raised. The suggested command lists just the differing files, parted by
    // spaces so that it can be typed as it stands.
    if (all) {
      err << "quintara restore: " << tr("kept the files already in {1} ({2})", {folder.string(), joined(kept)});
      if (!changed.empty())
        err << "; "
            << tr("'quintara restore --force {1}' copies the shipped ones over them, keeping a copy of each of yours",
                  {joined(changed, " ")});
      err << "\n";
    } else {
      for (const auto& name : kept) {
        err << "quintara restore: "
            << tr("{1} is already in {2}; 'quintara restore --force {1}' copies the shipped one over it",
                  {name, folder.string()});
        // Nothing is copied here: this is the name a forced run would choose if the folder stays
        // as it is now.
        if (std::find(changed.begin(), changed.end(), name) != changed.end())
          if (auto aside = freeCopyName(disk, name)) err << ", " << tr("keeping yours as {1}", {*aside});
        err << "\n";
      }
      status = 1;
    }
  }
  return status;
}

}  // namespace launcher
