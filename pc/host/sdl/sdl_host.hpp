#pragma once
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pc/host/host.hpp"
#include "pc/host/render.hpp"

namespace pc::sdl {

class SquareWave;

// Where the 4:3 picture goes in a window: whole multiples of 640x480 when one fits, else the
// largest 4:3 rectangle; centred, black bars around.
SDL_Rect pictureArea(int windowWidth, int windowHeight);

// What a desktop knows the window by: its class (X11's WM_CLASS, Wayland's app id), which docks
// match with a desktop entry's StartupWMClass, and its icon, `iconSize` square, RGBA rows.
struct WindowIdentity {
  std::string windowClass;
  int iconSize = 0;
  std::vector<uint8_t> iconRgba;
};

// The window front-end: the renderer's picture in a resizable window, keys from SDL's events,
// the speaker through SDL audio. Waiting sleeps in SDL's event wait until the next deadline.
class SdlHost : public Host {
 public:
  struct Settings {
    bool fullscreen = false;
    int scale = 0;                   // the window in multiples of 640x480; 0: twice where the desktop has room
    std::filesystem::path pictures;  // where F12 saves; empty: the disk folder
    // Told of each F12 picture: the file, or empty when it could not be written.
    std::function<void(FrontendPort&, const std::filesystem::path&)> pictureSaved;
    WindowIdentity identity;
  };
  // Opens the window; null with `error` set when there is no display.
  static std::unique_ptr<SdlHost> open(FrontendPort& port, std::string& error);
  static std::unique_ptr<SdlHost> open(FrontendPort& port, std::string& error, Settings settings);
  ~SdlHost() override;

  void pump(FrontendPort& port) override;
  void waitUntil(FrontendPort& port, std::optional<double> deadline) override;
  void sleepUntil(FrontendPort& port, double deadline) override;
  void programStarted(const std::string& name) override;
  void showNotice(FrontendPort& port, const std::string& text) override { showState(port, text); }

  // Saves the screen (as F12 does), making the folder when it is missing; the file written, or
  // empty when it could not be.
  std::filesystem::path savePicture(FrontendPort& port);
  SDL_Window* window() const { return window_; }

 private:
  // How a service looks at the X server: at most every few milliseconds (a polling program's pump),
  // at once (a wait woke on something), or not, a wait having just found the server quiet.
  enum class Look { IfDue, Now, Quiet };
  // Takes in events and sounds and shows changes.
  void service(FrontendPort& port, Look look);
  SdlHost() = default;
  void handle(FrontendPort& port, const SDL_Event& event);
  void present(FrontendPort& port, bool force);
  // Sleeps in the event wait until `until` (machine time) or an event; handles the event. False
  // when it slept on the X connection to the end and nothing came.
  bool waitFor(FrontendPort& port, double until);
  double nextWake(FrontendPort& port) const;
  // The title says a switch's new state (Ctrl+F11, Ctrl+F12) for a few seconds.
  void showState(FrontendPort& port, const std::string& state);
  void setTitle(const std::string& title);
  void switchFullscreen();
  BlinkPhase phaseAt(double now) const;
  bool blinkMatters(const FrontendPort& port) const;
  // Scales the renderer's pixels into the window surface as they come.
  struct WindowPainter final : PictureSink {
    const SdlHost& host;
    SDL_Surface* surface;
    WindowPainter(const SdlHost& h, SDL_Surface* s) : host(h), surface(s) {}
    void put(int x, int y, const uint32_t* pixels, int count) override;
  };
  // The part of the window a part of the picture covers.
  SDL_Rect windowRect(const PictureRect& r) const;

  SDL_Window* window_ = nullptr;
  std::unique_ptr<SquareWave> sound_;
  ScreenRenderer renderer_;
  bool everShown_ = false;
  uint64_t shownVersion_ = 0;
  BlinkPhase shownPhase_;
  double lastPresent_ = -1;
  double lastEventCheck_ = -1;
  double lastEventPump_ = -1;  // when SDL last took in events (a quiet wait counts as a check, not a pump)
  // Requests sent since then: the replies they waited for may have brought events in past the
  // socket, where a sleep on it does not see them.
  bool talkedToX_ = false;
  bool dirtyWindow_ = true;                  // resized or exposed: draw it all
  bool dropText_ = false;                    // the next event is the text of a key press already delivered
  std::vector<int> columnStart_, rowStart_;  // where each picture column and row begins in the picture area, one more at the end
  SDL_Rect area_{};
  int pictureCount_ = 0;
  int xConnection_ = -1;                 // the X server's socket, to sleep on
  void* xDisplay_ = nullptr;             // its Display
  mutable uint64_t blinkCheckedAt_ = 0;  // the video version blinkMatters_ is for
  mutable bool blinkMatters_ = false;
  Settings settings_;
  std::string title_ = "Quintara";
  std::optional<double> titleBackAt_;  // machine time the switch's state goes from the title
};

}  // namespace pc::sdl
