/*
 * Reads a host file whole through its stream buffer, in binary so no byte is translated.
 */
#include "pc/testing/file_bytes.hpp"

#include <fstream>
#include <sstream>

namespace pc::testing {

std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace pc::testing
