#include <gtest/gtest.h>

#include <filesystem>

#include "pc/frontends/png/png_picture.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

TEST(PngPicture, WritesAPictureThatReadsBackPixelForPixel) {
  pc::Video v(pc::Adapter::Colour, 3);
  for (int c = 0; c < 80; ++c) v.writeCell(c % 25, c, static_cast<uint8_t>(0xB0 + c % 40), static_cast<uint8_t>(c));
  pc::Picture picture = pc::renderScreen(v);
  auto file = pc::testing::freshDisk() / "screen.png";
  ASSERT_TRUE(pc::writePng(picture, file));
  auto back = pc::readPng(file);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(*back == picture);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST(PngPicture, AnUnwritablePlaceIsReportedAndLeavesNothing) {
  auto dir = pc::testing::freshDisk();
  std::string error;
  EXPECT_FALSE(pc::writePng(pc::Picture{}, dir / "missing" / "screen.png", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  EXPECT_FALSE(pc::readPng(dir / "missing" / "screen.png").has_value());
}

}  // namespace
