#pragma once
#include <filesystem>
#include <string>

namespace pc::testing {

// Every byte of a host file, as written; empty when it cannot be read (a missing file reads as
// nothing, which the test's own expectation then shows).
std::string fileBytes(const std::filesystem::path& file);

}  // namespace pc::testing
