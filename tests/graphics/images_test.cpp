// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/graphics/graphics_fixture.h"

namespace {

using Image = std::vector<std::uint8_t>;

// Asks imagesize for the buffer length with the same corners, so getimage has the room it needs.
// Coordinates are relative to the current viewport.
Image GetImage(int left, int top, int right, int bottom) {
  Image image(bgi::imagesize(left, top, right, bottom));
  bgi::getimage(left, top, right, bottom, image.data());
  return image;
}

// Paints every screen pixel a colour that varies with x and y.
void PaintVariedScreen() {
  // The x * y term makes the step from one column to the next differ between rows, so an image put
  // back in the wrong place is unlikely to match. Call this before setting a viewport, since
  // putpixel would otherwise be offset by it.
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) bgi::putpixel(x, y, (x * 7 + y * 3 + x * y) % 16);
}

struct Size {
  int width, height;
};

void PrintTo(const Size& s, std::ostream* out) { *out << s.width << " x " << s.height; }

using GraphicsImageSizeTest = GraphicsParamTest<Size>;

TEST_P(GraphicsImageSizeTest, IsTheHeaderAndTwoPixelsToAByte) {
  const Size s = GetParam();
  // Each row is rounded up to whole bytes before multiplying by the height: 3 x 2 pixels take 2
  // bytes a row, so 4, and 8 with the header.
  const unsigned packed = static_cast<unsigned>((s.width + 1) / 2 * s.height);
  EXPECT_EQ(bgi::imagesize(10, 20, 10 + s.width - 1, 20 + s.height - 1), 4 + packed);
  // Opposite corners given in reverse must yield the same size.
  EXPECT_EQ(bgi::imagesize(10 + s.width - 1, 20 + s.height - 1, 10, 20), 4 + packed);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GraphicsImageSizeTest,
                         ::testing::Values(Size{1, 1}, Size{2, 1}, Size{3, 2}, Size{16, 16}, Size{37, 23},
                                           Size{500, 256}));

TEST_F(GraphicsTest, TheSavedScreenImageFitsIn64Kilobytes) {
  // The region is 500 x 256 pixels, so 250 bytes a row and 64004 in all.
  EXPECT_LT(bgi::imagesize(99, 99, 598, 354), 65536u);
}

TEST_F(GraphicsTest, GetimageWritesSizesAndPacksLeftPixelHigh) {
  bgi::putpixel(10, 20, 0x3);
  bgi::putpixel(11, 20, 0xC);
  bgi::putpixel(12, 20, 0x9);
  bgi::putpixel(10, 21, 0x5);
  const Image image = GetImage(10, 20, 12, 21);
  // The header holds width - 1 and height - 1 as 16-bit numbers, low byte first. Colours 3 and C
  // then share 0x3C, and the 9 left over at the end of the row is padded with a zero half to 0x90.
  EXPECT_EQ(image, (Image{2, 0, 1, 0, 0x3C, 0x90, 0x50, 0x00}));
  // A width above 256 is needed to exercise the high byte: 499 is stored as 243 and 1.
  const Image wide = GetImage(0, 0, 499, 255);
  EXPECT_EQ(wide[0] | wide[1] << 8, 499);
  EXPECT_EQ(wide[2] | wide[3] << 8, 255);
}

struct Placement {
  int left, top, right, bottom;  // the region saved
  int to_x, to_y;                // where it goes back
};

void PrintTo(const Placement& p, std::ostream* out) {
  *out << p.left << "," << p.top << " to " << p.right << "," << p.bottom << " put at " << p.to_x << "," << p.to_y;
}

using GraphicsRoundTripTest = GraphicsParamTest<Placement>;

TEST_P(GraphicsRoundTripTest, PutimageCopiesBackWhatGetimageSaved) {
  const Placement p = GetParam();
  PaintVariedScreen();
  bgi::setviewport(3, 5, 639, 479, 1);  // both work in viewport coordinates
  const Image image = GetImage(p.left, p.top, p.right, p.bottom);
  const int width = p.right - p.left + 1, height = p.bottom - p.top + 1;
  std::vector<int> saved;
  // Records the colours through getpixel, independently of the image format, while the painted
  // screen is still there.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) saved.push_back(bgi::getpixel(p.left + x, p.top + y));
  // Without clearing, pixels left over from the painting could pass for copied ones.
  bgi::cleardevice();
  bgi::putimage(p.to_x, p.to_y, image.data(), bgi::kCopyPut);
  std::size_t i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x, ++i) ASSERT_EQ(bgi::getpixel(p.to_x + x, p.to_y + y), saved[i]) << x << "," << y;
  // The loop above looks only inside the target region; an equal count of non-zero pixels over the
  // whole screen shows that nothing was drawn outside it.
  EXPECT_EQ(DrawnPixels().size(), std::count_if(saved.begin(), saved.end(), [](int c) { return c != 0; }));
}

