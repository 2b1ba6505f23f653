#include "launcher/shipped_files.hpp"

#include <system_error>

namespace launcher {

std::string shippedFolderProblem(const std::filesystem::path& shipped, const std::vector<std::string>& names) {
  std::error_code ec;
  if (!std::filesystem::is_directory(shipped, ec)) return "the folder of the disk's files " + shipped.string() + " is missing";
  std::string missing;
  for (const auto& name : names)
    if (!std::filesystem::is_regular_file(shipped / name, ec)) missing += (missing.empty() ? "" : ", ") + name;
  if (missing.empty()) return {};
  return "the folder of the disk's files " + shipped.string() + " lacks " + missing;
}

}  // namespace launcher
