#pragma once
// A disk folder of its own for each fuzzing process, emptied between inputs.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fuzz {

inline const std::filesystem::path& scratchFolder() {
  static const std::filesystem::path folder = [] {
    auto f = std::filesystem::temp_directory_path() / ("quintara-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry.path(), ec);
  return folder;
}

}  // namespace fuzz
