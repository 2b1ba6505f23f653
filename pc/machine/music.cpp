/*
 * Turns a string of music commands into notes with a pitch, a sounding time and a time slot.
 * parseMusic takes characters through Reader, which drops blanks and upper-cases letters. Commands
 * for octave, length, tempo and style change the caller's MusicState, so they hold for later notes
 * and later calls. The first bad command ends the parse, and notes and state changes made before
 * it stay.
 */
#include "pc/machine/music.hpp"

#include <cctype>
#include <cmath>
#include <optional>

namespace pc {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next character that is not a blank, upper-cased; 0 at the end.
  char peek() {
    skipBlanks();
    return at_ < text_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_]))) : 0;
  }
  char take() {
    char c = peek();
    if (c) ++at_;
    return c;
  }
  // Digits, blanks allowed between them; nullopt when there are none.
  std::optional<int> number() {
    if (!std::isdigit(static_cast<unsigned char>(peek()))) return std::nullopt;
    long value = 0;
    while (std::isdigit(static_cast<unsigned char>(peek()))) {
      // The cap keeps a long run of digits from overflowing, and is still far above the limits the
      // commands accept, so such a number is refused.
      value = std::min(value * 10 + (take() - '0'), 1'000'000L);
    }
    return static_cast<int>(value);
  }
  int dots() {
    int n = 0;
    while (peek() == '.') take(), ++n;
    return n;
  }
  std::size_t position() {
    skipBlanks();
    return at_;
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// The semitone of C D E F G A B within the octave.
int semitoneOf(char note) {
  // Indexed by the letter's distance from A: C is entry 2 and gives 0. Only A to G may be passed.
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  return kSemitones[note - 'A'];
}

// A whole note is four quarters; dots lengthen by half each.
double seconds(int length, int tempo, int dots) { return 240.0 / (tempo * length) * std::pow(1.5, dots); }

}  // namespace

// Octave 3, semitone 9 is 440 Hz. A semitone of -1 or 12, from C flat or B sharp, falls correctly
// into the neighbouring octave.
double noteFrequency(int octave, int semitone) { return 440.0 * std::pow(2.0, (octave - 3) + (semitone - 9) / 12.0); }

MusicParse parseMusic(std::string_view commands, MusicState& state) {
  MusicParse result;
  Reader in(commands);
  auto note = [&](double hz, int length, int dots) {
    // Length 4 at tempo 120 takes 240 / 480 = 0.5 s; at articulation 7/8 it sounds for 0.4375 s
    // and the rest is silence. A pause has hz 0: no sound, but a full slot.
    double slot = seconds(length, state.tempo, dots);
    result.notes.push_back({hz, hz > 0 ? slot * state.articulation : 0, slot, state.background});
  };
  auto inRange = [](std::optional<int> v, int low, int high) { return v && *v >= low && *v <= high; };

  while (true) {
    // Taken after blanks and before the command, so an error in a number points at its letter.
    std::size_t start = in.position();
    char c = in.take();
    if (!c) return result;
    bool good = true;
    if (c >= 'A' && c <= 'G') {
      int semitone = semitoneOf(c);
      char accidental = in.peek();
      if (accidental == '#' || accidental == '+') {
        in.take();
        ++semitone;
      } else if (accidental == '-') {
        in.take();
        --semitone;
      }
      int length = state.length;
      // A length after the note holds for this note only; the state keeps its own.
      if (auto n = in.number()) {
        good = inRange(n, 1, 64);
        if (good) length = *n;
      }
      if (good) note(noteFrequency(state.octave, semitone), length, in.dots());
    } else if (c == 'O') {
      auto n = in.number();
      good = inRange(n, 0, 6);
      if (good) state.octave = *n;
    } else if (c == '>') {
      // Steps past either end stay at 6 or 0 without an error, unlike O7.
      state.octave = std::min(state.octave + 1, 6);
    } else if (c == '<') {
      state.octave = std::max(state.octave - 1, 0);
    } else if (c == 'L') {
      auto n = in.number();
      good = inRange(n, 1, 64);
      if (good) state.length = *n;
    } else if (c == 'T') {
      auto n = in.number();
      good = inRange(n, 32, 255);
      if (good) state.tempo = *n;
    } else if (c == 'P') {
      auto n = in.number();
      good = inRange(n, 1, 64);
      if (good) note(0, *n, in.dots());
    } else if (c == 'N') {
      auto n = in.number();
      good = inRange(n, 0, 84);
      if (good) {
        // Note 1 is C of octave 0 and 84 is B of octave 6; 46 gives octave 3, semitone 9, so 440
        // Hz. 0 is a pause.
        double hz = *n == 0 ? 0 : noteFrequency((*n - 1) / 12, (*n - 1) % 12);
        note(hz, state.length, in.dots());
      }
    } else if (c == 'M') {
      // An M at the very end takes 0 here and fails through the default.
      switch (in.take()) {
        case 'N': state.articulation = 7.0 / 8.0; break;
        case 'L': state.articulation = 1.0; break;
        case 'S': state.articulation = 3.0 / 4.0; break;
        case 'F': state.background = false; break;
        case 'B': state.background = true; break;
        default: good = false;
      }
    } else {
      good = false;
    }
    if (!good) {
      result.ok = false;
      result.errorAt = start;
      return result;
    }
  }
}

}  // namespace pc
