#pragma once

// The text colours by number, as the screens of the program name them.
namespace bremola::colour {
inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5, kBrown = 6, kWhite = 7;
}  // namespace bremola::colour
