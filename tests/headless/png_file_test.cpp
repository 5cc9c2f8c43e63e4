// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <png.h>

#include <array>
#include <cstdint>

#include "platform/headless/png_file.h"

namespace {

// The default EGA/VGA palette.
constexpr std::array<std::array<int, 3>, 16> kColours{{
    {0, 0, 0},      {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
    {170, 0, 0},    {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
    {85, 85, 85},   {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
    {255, 85, 85},  {255, 85, 255}, {255, 255, 85}, {255, 255, 255},
}};

// Gives stripes three pixels wide that shift by five colours on each row: at x 6, y 1 it is 2 + 5
// = 7. Swapped axes or a slipped row or column therefore show up, and all 16 colours occur.
int IndexAt(int x, int y) { return (x / 3 + y * 5) % 16; }

TEST(PngFile, WritesTheScreenInTheColoursItShows) {
  bgi::Page page;
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x)
      page.pixels[static_cast<std::size_t>(y * bgi::kScreenWidth + x)] =
          static_cast<std::uint8_t>(IndexAt(x, y));
  const std::string path = "png_file_screen.png";
  // Colour 0 shows as the background colour; the others keep theirs.
  for (const int background : {0, 3}) {
    SCOPED_TRACE(background);
    ASSERT_TRUE(platform::WriteScreenPng(path, page, background));
    const auto image = platform::ReadPngRgb(path);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, bgi::kScreenWidth);
    ASSERT_EQ(image->height, bgi::kScreenHeight);
    // Mismatches are counted and reported once, as a check per channel could print up to 921,600
    // failures.
    int wrong = 0;
    for (int y = 0; y < bgi::kScreenHeight; ++y) {
      for (int x = 0; x < bgi::kScreenWidth; ++x) {
        const int index = IndexAt(x, y);
        // With background 3, a pixel of index 0 must read back as 0,170,170, while index 3 keeps
        // that same colour.
        const auto& colour = kColours[static_cast<std::size_t>(index == 0 ? background : index)];
        for (int c = 0; c < 3; ++c)
          if (image->rgb[static_cast<std::size_t>((y * bgi::kScreenWidth + x) * 3 + c)] != colour[c])
            ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0);
  }

  png_image header{};
  // libpng's simplified interface needs the version set and the other fields zero before reading
  // begins.
  header.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&header, path.c_str()));
  // ReadPngRgb expands to RGB and hides how the file is stored, so the header is read directly to
  // check for a palette of 16 entries.
  EXPECT_TRUE(header.format & PNG_FORMAT_FLAG_COLORMAP);
  EXPECT_EQ(header.colormap_entries, 16u);
  // Only the header was read; this releases what libpng still holds for the unfinished read.
  png_image_free(&header);
}

TEST(PngFile, ReportsFilesItCannotWriteOrRead) {
  EXPECT_FALSE(platform::WriteScreenPng("no/such/folder/screen.png", bgi::Page{}, 0));
  EXPECT_FALSE(platform::ReadPngRgb("no/such/folder/screen.png"));
}

}  // namespace
