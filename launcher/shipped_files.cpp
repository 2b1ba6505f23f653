/*
 * Checks a folder against a list of file names and words the result as one message, empty when
 * nothing is wrong.
 */
#include "launcher/shipped_files.hpp"
#include "pc/host/messages.hpp"

#include <system_error>

namespace launcher {

using pc::tr;

std::string shippedFolderProblem(const std::filesystem::path& shipped, const std::vector<std::string>& names) {
  std::error_code ec;
  if (!std::filesystem::is_directory(shipped, ec)) return tr("the folder of the disk's files {1} is missing", {shipped.string()});
  std::string missing;
  // Missing names are gathered before reporting, so one message tells them all.
  for (const auto& name : names)
    if (!std::filesystem::is_regular_file(shipped / name, ec)) missing += (missing.empty() ? "" : ", ") + name;
  if (missing.empty()) return {};
  return tr("the folder of the disk's files {1} lacks {2}", {shipped.string(), missing});
}

}  // namespace launcher
