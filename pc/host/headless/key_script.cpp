/*
 * Turns the text of a key script into a list of steps in one pass. parse() handles the brackets
 * and leaves each word or quoted text to item() and quoted(), and all of them move the same
 * cursor, pos_. The first mistake ends the parse with a ScriptError that names the line where the
 * cursor stands.
 */
#include "pc/host/headless/key_script.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "pc/host/key_names.hpp"
#include "pc/machine/cp437.hpp"

namespace pc::headless {
namespace {

// A script's waits may add up to a day of machine time, no more.
constexpr double kMostMachineTime = 24 * 3600.0;

// A word as an error shows it: at most 40 characters, and what is not printable escaped, so a
// huge or binary word gives a short readable line.
std::string shown(std::string_view word) {
  // Counted before escaping: forty unprintable bytes give 160 characters.
  constexpr size_t kMost = 40;
  std::string out;
  // Unsigned, so that the upper half of a byte is an index from 0 to 15: byte E9 is shown as \xe9.
  for (unsigned char c : word.substr(0, kMost)) {
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  if (word.size() > kMost) out += "...";
  return out;
}

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  std::vector<ScriptStep> parse() {
    std::vector<ScriptStep> steps;
    while (skipBlanks()) {
      char c = text_[pos_];
      if (c == '[') {
        ++pos_;
        // The flag marks keys from brackets; single words and quotes outside them carry false.
        KeyStep group{{}, true};
        for (;;) {
          if (!skipBlanks()) fail("unclosed [");
          if (text_[pos_] == ']') {
            ++pos_;
            break;
          }
          if (text_[pos_] == '[') fail("nested [");
          // Kept in a variable because keys points into it. The other kinds of step already fail
          // inside item(), so the test below guards against a kind that does not.
          auto inner = item(true);
          auto* keys = std::get_if<KeyStep>(&inner);
          if (!keys) fail("only keys may stand inside [ ]");
          // A group becomes one step: ["ab" "c"] holds three keys, and [ ] gives a step with none.
          group.keys.insert(group.keys.end(), keys->keys.begin(), keys->keys.end());
        }
        steps.push_back(std::move(group));
      } else if (c == ']') {
        fail("] without [");
      } else {
        steps.push_back(item(false));
      }
    }
    return steps;
  }

 private:
  [[noreturn]] void fail(const std::string& what) const {
    int line =
        1 + static_cast<int>(std::count(text_.begin(), text_.begin() + static_cast<long>(std::min(pos_, text_.size())), '\n'));
    throw ScriptError("key script line " + std::to_string(line) + ": " + what);
  }

  // Skips blanks and comments; false at the end.
  bool skipBlanks() {
    while (pos_ < text_.size()) {
      char c = text_[pos_];
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else {
        return true;
      }
    }
    return false;
  }

  // The cursor must stand on a character that is no blank, bracket or #, as skipBlanks() and the
  // callers see to; the word then has at least one character.
  ScriptStep item(bool insideGroup) {
    if (text_[pos_] == '"') return quoted();
    size_t start = pos_;
    // Brackets and # end a word even without a blank, so a file name in a dump cannot contain
    // them.
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) && text_[pos_] != '[' &&
           text_[pos_] != ']' && text_[pos_] != '#')
      ++pos_;
    std::string word(text_.substr(start, pos_ - start));
    // Lower case serves only to recognise the word; file names and error texts keep the spelling
    // of the script.
    std::string lw = word;
    std::transform(lw.begin(), lw.end(), lw.begin(), [](unsigned char ch) { return std::tolower(ch); });
    auto notInGroup = [&] {
      if (insideGroup) fail("'" + shown(word) + "' may not stand inside [ ]");
    };
    if (lw == "alt-down" || lw == "alt-up") {
      notInGroup();
      return AltStep{lw == "alt-down"};
    }
    if (lw.rfind("wait:", 0) == 0) {
      notInGroup();
      std::string num = word.substr(5);
      char* end = nullptr;
      double s = std::strtod(num.c_str(), &end);
      // The whole rest must be a number, so "wait:5s" fails. Writing !(s >= 0) also turns away
      // NaN, which s < 0 would let through.
      if (num.empty() || end != num.c_str() + num.size() || !(s >= 0) || s > kMostMachineTime)
        fail("bad wait '" + shown(word) + "'");
      // Each wait may pass alone and the sum still fail: twice 50000 is 100000, above 86400.
      waited_ += s;
      if (waited_ > kMostMachineTime) fail("the waits add up to more than a day of machine time");
      return WaitStep{s};
    }
    if (lw.rfind("screen:", 0) == 0 || lw.rfind("picture:", 0) == 0) {
      notInGroup();
      bool screen = lw[0] == 's';
      // 7 and 8 are the lengths of "screen:" and "picture:".
      std::string file = word.substr(screen ? 7 : 8);
      if (file.empty()) fail("a dump needs a file name");
      return DumpStep{screen ? DumpStep::Kind::Screen : DumpStep::Kind::Picture, file};
    }
    if (lw == "protect" || lw == "unprotect" || lw == "printer-off" || lw == "printer-on") {
      notInGroup();
      auto kind = lw == "protect"       ? ProfileStep::Kind::Protect
                  : lw == "unprotect"   ? ProfileStep::Kind::Unprotect
                  : lw == "printer-off" ? ProfileStep::Kind::PrinterOff
                                        : ProfileStep::Kind::PrinterOn;
      return ProfileStep{kind};
    }
    auto key = keyByName(word);
    if (!key) fail("unknown key '" + shown(word) + "'");
    return KeyStep{{*key}, false};
  }

  ScriptStep quoted() {
    size_t opened = pos_++;
    // An unclosed quote is reported where it opens, not at the end of the script.
    auto unclosed = [&] {
      pos_ = opened;
      fail("unclosed quote");
    };
    std::string utf8;
    for (;;) {
      if (pos_ >= text_.size()) unclosed();
      // A line break inside the quotes is taken as part of the text, so a quote may span lines.
      char c = text_[pos_++];
      if (c == '"') break;
      if (c == '\\') {
        if (pos_ >= text_.size()) unclosed();
        char e = text_[pos_++];
        // Only the quote and the backslash can be escaped.
        if (e != '"' && e != '\\') fail("unknown escape \\" + shown(std::string(1, e)));
        utf8 += e;
      } else {
        utf8 += c;
      }
    }
    KeyStep step;
    // Converted only when the text is complete, so that a character of several UTF-8 bytes is not
    // split; each resulting byte is one key.
    for (char b : utf8ToCp437(utf8)) step.keys.push_back(charKey(static_cast<uint8_t>(b)));
    return step;
  }

  // Only a view: the script's text must live as long as the parser.
  std::string_view text_;
  size_t pos_ = 0;
  double waited_ = 0;
};

}  // namespace

// A fresh parser for each call, so the sum of the waits starts from zero.
std::vector<ScriptStep> parseKeyScript(std::string_view text) { return Parser(text).parse(); }

}  // namespace pc::headless
