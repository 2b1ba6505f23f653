#include <gtest/gtest.h>

#include <set>

#include "pc/host/png/png_picture.hpp"
#include "pc/host/render.hpp"
#include "pc/runtime/graphics/tests/sample_scene.hpp"
#include "pc/runtime/graphics/tests/screen_fixture.hpp"

namespace {

// Leaves graphics_scene_mode<N>.png in the build folder for a person to look at; checks that
// what a person would see there is the scene in the mode's colours.
TEST(GraphicsPicture, SampleSceneInEveryModeThroughThePngPath) {
  for (int mode : {4, 5, 6}) {
    graphics_test::Screen s(mode);
    graphics_test::drawSampleScene(s.g);
    auto file = std::filesystem::path(GRAPHICS_PICTURE_DIR) / ("graphics_scene_mode" + std::to_string(mode) + ".png");
    std::string error;
    ASSERT_TRUE(pc::writePng(pc::renderScreen(s.machine.video()), file, &error)) << error;
    auto picture = pc::readPng(file);
    ASSERT_TRUE(picture) << file;

    std::set<uint32_t> shown(picture->pixels.begin(), picture->pixels.end());
    // Black, cyan, magenta, white; black and white in 640 x 200.
    const std::set<uint32_t> palette =
        mode == 6 ? std::set<uint32_t>{0x000000, 0xFFFFFF} : std::set<uint32_t>{0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};
    EXPECT_EQ(shown, palette) << "mode " << mode << ": every colour of the mode and no other";

    // Picture pixels per screen pixel, across and down.
    const int sx = pc::Picture::kWidth / s.g.width(), sy = pc::Picture::kHeight / s.g.height();
    for (auto [x, y] : {std::pair{0, 0}, {s.g.width() / 2, 60}, {8 * 2 + 1, 8 + 3}, {s.g.width() - 1, 199}})
      EXPECT_EQ(picture->at(x * sx, y * sy), pc::graphicsColour(mode, static_cast<uint8_t>(s.at(x, y))))
          << "mode " << mode << " at " << x << "," << y;
  }
}

}  // namespace
