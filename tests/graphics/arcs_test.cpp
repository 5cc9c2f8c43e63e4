// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <vector>

#include "tests/graphics/graphics_fixture.h"

namespace {

// Draws circles, discs, pie slices and ellipses round one centre and judges them by reading the
// screen back as sets of pixels. Reference shapes come from the same library and are usually drawn
// on page 1, so page 0 holds just the shape under test. Small geometry helpers then pick the
// reference pixels inside a wedge, or measure how far a pixel lies from an ideal line or curve.
// Colours act as labels: outline and fill get different colours where a test must tell them apart,
// and the same one where it must not.
constexpr Point kCentre{320, 240};

// A disc drawn the way the program draws them: fill and outline alike.
void Disc(int radius, int colour) {
  bgi::setcolor(colour);
  bgi::setfillstyle(bgi::kSolidFill, colour);
  bgi::pieslice(kCentre.x, kCentre.y, 0, 360, radius);
}

// The pixels of a disc, drawn on the hidden page.
std::set<Point> DiscPixels(int radius) {
  // PixelsOf reads a page by its number, but drawing goes to the active page, so page 0 must be
  // made active again or the caller's next shape would land on page 1.
  bgi::setactivepage(1);
  Disc(radius, 14);
  bgi::setactivepage(0);
  return PixelsOf(14, 1);
}

// Collects whatever has colour 9 on the page, which is not cleared first, so the page must hold no
// other pixels of that colour. The drawing colour is still 9 on return, so callers set their own
// before drawing on.
std::set<Point> CirclePixels(int radius, int page) {
  bgi::setactivepage(page);
  bgi::setcolor(9);
  bgi::circle(kCentre.x, kCentre.y, radius);
  bgi::setactivepage(0);
  return PixelsOf(9, page);
}

double Distance(Point p) { return std::hypot(p.x - kCentre.x, p.y - kCentre.y); }

// Whether the direction from the centre to p lies from start to end,
// counter-clockwise, with the y axis pointing up.
bool InWedge(Point p, int start, int end) {
  // The centre has no direction and belongs to each wedge. A full turn needs its own case because
  // wrap(360) is 0, which would shrink the wedge to a single ray.
  if (p == kCentre || end - start >= 360) return true;
  // One fmod keeps the sign of its argument, so -90 stays -90; adding 360 and reducing again gives
  // 270, while 350 goes to 710 and back to 350.
  const auto wrap = [](double degrees) { return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); };
  const double angle = std::atan2(kCentre.y - p.y, p.x - kCentre.x) * 180.0 / std::numbers::pi;
  const double from_start = wrap(angle - start);
  // Measuring from start lets a wedge cross zero: for 350 to 10, a pixel at 5 degrees is 15 past
  // the start, within the sweep of 20. The last test keeps a pixel on the start ray that rounding
  // has put just below it, where wrap yields almost 360.
  return from_start <= wrap(end - start) + 1e-7 || from_start >= 360.0 - 1e-7;
}

using GraphicsDiscTest = GraphicsParamTest<int>;

TEST_P(GraphicsDiscTest, HoldsThePixelsWithinHalfAPixelOfTheRadius) {
  const int r = GetParam();
  Disc(r, 14);
  const auto disc = DrawnPixels();
  EXPECT_TRUE(disc.contains(kCentre));
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x) {
      const double d = Distance({x, y});
      // Pixels in the ring between the two limits may go either way. For radius 4, everything up
      // to 3.5 away must be drawn and everything beyond 4.5 must not. At radius 0 the centre
      // itself falls in this ring, hence the separate check above.
      if (d <= r - 0.5 || d > r + 0.5) {
        ASSERT_EQ(disc.contains({x, y}), d <= r - 0.5) << x << "," << y;
      }
    }
  // The four tips lie exactly r away, inside the undecided ring, so the loop above says nothing
  // about them.
  for (const Point end : {Point{r, 0}, Point{-r, 0}, Point{0, r}, Point{0, -r}})
    EXPECT_TRUE(disc.contains({kCentre.x + end.x, kCentre.y + end.y})) << end.x << "," << end.y;
}

TEST_P(GraphicsDiscTest, IsSymmetricAndConvexRowByRow) {
  const int r = GetParam();
  Disc(r, 14);
  const auto disc = DrawnPixels();
  for (const Point p : disc) {
    const int dx = p.x - kCentre.x, dy = p.y - kCentre.y;
    // Mirroring left to right, top to bottom and across the diagonal generates all eight
    // symmetries of the disc.
    for (const Point q : {Point{-dx, dy}, Point{dx, -dy}, Point{dy, dx}})
      ASSERT_TRUE(disc.contains({kCentre.x + q.x, kCentre.y + q.y})) << dx << "," << dy;
    // Stepping from any pixel towards the middle column must stay on the disc; the left half
    // follows from the mirror check.
    if (dx > 0) {
      ASSERT_TRUE(disc.contains({p.x - 1, p.y})) << dx << "," << dy;  // no holes in a row
    }
  }
}

