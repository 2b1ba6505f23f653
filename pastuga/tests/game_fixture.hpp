#pragma once
#include <filesystem>
#include <string>

#include "pastuga/game.hpp"
#include "pc/machine/machine.hpp"

namespace pastuga_test {

// A game on a machine of its own with a virtual clock and no front-end: keys are pushed into the
// buffer, frames are played one by one.
struct GameScreen {
  // The disk folder is the system's temporary one unless a test gives its own.
  explicit GameScreen(const std::filesystem::path& disk = std::filesystem::temp_directory_path());

  // Level set-up of a real game at `level`.
  void startLevel(int level = 1);
  void press(uint8_t ch);
  void pressExtended(uint8_t scan);
  // Plays frames; stops early (false) at a frame that does not continue.
  bool frames(int count);

  // Only egg `slot` stays, whole at world x on `floor`; the view is drawn again.
  void onlyEgg(int slot, float x, int floor);
  // Moves the man between frames, his image with him.
  void placeMan(float x);
  // Shows another view (between frames, with the man not yet drawn).
  void showView(float viewOffset);
  // Text of a 1-based row from a 1-based column, `length` cells.
  std::string text(int row, int column, int length) const;

  int at(float x, float y) const { return game.g.pixel(x, y); }
  // Pixels of colour `colour` in the rectangle with these inclusive corners.
  int count(int colour, int left, int top, int right, int bottom) const;
  const pc::Image& manImage() const;
  // The screen's picture as a PNG in the build folder, for a person to look at.
  void picture(const std::string& name) const;

  mutable pc::Machine machine;
  pastuga::Game game;
};

}  // namespace pastuga_test
