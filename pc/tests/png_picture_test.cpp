/*
 * Writes pictures as PNG files and reads them back, checking that the pixels survive and that a
 * path in a folder that does not exist fails cleanly on both sides. writePng reports failure by
 * returning false and filling the error text, readPng by an empty optional.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "pc/host/png/png_picture.hpp"
#include "pc/testing/headless_run.hpp"

namespace {

TEST(PngPicture, WritesAPictureThatReadsBackPixelForPixel) {
  pc::Video v(pc::Adapter::Colour, 3);
  // One cell in each column, with 40 characters and 80 attributes, varies shapes and colours.
  for (int c = 0; c < 80; ++c) v.writeCell(c % 25, c, static_cast<uint8_t>(0xB0 + c % 40), static_cast<uint8_t>(c));
  pc::Picture picture = pc::renderScreen(v);
  auto file = pc::testing::freshDisk() / "screen.png";
  ASSERT_TRUE(pc::writePng(picture, file));
  auto back = pc::readPng(file);
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(*back == picture);
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));

  // the file itself is the 4:3 screen: 640x480 in the header's big-endian width and height
  std::ifstream in(file, std::ios::binary);
  std::vector<unsigned char> head(24);
  in.read(reinterpret_cast<char*>(head.data()), 24);
  // The 8-byte signature and the IHDR chunk's length and type come first, so the width is at 16
  // and the height at 20.
  auto word = [&](size_t at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
  EXPECT_EQ(word(16), 640);
  EXPECT_EQ(word(20), 480);
}

TEST(PngPicture, AnUnwritablePlaceIsReportedAndLeavesNothing) {
  auto dir = pc::testing::freshDisk();
  std::string error;
  EXPECT_FALSE(pc::writePng(pc::Picture{}, dir / "missing" / "screen.png", &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
  EXPECT_FALSE(pc::readPng(dir / "missing" / "screen.png").has_value());
}

}  // namespace
