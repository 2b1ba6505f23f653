#pragma once
#include "pc/host/terminal/band_encoder.hpp"

// The sixel module's entry point: the terminal's sixel pictures, through libsixel.
namespace launcher {

inline constexpr const char* kSixelModule = "quintara-sixel.so";
inline constexpr const char* kSixelEntry = "quintara_sixel_encoder";

// A new encoder, owned by the caller.
using MakeSixelEncoder = pc::terminal::BandEncoder*();

}  // namespace launcher

extern "C" launcher::MakeSixelEncoder quintara_sixel_encoder;
