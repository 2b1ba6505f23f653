#include "launcher/executable_path.hpp"

namespace launcher {

// One read of the link; resolving it again component by component would find the same path.
std::filesystem::path executablePath(std::error_code& ec) { return std::filesystem::read_symlink("/proc/self/exe", ec); }

}  // namespace launcher