// With the viewport at (3, 5), the first region is the 500 x 256 area at (99, 99) on the screen.
// The last one goes back one pixel right and down, overlapping its source.
INSTANTIATE_TEST_SUITE_P(Regions, GraphicsRoundTripTest,
                         ::testing::Values(Placement{96, 94, 595, 349, 96, 94}, Placement{0, 0, 36, 22, 200, 300},
                                           Placement{10, 10, 10, 10, 0, 0}, Placement{50, 60, 65, 75, 51, 61}));

// The expected result takes the screen's colour first and the image's second.
struct Mode {
  int operation;
  int (*result)(int screen, int image);
};

void PrintTo(const Mode& m, std::ostream* out) {
  switch (m.operation) {
    case bgi::kCopyPut: *out << "copy"; break;
    case bgi::kXorPut: *out << "xor"; break;
    case bgi::kOrPut: *out << "or"; break;
    case bgi::kAndPut: *out << "and"; break;
    case bgi::kNotPut: *out << "not"; break;
    default: *out << "operation " << m.operation;
  }
}

using GraphicsPutModeTest = GraphicsParamTest<Mode>;

TEST_P(GraphicsPutModeTest, CombinesEveryPairOfColours) {
  const Mode m = GetParam();
  // The image holds colour x in column x; the screen below it colour y in row y.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bgi::putpixel(x, y, x);
  // The image is saved before the second block is painted, and that block lies clear of the first,
  // so neither disturbs the other.
  const Image image = GetImage(0, 0, 15, 15);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) bgi::putpixel(100 + x, 50 + y, y);
  bgi::putimage(100, 50, image.data(), m.operation);
  // All 256 pairs are covered; row 6 and column 3 under xor, for example, must give 5.
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) ASSERT_EQ(ScreenAt(100 + x, 50 + y), m.result(y, x)) << y << " with " << x;
}

// For colours 0 to 15, subtracting from 15 flips all four bits: 5 becomes 10. Copy and not ignore
// what was on the screen.
INSTANTIATE_TEST_SUITE_P(Operations, GraphicsPutModeTest,
                         ::testing::Values(Mode{bgi::kCopyPut, [](int, int image) { return image; }},
                                           Mode{bgi::kXorPut, [](int screen, int image) { return screen ^ image; }},
                                           Mode{bgi::kOrPut, [](int screen, int image) { return screen | image; }},
                                           Mode{bgi::kAndPut, [](int screen, int image) { return screen & image; }},
                                           Mode{bgi::kNotPut, [](int, int image) { return 15 - image; }}));

struct Clip {
  int x, y;        // where the 20 x 10 image goes, in viewport coordinates
  bool clip;       // the viewport (100, 100)-(199, 199) clips
};

void PrintTo(const Clip& c, std::ostream* out) { *out << c.x << "," << c.y << (c.clip ? " clipped" : " unclipped"); }

using GraphicsPutClipTest = GraphicsParamTest<Clip>;

TEST_P(GraphicsPutClipTest, PutsOnlyPixelsInsideTheViewportAndTheScreen) {
  const Clip c = GetParam();
  bgi::setfillstyle(bgi::kSolidFill, 6);
  bgi::bar(0, 0, 19, 9);
  const Image image = GetImage(0, 0, 19, 9);
  bgi::cleardevice();
  // The origin moves to (100, 100) even when clipping is off, so the flag changes only which
  // pixels survive, not where the image goes.
  bgi::setviewport(100, 100, 199, 199, c.clip);
  bgi::putimage(c.x, c.y, image.data(), bgi::kCopyPut);
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      // Turns a screen position back into one within the image. An image put at (-5, -3) spans x
      // 95 to 114 and y 97 to 106 on the screen, and clipping leaves it from (100, 100) onwards.
      const int ix = x - 100 - c.x, iy = y - 100 - c.y;
      const bool in_image = ix >= 0 && ix < 20 && iy >= 0 && iy < 10;
      const bool in_view = x >= 100 && x <= 199 && y >= 100 && y <= 199;
      ASSERT_EQ(ScreenAt(x, y), in_image && (in_view || !c.clip) ? 6 : 0) << x << "," << y;
    }
}

// Unclipped, 530 puts the image across the right edge of the screen and (-110, -105) across the
// top left corner. The last case lies wholly outside the viewport, so nothing may be drawn.
INSTANTIATE_TEST_SUITE_P(Places, GraphicsPutClipTest,
                         ::testing::Values(Clip{-5, -3, true}, Clip{90, 95, true}, Clip{-5, -3, false},
                                           Clip{90, 95, false}, Clip{530, 20, false}, Clip{-110, -105, false},
                                           Clip{200, 0, true}));

TEST_F(GraphicsTest, GetimageReadsZeroOffTheScreen) {
  bgi::setfillstyle(bgi::kSolidFill, 9);
  bgi::bar(0, 0, 639, 479);
  bgi::setviewport(630, 470, 639, 479, 1);
  const Image image = GetImage(8, 8, 11, 11);  // screen (638, 478)-(641, 481)
  EXPECT_EQ(image, (Image{3, 0, 3, 0, 0x99, 0x00, 0x99, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

}  // namespace
