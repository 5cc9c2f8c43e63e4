// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "tests/graphics/graphics_fixture.h"

namespace {

// Fills bars and 3-D bars and compares the screen, pixel by pixel, with a model worked out in the
// test itself. A box takes its corners in either order and includes all its edges, which gives the
// area a bar should cover. Patterns are modelled by a formula or by rows of bits, both tied to
// absolute screen coordinates, so neither the bar's corner nor the viewport may shift them. For
// 3-D bars a list of segments is turned into outline pixels, which take precedence over the fill
// of the face.
struct Box {
  int left, top, right, bottom;
  bool Holds(int x, int y) const {
    return x >= std::min(left, right) && x <= std::max(left, right) && y >= std::min(top, bottom) &&
           y <= std::max(top, bottom);
  }
};

void PrintTo(const Box& b, std::ostream* out) { *out << b.left << "," << b.top << " to " << b.right << "," << b.bottom; }

using GraphicsBarTest = GraphicsParamTest<Box>;

TEST_P(GraphicsBarTest, FillsCornerToCornerInclusiveWithoutOutline) {
  const Box b = GetParam();
  // The drawing colour differs from the fill, so an outline would show up as wrong pixels.
  bgi::setcolor(4);
  bgi::setfillstyle(bgi::kSolidFill, 2);
  bgi::bar(b.left, b.top, b.right, b.bottom);
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) ASSERT_EQ(ScreenAt(x, y), b.Holds(x, y) ? 2 : 0) << x << "," << y;
}

// Covers a single pixel, corners given in reverse, the whole screen and a bar ending in the last
// column.
INSTANTIATE_TEST_SUITE_P(Boxes, GraphicsBarTest,
                         ::testing::Values(Box{10, 20, 30, 40}, Box{5, 5, 5, 5}, Box{30, 40, 10, 20},
                                           Box{0, 0, 639, 479}, Box{638, 0, 639, 0}));

TEST_F(GraphicsTest, EmptyFillPaintsColourZeroWhateverTheBackground) {
  bgi::setfillstyle(bgi::kSolidFill, 6);
  bgi::bar(0, 0, 50, 50);
  bgi::setbkcolor(3);
  EXPECT_EQ(ScreenAt(60, 60), 0) << "setbkcolor writes no pixels";
  EXPECT_EQ(bgi::getbkcolor(), 3);
  // Colour 9 must have no effect: the empty pattern is expected to leave 0 over the 6 painted
  // before.
  bgi::setfillstyle(bgi::kEmptyFill, 9);
  bgi::bar(10, 10, 20, 20);
  const Box cleared{10, 10, 20, 20};
  for (int y = 0; y <= 50; ++y)
    for (int x = 0; x <= 50; ++x) ASSERT_EQ(ScreenAt(x, y), cleared.Holds(x, y) ? 0 : 6) << x << "," << y;
  bgi::cleardevice();
  EXPECT_EQ(ScreenAt(5, 5), 0);
}

// The interleave pattern: two pixels lit, two clear, shifted by two each row.
bool InterleaveLit(int x, int y) { return ((x / 2) + y) % 2 == 0; }

TEST_F(GraphicsTest, InterleaveIsAlignedToTheScreen) {
  bgi::setviewport(1, 2, 639, 479, 1);  // odd origin: the pattern must not follow it
  bgi::setfillstyle(bgi::kInterleaveFill, 7);
  bgi::bar(3, 5, 20, 17);
  bgi::bar(10, 10, 30, 25);  // overlapping: both bars keep one pattern
  // These are the two bars in screen coordinates: the viewport origin (1, 2) moves (3, 5) to (4,
  // 7).
  const Box first{4, 7, 21, 19}, second{11, 12, 31, 27};
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool filled = first.Holds(x, y) || second.Holds(x, y);
      // For example, (6, 7) gives 3 + 7 = 10 and is lit, while (4, 7) gives 2 + 7 = 9 and stays
      // clear.
      ASSERT_EQ(ScreenAt(x, y), filled && InterleaveLit(x, y) ? 7 : 0) << x << "," << y;
    }
}

struct PatternRows {
  int pattern;
  std::array<std::uint8_t, 8> rows;  // bit 7 the left column
};

// The published rows of patterns whose shape a reader can check by eye.
const PatternRows kPublishedRows[] = {
    {bgi::kSlashFill, {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70}},
    {bgi::kXHatchFill, {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81}},
    {bgi::kInterleaveFill, {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33}},
    {bgi::kWideDotFill, {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00}},
    {bgi::kLineFill, {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}},
};

TEST_F(GraphicsTest, PatternsDrawTheirPublishedRows) {
  for (const PatternRows& p : kPublishedRows) {
    SCOPED_TRACE(p.pattern);
    // All patterns are drawn in the same place, so the pixels of the one before must go first.
    bgi::cleardevice();
    bgi::setfillstyle(p.pattern, 14);
    // 16 and 24 are multiples of 8, so the first row and column of the pattern fall on the bar's
    // top left corner.
    bgi::bar(16, 24, 23, 31);
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) {
        // The shift is done in int and brings the bit for this column to bit 7; a row of 0x40
        // would be lit at column 1 alone.
        const bool lit = (p.rows[static_cast<std::size_t>(row)] << col) & 0x80;
        ASSERT_EQ(ScreenAt(16 + col, 24 + row), lit ? 14 : 0) << col << "," << row;
      }
  }
}

