#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pc::terminal {

enum class PictureProtocol { None, Sixel, Kitty };
// What --terminal-graphics asks for.
enum class GraphicsChoice { Auto, Sixel, Kitty, Off };
std::optional<GraphicsChoice> graphicsChoiceNamed(std::string_view name);

// The questions asked of the terminal at start: a kitty graphics query with a one-pixel image, the
// cell size and the text area in pixels, and last the primary device attributes, which every
// terminal answers, so its answer closes the others. Without `askKitty` the kitty query is left
// out: a terminal multiplexer takes that string for a new window title.
std::string probeQuestions(bool askKitty = true);
// True inside tmux or screen, which show an application string as the title instead of passing it on.
bool insideMultiplexer();

struct ProbeAnswers {
  bool complete = false;              // the device attributes came
  bool sixel = false;                 // they list 4
  bool kitty = false;                 // the graphics query was answered OK
  int cellWidth = 0, cellHeight = 0;  // pixels, 0 when not said
  int areaWidth = 0, areaHeight = 0;  // the text area, pixels
  std::string other;                  // bytes that answer none of the questions: keys typed meanwhile
};
// Reads the terminal's answers out of the bytes it sent so far.
ProbeAnswers parseProbeAnswers(std::string_view bytes);

// The protocol to use: what was asked for, or in auto what the terminal said it can show.
PictureProtocol chooseProtocol(GraphicsChoice choice, const ProbeAnswers& answers);

// Asks the terminal on `in`/`out` (already raw) and waits at most `timeoutMs` for the answers.
ProbeAnswers probeTerminal(int in, int out, int timeoutMs, bool askKitty = true);

}  // namespace pc::terminal
