#pragma once
#include <string>

namespace pc {

class FrontendPort;

// The machine's switches a person flips from the window or the terminal: Ctrl+F11 the disk's
// write protection, Ctrl+F12 the printer's ready state (keys no program of the disk reads).
enum class Switch { WriteProtection, PrinterReady };

// Flips the switch and gives the new state in words, which the front-end shows for
// kSwitchStateShown seconds.
std::string flipSwitch(FrontendPort& port, Switch which);
inline constexpr double kSwitchStateShown = 3.0;

}  // namespace pc
