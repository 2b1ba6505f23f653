#pragma once
#include <filesystem>
#include <system_error>

namespace launcher {

// The file of the running quintara, as the kernel names it: absolute, with no link left in it.
// Empty with `ec` set when the kernel cannot say (no /proc).
std::filesystem::path executablePath(std::error_code& ec);

}  // namespace launcher
