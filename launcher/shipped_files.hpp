#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace launcher {

// The files the disk ships, as this quintara was built with them.
const std::vector<std::string>& shippedFileNames();

// Empty when the folder of shipped files holds each of `names` as a file, else the line that says
// which are missing: a launcher that seeded from it would start on a disk without them.
std::string shippedFolderProblem(const std::filesystem::path& shipped, const std::vector<std::string>& names);

}  // namespace launcher
