#pragma once
#include <memory>

#include "pc/host/terminal/band_encoder.hpp"

namespace pc::terminal {

// Images of the kitty graphics protocol.
std::unique_ptr<BandEncoder> makeKittyEncoder();

}  // namespace pc::terminal
