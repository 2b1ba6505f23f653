/*
 * Asks a terminal for its picture protocols and pixel sizes and sorts the answers from keys typed
 * meanwhile. probeTerminal sends the questions, then collects bytes and parses the whole
 * collection anew after each read, until the device attributes have come or the time is up. The
 * parser keeps no state between calls, so an answer split over two reads is seen whole the second
 * time. chooseProtocol then sets the result against the choice asked for.
 */
#include "pc/host/terminal/terminal_probe.hpp"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <vector>

namespace pc::terminal {
namespace {

// Must match the id in the query that probeQuestions writes, or the kitty answer is not
// recognised.
constexpr std::string_view kKittyId = "i=31";

std::vector<int> numbers(std::string_view s) {
  // Starts with one 0, so an empty string gives {0} and "6;20;10" gives {6, 20, 10}.
  std::vector<int> out(1, 0);
  for (char c : s) {
    if (c == ';') out.push_back(0);
    else if (c >= '0' && c <= '9') out.back() = out.back() * 10 + (c - '0');
  }
  return out;
}

}  // namespace

std::optional<GraphicsChoice> graphicsChoiceNamed(std::string_view name) {
  if (name == "auto") return GraphicsChoice::Auto;
  if (name == "sixel") return GraphicsChoice::Sixel;
  if (name == "kitty") return GraphicsChoice::Kitty;
  if (name == "off") return GraphicsChoice::Off;
  return std::nullopt;
}

std::string probeQuestions(bool askKitty) {
  std::string questions = askKitty ? "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\" : "";
  return questions + "\x1b[16t\x1b[14t\x1b[c";
}

bool insideMultiplexer() {
  const char* tmux = std::getenv("TMUX");
  const char* screen = std::getenv("STY");
  // A variable that is set but empty counts as not set.
  return (tmux && *tmux) || (screen && *screen);
}

ProbeAnswers parseProbeAnswers(std::string_view bytes) {
  ProbeAnswers a;
  size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      // CSI: parameters, then a final byte.
      size_t j = i + 2;
      while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';' || bytes[j] == '?')) ++j;
      if (j >= bytes.size()) break;  // not all here yet
      std::string_view params = bytes.substr(i + 2, j - i - 2);
      char final = bytes[j];
      if (final == 'c' && !params.empty() && params[0] == '?') {
        std::vector<int> n = numbers(params.substr(1));
        a.complete = true;
        // Starts at the second number, because the first is the terminal's class: "?63;1;4" has
        // sixel, "?4;6" has not.
        for (size_t k = 1; k < n.size(); ++k) a.sixel = a.sixel || n[k] == 4;
        i = j + 1;
        continue;
      }
      if (final == 't') {
        std::vector<int> n = numbers(params);
        // Height comes before width: "6;20;10" is a cell 20 high and 10 wide. Other reports ending
        // in t are dropped, not kept as keys.
        if (n.size() == 3 && n[0] == 6) a.cellHeight = n[1], a.cellWidth = n[2];
        if (n.size() == 3 && n[0] == 4) a.areaHeight = n[1], a.areaWidth = n[2];
        i = j + 1;
        continue;
      }
      a.other.append(bytes.substr(i, j + 1 - i));  // a key, such as an arrow
      i = j + 1;
      continue;
    }
    if (bytes[i] == '\x1b' && i + 2 < bytes.size() && bytes[i + 1] == '_' && bytes[i + 2] == 'G') {
      size_t end = bytes.find("\x1b\\", i);
      if (end == std::string_view::npos) break;
      std::string_view body = bytes.substr(i + 3, end - i - 3);
      size_t semi = body.find(';');
      // An answer with another id is skipped without counting and without reaching `other`.
      if (semi != std::string_view::npos && body.substr(0, semi).find(kKittyId) != std::string_view::npos)
        a.kitty = a.kitty || body.substr(semi + 1) == "OK";
      i = end + 2;
      continue;
    }
    a.other.push_back(bytes[i++]);
  }
  return a;
}

PictureProtocol chooseProtocol(GraphicsChoice choice, const ProbeAnswers& answers) {
  switch (choice) {
    case GraphicsChoice::Off: return PictureProtocol::None;
    case GraphicsChoice::Sixel: return PictureProtocol::Sixel;
    case GraphicsChoice::Kitty: return PictureProtocol::Kitty;
    case GraphicsChoice::Auto: break;
  }
  // Kitty is preferred where the terminal offers both.
  if (answers.kitty) return PictureProtocol::Kitty;
  if (answers.sixel) return PictureProtocol::Sixel;
  return PictureProtocol::None;
}

ProbeAnswers probeTerminal(int in, int out, int timeoutMs, bool askKitty) {
  std::string questions = probeQuestions(askKitty);
  size_t done = 0;
  // write() may take only part of the string, so the loop sends the rest; a failure gives blank
  // answers, which auto turns into no pictures.
  while (done < questions.size()) {
    ssize_t n = write(out, questions.data() + done, questions.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return {};
    done += static_cast<size_t>(n);
  }
  using Clock = std::chrono::steady_clock;
  // One deadline for all reads, so bytes trickling in or signals do not lengthen the wait.
  auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
  std::string got;
  ProbeAnswers answers;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) break;
    pollfd fd{in, POLLIN, 0};
    int r = poll(&fd, 1, static_cast<int>(left));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0 || !(fd.revents & POLLIN)) break;
    char buf[256];
    ssize_t n = read(in, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    got.append(buf, static_cast<size_t>(n));
    answers = parseProbeAnswers(got);
    // The attributes were asked for last, so once they are in nothing more is waited for.
    if (answers.complete) return answers;
  }
  // Time ran out or input ended: what was answered still counts, with `complete` left false.
  answers = parseProbeAnswers(got);
  return answers;
}

}  // namespace pc::terminal
