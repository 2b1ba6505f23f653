// soak_keys PROGRAM SEED: a random key script for one soak run, the same for the same seed on any
// machine (the generator's raw output only, no library distribution). The count of keys goes to
// standard error.
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kNamed = {"Enter", "Esc",       "Tab",      "Backspace", "Space",   "Up",    "Down",
                                         "Left",  "Right",     "Home",     "End",       "PgUp",    "PgDn",  "Ins",
                                         "Del",   "Shift+Tab", "Ctrl+End", "Ctrl+Home", "Alt+F10", "Ctrl+C"};
// Answers the programs ask for most: they take a run past the first screens.
const std::string kAnswers = "SsNnYy0123456789\r";
const std::string kPrintable = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-+*/=()'";

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soak_keys PROGRAM SEED\n");
    return 2;
  }
  std::string program = argv[1];
  std::mt19937_64 random(std::strtoull(argv[2], nullptr, 10) * 0x9E3779B97F4A7C15ull + program.size());
  auto pick = [&](uint64_t n) { return static_cast<size_t>(random() % n); };
  std::string script;
  int keys = 0;
  const int total = 150 + static_cast<int>(pick(450));
  auto quote = [](char c) { return c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c); };
  while (keys < total) {
    size_t kind = pick(100);
    if (kind < 30) {
      script += "\"" + quote(kPrintable[pick(kPrintable.size())]) + "\"";
      ++keys;
    } else if (kind < 50) {
      char c = kAnswers[pick(kAnswers.size())];
      script += c == '\r' ? std::string("Enter") : "\"" + quote(c) + "\"";
      ++keys;
    } else if (kind < 75) {
      script += kNamed[pick(kNamed.size())];
      ++keys;
    } else if (kind < 85) {
      script += "F" + std::to_string(1 + pick(10));
      ++keys;
    } else if (kind < 90) {
      script += "Alt+" + std::string(1, static_cast<char>('A' + pick(26)));
      ++keys;
    } else if (kind < 93) {
      // typed ahead, past the BIOS buffer at times
      size_t n = 1 + pick(20);
      script += "[";
      for (size_t i = 0; i < n; ++i) script += " \"" + quote(kPrintable[pick(kPrintable.size())]) + "\"";
      script += " ]";
      keys += static_cast<int>(n);
    } else if (kind < 96) {
      script += "wait:" + std::to_string(pick(30) / 10.0).substr(0, 3);
    } else if (kind < 97) {
      script += pick(2) ? "alt-down" : "alt-up";
    } else if (kind < 99) {
      static const char* kSwitches[] = {"protect", "unprotect", "printer-off", "printer-on"};
      script += kSwitches[pick(4)];
    } else {
      script += "Esc Esc Esc";
      keys += 3;
    }
    script += keys % 8 == 0 ? "\n" : " ";
  }
  std::fputs(script.c_str(), stdout);
  std::fputs("\n", stdout);
  std::fprintf(stderr, "%d\n", keys);
  return 0;
}
