#pragma once
#include <string>

#include "pc/machine/video.hpp"

namespace launcher {

// Writes a PNG picture of the screen through the PNG module, opened with the first picture, as a
// dump: empty, or why it could not.
std::string writePicture(const pc::Video& screen, const std::string& file);

// Why a run that writes pictures cannot, in one line: the module is not there. Empty when it is.
std::string pngModuleMissing();

}  // namespace launcher
