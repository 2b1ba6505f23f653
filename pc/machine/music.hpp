#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace pc {

// What the music command strings set, kept from one string to the next as on the PC.
struct MusicState {
  int octave = 4;
  int length = 4;
  int tempo = 120;
  double articulation = 7.0 / 8.0;
  bool background = false;
};

// One note or rest of a music string: it sounds `hz` for `sounding` seconds and takes `slot`
// seconds before the next one starts (rests: hz 0). `background` is the mode it was played in.
struct MusicNote {
  double hz = 0;
  double sounding = 0;
  double slot = 0;
  bool background = false;
};

struct MusicParse {
  std::vector<MusicNote> notes;
  // Where the first bad command starts; the notes before it stand, nothing after it counts.
  bool ok = true;
  std::size_t errorAt = 0;
};

// Reads a music command string, changing `state` as it goes.
MusicParse parseMusic(std::string_view commands, MusicState& state);

// The frequency of a semitone (0 = C) in an octave; octave 3 starts with middle C, its A is 440 Hz.
double noteFrequency(int octave, int semitone);

}  // namespace pc
