// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/graphics/graphics_fixture.h"

namespace {

// Draws lines and rectangles through the bgi calls and reads the screen back to check exactly
// which pixels changed. Segment and Box values feed the parameterised tests, so one set of checks
// runs over horizontal, vertical, diagonal, shallow, steep and single-point shapes. The checks
// rely on DrawnPixels leaving out pixels of colour 0, and on the screen being blank when a test
// starts. The last test follows the current position through moveto, line and lineto, where the
// order of the calls decides where each lineto starts.
struct Segment {
  int x1, y1, x2, y2;
};

// GoogleTest finds PrintTo through the argument's namespace, so a failing case is reported by its
// coordinates and not as raw bytes.
void PrintTo(const Segment& s, std::ostream* out) { *out << s.x1 << "," << s.y1 << " to " << s.x2 << "," << s.y2; }

using GraphicsLineTest = GraphicsParamTest<Segment>;

TEST_P(GraphicsLineTest, CoversBothEndsWithOnePixelPerStepNearTheTrueLine) {
  const Segment s = GetParam();
  bgi::setcolor(12);
  bgi::line(s.x1, s.y1, s.x2, s.y2);

  const auto drawn = DrawnPixels();
  const int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const int steps = std::max(std::abs(dx), std::abs(dy));
  // One pixel per step along the longer axis, plus the starting pixel: 3,4 to 50,21 has dx 47 and
  // dy 17, so 48 pixels. A gap or a doubled pixel at a bend changes the count.
  EXPECT_EQ(drawn.size(), static_cast<std::size_t>(steps + 1));
  EXPECT_TRUE(drawn.contains({s.x1, s.y1}));
  EXPECT_TRUE(drawn.contains({s.x2, s.y2}));
  for (const Point p : drawn) {
    EXPECT_EQ(ScreenAt(p.x, p.y), 12);
    // Distance from the true line along the minor axis.
    const double off = steps == 0                      ? 0.0
                       : std::abs(dx) >= std::abs(dy) ? p.y - s.y1 - (p.x - s.x1) * double(dy) / dx
                           : p.x - s.x1 - (p.y - s.y1) * double(dx) / dy;
    // Rounding to the nearest pixel is at most half a pixel off; a tie may go either way.
    EXPECT_LE(std::abs(off), 0.5) << p.x << "," << p.y;
  }
}

TEST_P(GraphicsLineTest, ItsReverseCoversTheSamePixels) {
  const Segment s = GetParam();
  bgi::setcolor(12);
  bgi::line(s.x1, s.y1, s.x2, s.y2);
  // Colour 0 erases, so a pixel that the reversed line misses stays behind in colour 12.
  bgi::setcolor(0);
  bgi::line(s.x2, s.y2, s.x1, s.y1);
  EXPECT_TRUE(DrawnPixels().empty());
}

INSTANTIATE_TEST_SUITE_P(Segments, GraphicsLineTest,
                         ::testing::Values(Segment{10, 10, 10, 10}, Segment{5, 7, 40, 7}, Segment{40, 7, 5, 7},
                                           Segment{9, 3, 9, 50}, Segment{9, 50, 9, 3}, Segment{0, 0, 30, 30},
                                           Segment{30, 0, 0, 30}, Segment{3, 4, 50, 21}, Segment{50, 21, 3, 4},
                                           Segment{7, 2, 19, 60}, Segment{19, 60, 7, 2}, Segment{0, 479, 639, 0}));

struct Box {
  int left, top, right, bottom;
};

void PrintTo(const Box& b, std::ostream* out) { *out << b.left << "," << b.top << " to " << b.right << "," << b.bottom; }

using GraphicsRectangleTest = GraphicsParamTest<Box>;

TEST_P(GraphicsRectangleTest, DrawsTheFourEdgesInclusiveAndLeavesTheInside) {
  const Box b = GetParam();
  bgi::setcolor(9);
  bgi::rectangle(b.left, b.top, b.right, b.bottom);

  // std::minmax returns references to its arguments, which stay valid here because b is a named
  // local. Sorting lets the corners come in any order, as in 30,40 to 10,10.
  const auto [x1, x2] = std::minmax(b.left, b.right);
  const auto [y1, y2] = std::minmax(b.top, b.bottom);
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      const bool in_box = x >= x1 && x <= x2 && y >= y1 && y <= y2;
      const bool on_edge = in_box && (x == x1 || x == x2 || y == y1 || y == y2);
      ASSERT_EQ(ScreenAt(x, y), on_edge ? 9 : 0) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, GraphicsRectangleTest,
                         ::testing::Values(Box{10, 20, 50, 60}, Box{5, 5, 5, 5}, Box{30, 40, 10, 10},
                                           Box{0, 0, 639, 479}, Box{100, 7, 101, 8}));

TEST_F(GraphicsTest, LinetoDrawsFromTheCurrentPositionWhichLineLeavesAlone) {
  bgi::setcolor(3);
  bgi::moveto(5, 5);
  // Far from the other strokes on purpose: if line moved the current position, the next lineto
  // would start at 200,200 and column 5 would stay blank.
  bgi::line(100, 100, 200, 200);
  bgi::lineto(5, 20);
  bgi::lineto(25, 20);

  for (int y = 5; y <= 20; ++y) EXPECT_EQ(ScreenAt(5, y), 3) << y;
  for (int x = 5; x <= 25; ++x) EXPECT_EQ(ScreenAt(x, 20), 3) << x;
  EXPECT_EQ(ScreenAt(5, 4), 0);
  EXPECT_EQ(ScreenAt(26, 20), 0);
  EXPECT_EQ(bgi::graphics.current_x, 25);
  EXPECT_EQ(bgi::graphics.current_y, 20);
}

}  // namespace
