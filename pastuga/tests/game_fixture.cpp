/*
 * Builds a game on a virtual clock and lets a test drive it: set a level up, push keys, play
 * frames, rearrange eggs and man, then read pixels and text back. The helpers share the one game
 * and its machine, so each works on what the calls before it left on the screen.
 */
#include "pastuga/tests/game_fixture.hpp"

#include <cmath>
#include <stdexcept>

#include "pastuga/level_setup.hpp"
#include "pastuga/play.hpp"
#include "pastuga/screen_layout.hpp"
#include "pc/host/frontend_port.hpp"
#include "pc/host/png/png_picture.hpp"
#include "pc/host/render.hpp"

namespace pastuga_test {

GameScreen::GameScreen(const std::filesystem::path& disk) : machine(pc::Profile{}, pc::Clock::virtualAt(0), disk), game(machine) {
  // createImages works through game.g, so the graphics mode has to be set first.
  if (!game.g.setMode(4)) throw std::runtime_error("no graphics");
  game.images = pastuga::createImages(game.g);
}

void GameScreen::startLevel(int level) {
  game.level = level;
  pastuga::setUpLevel(game);
}

void GameScreen::press(uint8_t ch) { pc::FrontendPort(machine).pushKey({ch, 0}); }
void GameScreen::pressExtended(uint8_t scan) { pc::FrontendPort(machine).pushKey({0, scan}); }

bool GameScreen::frames(int count) {
  for (int i = 0; i < count; ++i)
    if (pastuga::playFrame(game) != pastuga::FrameEnd::Continue) return false;
  return true;
}

void GameScreen::onlyEgg(int slot, float x, int floor) {
  // State 4 is a destroyed egg. eggsLeft is not touched, so the set-up's 10 stands. The floor
  // counts from 0, and floor 1 gives y 74.
  for (pastuga::Egg& e : game.eggs) e = {0, 29, 4};
  game.egg(slot) = {x, 45.0f * static_cast<float>(floor) + 29, 1};
  pastuga::redrawView(game);
}

void GameScreen::placeMan(float x) {
  // Putting is exclusive-or: the first call takes off the man drawn at the old x, the second draws
  // him at the new one.
  pastuga::toggleMan(game);
  game.manX = x;
  pastuga::toggleMan(game);
}

void GameScreen::showView(float viewOffset) {
  game.viewOffset = viewOffset;
  pastuga::redrawView(game);
}

std::string GameScreen::text(int row, int column, int length) const {
  std::string s;
  for (int c = column; c < column + length; ++c) s += static_cast<char>(machine.video().cell(row - 1, c - 1).ch);
  return s;
}

int GameScreen::count(int colour, int left, int top, int right, int bottom) const {
  int n = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) n += game.g.pixel(x, y) == colour;
  return n;
}

const pc::Image& GameScreen::manImage() const { return game.images.man[static_cast<size_t>(std::floor(game.manFrame))]; }

void GameScreen::picture(const std::string& name) const {
  pc::writePng(pc::renderScreen(machine.video()), std::filesystem::path(PASTUGA_PICTURE_DIR) / (name + ".png"));
}

}  // namespace pastuga_test
