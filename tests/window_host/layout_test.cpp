// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "platform/window_host/layout.h"

namespace {

using platform::PixelRect;

// Checks the arithmetic that places a 640 x 480 screen in a window, with no window opened.
// InitialScale picks the size of a new window, FitScreen finds the screen's rectangle inside an
// area, and AreaToScreen and ScreenToArea convert points through such a rectangle. The palette is
// checked here as well, by sample entries.
struct PaletteCase {
  int index;
  platform::Rgb rgb;
};

// A bright colour is its dark one plus 85 in each part: 1 is 0, 0, 170 and 9 is 85, 85, 255. Entry
// 6 breaks the pattern, its green halved to make brown.
const PaletteCase kPaletteCases[] = {
    {0, {0, 0, 0}},       {1, {0, 0, 170}},     {6, {170, 85, 0}},     {7, {170, 170, 170}},
    {8, {85, 85, 85}},    {9, {85, 85, 255}},   {14, {255, 255, 85}},  {15, {255, 255, 255}},
};

TEST(Layout, PaletteIsTheEgaDefault) {
  for (const PaletteCase& c : kPaletteCases) {
    SCOPED_TRACE(c.index);
    const platform::Rgb& rgb = platform::kPalette[static_cast<std::size_t>(c.index)];
    EXPECT_EQ(rgb.red, c.rgb.red);
    EXPECT_EQ(rgb.green, c.rgb.green);
    EXPECT_EQ(rgb.blue, c.rgb.blue);
  }
}

struct ScaleCase {
  int desktop_width, desktop_height;
  int scale;
};

// The scale is 2 at most, even on 3840 x 2160, and 1 at least, even where 800 x 400 is too low for
// the screen.
const ScaleCase kScaleCases[] = {
    {1920, 1080, 2}, {1280, 960, 2}, {3840, 2160, 2}, {1366, 740, 1}, {1279, 1000, 1}, {800, 400, 1},
};

TEST(Layout, NewWindowIsTwiceTheScreenWhereItFits) {
  for (const ScaleCase& c : kScaleCases) {
    SCOPED_TRACE(testing::Message() << c.desktop_width << "x" << c.desktop_height);
    EXPECT_EQ(platform::InitialScale(c.desktop_width, c.desktop_height), c.scale);
  }
}

struct FitCase {
  int area_width, area_height;
  PixelRect screen;
};

// For 1920 x 1080 the width allows 3 and the height 2, so 2 wins; the borders are (1920 - 1280) /
// 2 = 320 and (1080 - 960) / 2 = 60. Odd remainders round down, and an empty area gives an empty
// rectangle.
const FitCase kFitCases[] = {
    {1280, 960, {0, 0, 1280, 960}},
    {640, 480, {0, 0, 640, 480}},
    {1920, 1080, {320, 60, 1280, 960}},  // full HD: 2x, letterboxed
    {2560, 1440, {320, 0, 1920, 1440}},  // 3x
    {1279, 960, {319, 240, 640, 480}},   // a pixel short of 2x falls to 1x
    {641, 481, {0, 0, 640, 480}},
    {320, 480, {0, 120, 320, 240}},      // below 1x: shrunk, aspect kept
    {640, 240, {160, 0, 320, 240}},
    {0, 0, {0, 0, 0, 0}},
};

TEST(Layout, ScreenIsFittedByAWholeFactorAndCentred) {
  for (const FitCase& c : kFitCases) {
    SCOPED_TRACE(testing::Message() << c.area_width << "x" << c.area_height);
    const PixelRect r = platform::FitScreen(c.area_width, c.area_height);
    EXPECT_EQ(r.x, c.screen.x);
    EXPECT_EQ(r.y, c.screen.y);
    EXPECT_EQ(r.width, c.screen.width);
    EXPECT_EQ(r.height, c.screen.height);
  }
}

struct PointCase {
  int x, y;
  PixelRect screen;
  int screen_x, screen_y;
};

// The origin is taken off before scaling: 960 - 320 = 640, halved, is 320. Points outside the
// rectangle are clamped to the nearest edge pixel.
const PointCase kPointCases[] = {
    {0, 0, {0, 0, 1280, 960}, 0, 0},
    {1, 1, {0, 0, 1280, 960}, 0, 0},
    {2, 3, {0, 0, 1280, 960}, 1, 1},
    {1279, 959, {0, 0, 1280, 960}, 639, 479},
    {320, 60, {320, 60, 1280, 960}, 0, 0},
    {100, 30, {320, 60, 1280, 960}, 0, 0},         // in the left border
    {1919, 1079, {320, 60, 1280, 960}, 639, 479},  // beyond the bottom right
    {960, 540, {320, 60, 1280, 960}, 320, 240},
    {319, 239, {0, 0, 640, 480}, 319, 239},
    {159, 119, {0, 0, 320, 240}, 318, 238},  // shrunk: every other pixel
};

TEST(Layout, WindowPointsMapToScreenPixels) {
  for (const PointCase& c : kPointCases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    const platform::ScreenPoint p = platform::AreaToScreen(c.x, c.y, c.screen);
    EXPECT_EQ(p.x, c.screen_x);
    EXPECT_EQ(p.y, c.screen_y);
  }
}

// The system pointer put on a screen pixel reads back as that pixel.
TEST(Layout, ScreenPixelsMapBackToTheirWindowPoints) {
  // No shrunk rectangle belongs here: below 1x several pixels share a window point and cannot all
  // read back.
  const PixelRect screens[] = {{0, 0, 640, 480}, {0, 0, 1280, 960}, {320, 60, 1280, 960}, {7, 3, 1920, 1440}};
  for (const PixelRect& screen : screens) {
    SCOPED_TRACE(testing::Message() << screen.width << " at " << screen.x << "," << screen.y);
    for (const platform::ScreenPoint pixel : {platform::ScreenPoint{0, 0}, {1, 2}, {163, 409}, {409, 250}, {639, 479}}) {
      const platform::ScreenPoint area = platform::ScreenToArea(pixel, screen);
      const platform::ScreenPoint back = platform::AreaToScreen(area.x, area.y, screen);
      EXPECT_EQ(back.x, pixel.x);
      EXPECT_EQ(back.y, pixel.y);
    }
  }
}

}  // namespace