TEST_P(GraphicsDiscTest, CircleIsTheBorderOfTheDiscOfTheSameRadius) {
  const int r = GetParam();
  const auto disc = DiscPixels(r);
  std::set<Point> border;
  // A border pixel has at least one of its four side neighbours outside the disc. At radius 0 the
  // single pixel is its own border.
  for (const Point p : disc)
    for (const Point n : {Point{p.x + 1, p.y}, Point{p.x - 1, p.y}, Point{p.x, p.y + 1}, Point{p.x, p.y - 1}})
      if (!disc.contains(n)) border.insert(p);
  EXPECT_EQ(CirclePixels(r, 0), border);
}

TEST_P(GraphicsDiscTest, EllipseWithEqualRadiiIsTheCircle) {
  const int r = GetParam();
  bgi::setcolor(9);
  bgi::ellipse(kCentre.x, kCentre.y, 0, 360, r, r);
  // Both shapes use colour 9, so it is the separate pages that keep them apart, whichever argument
  // is evaluated first.
  EXPECT_EQ(PixelsOf(9, 0), CirclePixels(r, 1));
}

INSTANTIATE_TEST_SUITE_P(Radii, GraphicsDiscTest, ::testing::Values(0, 1, 2, 3, 4, 5, 7, 8, 12, 16, 19, 33, 34, 60));

TEST_F(GraphicsTest, RadiusOneDiscIsAPlus) {
  Disc(1, 15);
  // The diagonal neighbours are about 1.41 away, inside the ring the general test leaves open, so
  // their absence is pinned here.
  const std::set<Point> plus = {{320, 239}, {319, 240}, {320, 240}, {321, 240}, {320, 241}};
  EXPECT_EQ(DrawnPixels(), plus);
}

TEST_F(GraphicsTest, RadiusFourDiscIsARoundNineByNineBlob) {
  Disc(4, 15);
  const auto disc = DrawnPixels();
  for (int d = -4; d <= 4; ++d) {
    EXPECT_TRUE(disc.contains({kCentre.x + d, kCentre.y})) << d;
    EXPECT_TRUE(disc.contains({kCentre.x, kCentre.y + d})) << d;
  }
  for (const int sx : {-1, 1})
    for (const int sy : {-1, 1}) {
      // Three across and three down is about 4.24 away, again in the undecided ring for radius 4,
      // so this settles the shape of the corners.
      EXPECT_TRUE(disc.contains({kCentre.x + 3 * sx, kCentre.y + 3 * sy}));
      EXPECT_FALSE(disc.contains({kCentre.x + 4 * sx, kCentre.y + 4 * sy}));
      EXPECT_FALSE(disc.contains({kCentre.x + 4 * sx, kCentre.y + 3 * sy}));
      EXPECT_FALSE(disc.contains({kCentre.x + 3 * sx, kCentre.y + 4 * sy}));
    }
}

