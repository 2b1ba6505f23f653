#pragma once
#include <memory>
#include <string>

#include "pc/host/host.hpp"
#include "pc/host/frontend_port.hpp"

namespace launcher {

// Names of the interactive front-ends built into this quintara ("sdl", "terminal").
bool frontendBuilt(const std::string& name);
// The default: the window where there is a display, else the terminal.
std::string defaultFrontend();
// A window or terminal host for the machine behind the port; null with `error` set when it cannot
// start. `terminalGraphics` (auto, sixel, kitty, off) is how the terminal shows the graphics modes.
std::unique_ptr<pc::Host> makeInteractiveHost(const std::string& name, pc::FrontendPort& port, std::string& error,
                                              const std::string& terminalGraphics = "auto");
// Writes a PNG picture of the screen; false when it cannot.
bool writePicture(const pc::Video& screen, const std::string& file);

}  // namespace launcher
