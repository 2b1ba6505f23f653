#pragma once
#include <filesystem>
#include <string>

#include "pc/host/render.hpp"
#include "pc/machine/host_file.hpp"

// The PNG module's entry point: a picture of the screen written as pc::writePng writes it.
namespace launcher {

inline constexpr const char* kPngModule = "quintara-png.so";
inline constexpr const char* kPngEntry = "quintara_write_png";

// False with `error` set when the file cannot be written.
using WritePngFile = bool(const pc::Picture& picture, const std::filesystem::path& file, pc::HostDurability durability,
                          std::string& error);

}  // namespace launcher

extern "C" launcher::WritePngFile quintara_write_png;