struct Quadrant {
  int start, end;
  bool (*holds)(int dx, int dy);  // dy counts down the screen
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the parameter
// when a test fails.
void PrintTo(const Quadrant& q, std::ostream* out) { *out << q.start << " to " << q.end << " degrees"; }

using GraphicsQuadrantTest = GraphicsParamTest<Quadrant>;

TEST_P(GraphicsQuadrantTest, PieAlongTheAxesFillsExactlyItsPartOfTheDisc) {
  const Quadrant q = GetParam();
  const int r = 20;
  const auto disc = DiscPixels(r);
  // Outline and fill share colour 2, so the pixels on the bounding radii count as part of the
  // slice.
  bgi::setcolor(2);
  bgi::setfillstyle(bgi::kSolidFill, 2);
  bgi::pieslice(kCentre.x, kCentre.y, q.start, q.end, r);
  std::set<Point> part;
  for (const Point p : disc)
    if (q.holds(p.x - kCentre.x, p.y - kCentre.y)) part.insert(p);
  EXPECT_EQ(PixelsOf(2), part);
}

// The comparisons include zero because pixels on an axis belong to the slices on both sides of it.
// -90 to 0 must fill the same quarter as 270 to 360, and 45 to 405 is a full turn that does not
// begin at zero.
INSTANTIATE_TEST_SUITE_P(
    Axes, GraphicsQuadrantTest,
    ::testing::Values(Quadrant{0, 90, [](int dx, int dy) { return dx >= 0 && dy <= 0; }},
                      Quadrant{90, 180, [](int dx, int dy) { return dx <= 0 && dy <= 0; }},
                      Quadrant{0, 180, [](int, int dy) { return dy <= 0; }},
                      Quadrant{90, 270, [](int dx, int) { return dx <= 0; }},
                      Quadrant{180, 360, [](int, int dy) { return dy >= 0; }},
                      Quadrant{270, 360, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
                      Quadrant{-90, 0, [](int dx, int dy) { return dx >= 0 && dy >= 0; }},
                      Quadrant{0, 360, [](int, int) { return true; }},
                      Quadrant{45, 405, [](int, int) { return true; }}));

struct Sweep {
  int start, end;
};

void PrintTo(const Sweep& s, std::ostream* out) { *out << s.start << " to " << s.end << " degrees"; }

// Distance from p to the segment from the centre to the circle at angle.
double DistanceToRadius(Point p, int angle, int r) {
  const double a = angle * std::numbers::pi / 180.0;
  const double ux = std::cos(a), uy = -std::sin(a);
  const double px = p.x - kCentre.x, py = p.y - kCentre.y;
  // The projection on the ray is clamped to the segment, so a pixel behind the centre is measured
  // to the centre: at angle 0, a point 10 to the left gets 0 along and a distance of 10.
  const double along = std::clamp(px * ux + py * uy, 0.0, double(r));
  return std::hypot(px - along * ux, py - along * uy);
}

using GraphicsSliceTest = GraphicsParamTest<Sweep>;

TEST_P(GraphicsSliceTest, FillsTheSectorAndOutlinesItsArcAndRadii) {
  const Sweep s = GetParam();
  const int r = 30;
  const auto disc = DiscPixels(r);
  // The circle paints over the rim of the disc on page 1, which does no harm because the disc's
  // pixels have already been collected.
  const auto circle = CirclePixels(r, 1);
  bgi::setcolor(4);
  bgi::setfillstyle(bgi::kSolidFill, 2);
  bgi::pieslice(kCentre.x, kCentre.y, s.start, s.end, r);

  for (const Point p : PixelsOf(2)) ASSERT_TRUE(disc.contains(p) && InWedge(p, s.start, s.end)) << p.x << "," << p.y;
  // Sector pixels may have the fill or the outline colour, but none may be left blank.
  for (const Point p : disc) {
    if (InWedge(p, s.start, s.end)) {
      ASSERT_NE(ScreenAt(p.x, p.y), 0) << p.x << "," << p.y;
    }
  }
  for (const Point p : PixelsOf(4)) {
    const bool on_arc = circle.contains(p) && InWedge(p, s.start, s.end);
    // The margin of 1.25 pixels leaves room for the stepping of a drawn line around the ideal
    // radius.
    const bool on_radius = std::min(DistanceToRadius(p, s.start, r), DistanceToRadius(p, s.end, r)) <= 1.25;
    ASSERT_TRUE(on_arc || on_radius) << p.x << "," << p.y;
  }
  for (const Point p : circle) {
    if (InWedge(p, s.start, s.end)) {
      ASSERT_EQ(ScreenAt(p.x, p.y), 4) << p.x << "," << p.y;
    }
  }
  EXPECT_EQ(ScreenAt(kCentre.x, kCentre.y), 4);
  // The outer end of each radius must be in the outline colour. At 45 degrees and radius 30 the
  // offset 21.2 rounds to 21, which gives pixel (341, 219).
  for (const int angle : {s.start, s.end}) {
    const double a = angle * std::numbers::pi / 180.0;
    EXPECT_EQ(ScreenAt(kCentre.x + int(std::lround(r * std::cos(a))), kCentre.y - int(std::lround(r * std::sin(a)))), 4)
        << angle;
  }
}

TEST_P(GraphicsSliceTest, EllipseArcIsThePartOfTheCircleAtItsAngles) {
  const Sweep s = GetParam();
  const int r = 22;
  bgi::setcolor(9);
  bgi::ellipse(kCentre.x, kCentre.y, s.start, s.end, r, r);
  std::set<Point> arc;
  for (const Point p : CirclePixels(r, 1))
    if (InWedge(p, s.start, s.end)) arc.insert(p);
  EXPECT_EQ(PixelsOf(9), arc);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, GraphicsSliceTest,
                         ::testing::Values(Sweep{0, 90}, Sweep{45, 135}, Sweep{30, 300}, Sweep{350, 10},
                                           Sweep{10, 350}, Sweep{211, 333}, Sweep{33, 144}, Sweep{-60, 60},
                                           Sweep{0, 360}));

TEST_F(GraphicsTest, PieFillsInTheFillPattern) {
  bgi::setcolor(15);
  bgi::setfillstyle(bgi::kInterleaveFill, 6);
  bgi::pieslice(kCentre.x, kCentre.y, 0, 360, 25);
  const auto filled = PixelsOf(6);
  // Guards against an empty set, which would let the loop below pass unnoticed. The disc covers
  // roughly 1960 pixels and the pattern lights half, so 500 is a loose floor.
  EXPECT_GT(filled.size(), 500u);
  for (const Point p : filled) ASSERT_EQ((p.x / 2 + p.y) % 2, 0) << p.x << "," << p.y;
}

struct Radii {
  int a, b;
};

void PrintTo(const Radii& r, std::ostream* out) { *out << r.a << " by " << r.b; }

using GraphicsEllipseTest = GraphicsParamTest<Radii>;

// The pixels reached from start through pixels that pass the test, moving
// to the 4 or the 8 neighbours.
template <typename PixelTest>
std::set<Point> Reached(Point start, bool diagonals, PixelTest passes) {
  std::set<Point> reached = {start};
  std::vector<Point> todo = {start};
  while (!todo.empty()) {
    const Point p = todo.back();
    todo.pop_back();
    for (int ny = -1; ny <= 1; ++ny)
      for (int nx = -1; nx <= 1; ++nx) {
        const Point n{p.x + nx, p.y + ny};
        // Insertion succeeds just once for a pixel, so none is queued twice and the walk ends as
        // long as the test accepts a finite area. The start is included without being tested.
        if ((nx || ny) && (diagonals || !(nx && ny)) && passes(n) && reached.insert(n).second) todo.push_back(n);
      }
  }
  return reached;
}

TEST_P(GraphicsEllipseTest, IsAClosedSymmetricCurveOnTheEllipse) {
  const Radii e = GetParam();
  bgi::setcolor(1);
  bgi::ellipse(kCentre.x, kCentre.y, 0, 360, e.a, e.b);
  const auto curve = DrawnPixels();
  ASSERT_FALSE(curve.empty());
  for (const Point p : curve) {
    const int dx = p.x - kCentre.x, dy = p.y - kCentre.y;
    ASSERT_TRUE(curve.contains({kCentre.x - dx, p.y}) && curve.contains({p.x, kCentre.y - dy})) << dx << "," << dy;
    double distance = e.a + e.b;  // to the true ellipse
    // The nearest of 4000 points stands in for the true distance; with a radius of 30 they are
    // under 0.05 pixels apart, far finer than the limit of 0.75.
    for (int k = 0; k < 4000; ++k) {
      const double t = k * 2 * std::numbers::pi / 4000;
      distance = std::min(distance, std::hypot(dx - e.a * std::cos(t), dy - e.b * std::sin(t)));
    }
    ASSERT_LE(distance, 0.75) << dx << "," << dy;
  }
  const Point tip{kCentre.x + e.a, kCentre.y};
  // Walking in eight directions from the tip must reach every drawn pixel, so the curve is one
  // piece with no strays.
  EXPECT_EQ(Reached(tip, true, [&](Point p) { return curve.contains(p); }), curve);
  // A four-way walk cannot slip between pixels that touch diagonally, so it leaves the curve only
  // through a real gap. The box, one pixel larger than the ellipse, stops an escaped walk from
  // going on for ever and still lets the check below notice it.
  const auto inside = Reached(kCentre, false, [&](Point p) {
    return !curve.contains(p) && std::abs(p.x - kCentre.x) <= e.a + 1 && std::abs(p.y - kCentre.y) <= e.b + 1;
  });
  for (const Point p : inside) ASSERT_TRUE(std::abs(p.x - kCentre.x) < e.a && std::abs(p.y - kCentre.y) < e.b);
  for (const Point end : {tip, Point{kCentre.x - e.a, kCentre.y}, Point{kCentre.x, kCentre.y - e.b},
                          Point{kCentre.x, kCentre.y + e.b}})
    EXPECT_TRUE(curve.contains(end)) << end.x << "," << end.y;
}

INSTANTIATE_TEST_SUITE_P(Orbits, GraphicsEllipseTest,
                         ::testing::Values(Radii{16, 5}, Radii{5, 16}, Radii{16, 15}, Radii{30, 8}, Radii{16, 1},
                                           Radii{2, 9}));

TEST_F(GraphicsTest, FlatEllipsesAreStraightLines) {
  bgi::setcolor(1);
  bgi::ellipse(100, 100, 0, 360, 16, 0);
  bgi::ellipse(300, 100, 0, 360, 0, 16);
  bgi::ellipse(500, 100, 0, 360, 0, 0);
  std::set<Point> lines = {{500, 100}};
  // The comma joins both insertions into the loop body, giving 33 pixels for each line.
  for (int d = -16; d <= 16; ++d) lines.insert({100 + d, 100}), lines.insert({300, 100 + d});
  EXPECT_EQ(DrawnPixels(), lines);
}

}  // namespace
