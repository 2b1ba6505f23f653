#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "pc/host/frontend_port.hpp"
#include "pc/host/host.hpp"

// The window module's entry point, which the launcher finds by name once it has opened the module.
namespace launcher {

inline constexpr const char* kWindowModule = "quintara-window.so";
inline constexpr const char* kWindowEntry = "quintara_open_window";

// How the window is to start.
struct WindowRequest {
  bool fullscreen = false;
  int scale = 0;                   // 0: twice 640x480 where the desktop has room
  std::filesystem::path pictures;  // where F12 saves
  std::function<void(pc::FrontendPort&, const std::filesystem::path&)> pictureSaved;
  std::string windowClass;  // what a desktop knows the window by
};

// The window on the machine behind the port, owned by the caller; null with `error` set when it
// cannot open.
using OpenWindow = pc::Host*(pc::FrontendPort& port, std::string& error, const WindowRequest& request);

}  // namespace launcher

extern "C" launcher::OpenWindow quintara_open_window;
