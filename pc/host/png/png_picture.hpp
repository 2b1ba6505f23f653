#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "pc/host/render.hpp"
#include "pc/machine/host_file.hpp"

namespace pc {

// Writes the picture as a 640x480 RGB PNG, the 4:3 screen with square pixels, as writeHostFile
// writes: a file appears whole or not at all, a device or a FIFO takes the bytes. False with
// `error` set when it cannot.
bool writePng(const Picture& picture, const std::filesystem::path& file, std::string* error = nullptr,
              HostDurability durability = HostDurability::Device);
// Reads back a PNG written so (any colour type) as the picture, for comparisons.
std::optional<Picture> readPng(const std::filesystem::path& file);

}  // namespace pc