using Tile = std::array<int, 64>;

// The 8 x 8 block of the screen at (x, y).
Tile TileAt(int x, int y) {
  Tile tile{};
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) tile[static_cast<std::size_t>(row * 8 + col)] = ScreenAt(x + col, y + row);
  return tile;
}

TEST_F(GraphicsTest, EveryPatternRepeatsEveryEightPixelsFromTheScreenOrigin) {
  std::set<Tile> tiles;
  // Relies on the pattern constants being consecutive numbers between these two.
  for (int pattern = bgi::kEmptyFill; pattern <= bgi::kCloseDotFill; ++pattern) {
    bgi::cleardevice();
    bgi::setfillstyle(pattern, 15);
    bgi::bar(0, 0, 31, 31);
    bgi::bar(43, 37, 80, 70);  // a bar off the 8-pixel grid
    const Tile tile = TileAt(0, 0);
    // Each block starts on a multiple of 8 and lies wholly inside one of the bars: the first two
    // in the bar at the origin, the others in the one off the grid.
    for (const Point at : {Point{8, 0}, Point{16, 24}, Point{48, 40}, Point{64, 56}})
      EXPECT_EQ(TileAt(at.x, at.y), tile) << pattern << " at " << at.x << "," << at.y;
    const auto lit = std::count(tile.begin(), tile.end(), 15);
    const bool plain = pattern == bgi::kEmptyFill || pattern == bgi::kSolidFill;
    if (!plain) {
      EXPECT_TRUE(lit > 0 && lit < 64) << pattern;
    }
    tiles.insert(tile);
  }
  // The set drops equal tiles, so this count also proves that no two patterns look alike.
  EXPECT_EQ(tiles.size(), 12u);
}

TEST_F(GraphicsTest, AnUnknownPatternIsRefused) {
  // Sets known values first, so that the checks below show a refused call changing neither the
  // pattern nor the colour.
  bgi::setfillstyle(bgi::kInterleaveFill, 4);
  bgi::setfillstyle(12, 5);
  EXPECT_EQ(bgi::graphresult(), bgi::kGrError);
  EXPECT_EQ(bgi::graphics.fill_pattern, bgi::kInterleaveFill);
  EXPECT_EQ(bgi::graphics.fill_colour, 4);
}

// The lines of a 3-D bar's outline, as end points of horizontal, vertical
// or 45-degree segments.
std::set<Point> Bar3dOutline(Box b, int d, bool top) {
  // The four edges of the face, the slanted edge at its bottom right and the far vertical edge are
  // there with or without a top.
  std::vector<std::array<Point, 2>> lines = {
      {Point{b.left, b.top}, Point{b.right, b.top}},         {Point{b.left, b.bottom}, Point{b.right, b.bottom}},
      {Point{b.left, b.top}, Point{b.left, b.bottom}},       {Point{b.right, b.top}, Point{b.right, b.bottom}},
      {Point{b.right, b.bottom}, Point{b.right + d, b.bottom - d}},
      {Point{b.right + d, b.bottom - d}, Point{b.right + d, b.top - d}}};
  if (top) {
    lines.push_back({Point{b.left, b.top}, Point{b.left + d, b.top - d}});
    lines.push_back({Point{b.right, b.top}, Point{b.right + d, b.top - d}});
    lines.push_back({Point{b.left + d, b.top - d}, Point{b.right + d, b.top - d}});
  }
  std::set<Point> points;
  for (const auto& [from, to] : lines) {
    // The longer side gives the number of steps, so the divisions below are exact for the three
    // allowed directions: from (200, 150) to (204, 146), step 1 is (201, 149). A segment of a
    // single point has 0 steps, and the divisor is then raised to 1.
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    for (int k = 0; k <= steps; ++k)
      points.insert({from.x + (to.x - from.x) * k / std::max(steps, 1), from.y + (to.y - from.y) * k / std::max(steps, 1)});
  }
  return points;
}

using GraphicsBar3dTest = GraphicsParamTest<bool>;

TEST_P(GraphicsBar3dTest, OutlinesTheFaceAndGoesDepthRightAndUp) {
  const bool top = GetParam();
  const Box face{100, 100, 200, 150};
  const int depth = 4;
  bgi::setcolor(15);
  bgi::setfillstyle(bgi::kSolidFill, 14);
  bgi::bar3d(face.left, face.top, face.right, face.bottom, depth, top);
  const std::set<Point> outline = Bar3dOutline(face, depth, top);
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      // The edges of the face belong to both the outline and the box, so the outline has to be
      // asked first.
      const int expected = outline.contains({x, y}) ? 15 : face.Holds(x, y) ? 14 : 0;
      ASSERT_EQ(ScreenAt(x, y), expected) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(TopFlag, GraphicsBar3dTest, ::testing::Bool());

}  // namespace
