#pragma once
#include <memory>

#include "pc/host/terminal/band_encoder.hpp"

namespace pc::terminal {

// Sixel images, through libsixel.
std::unique_ptr<BandEncoder> makeSixelEncoder();

}  // namespace pc::terminal
