#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "pc/render.hpp"

namespace pc {

// Writes the picture as an RGB PNG that states the 4:3 pixel aspect; the file appears whole or
// not at all. False with `error` set when it cannot.
bool writePng(const Picture& picture, const std::filesystem::path& file, std::string* error = nullptr);
// Reads back a PNG of the picture's size (any colour type), for comparisons.
std::optional<Picture> readPng(const std::filesystem::path& file);

}  // namespace pc
