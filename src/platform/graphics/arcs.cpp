// SPDX-License-Identifier: GPL-3.0-or-later
// Circles, elliptic arcs and pie slices, drawn and filled row by row.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

namespace {

// Larger radii only lie further off the screen, and the inside test below
// stays within 64-bit integers up to here.
constexpr int kMaxRadius = 16383;

// Half-widths of the rows of an ellipse with radii a and b, from the centre
// row (0) to the top row (b): row y covers -widths[y]..widths[y], above and
// below the centre alike. A pixel is inside when the midpoint towards the
// centre, vertically or horizontally, lies inside the true ellipse, the test
// the midpoint algorithm makes; so a circle of radius 1 is a plus and one of
// radius 4 a round 9 x 9 blob.
std::vector<int> RowHalfWidths(int a, int b) {
  a = std::clamp(a, 0, kMaxRadius);
  b = std::clamp(b, 0, kMaxRadius);
  std::vector<int> widths(static_cast<std::size_t>(b) + 1, a);
  if (a == 0 || b == 0) return widths;  // a straight line, or a dot
  const std::int64_t a2 = std::int64_t{a} * a;
  const std::int64_t b2 = std::int64_t{b} * b;
  const std::int64_t limit = 4 * a2 * b2;
  const auto inside = [&](std::int64_t x, std::int64_t y) {
    return 4 * b2 * x * x + a2 * (2 * y - 1) * (2 * y - 1) < limit ||
           b2 * (2 * x - 1) * (2 * x - 1) + 4 * a2 * y * y < limit;
  };
  int x = 0;
  for (int y = b; y >= 0; --y) {
    while (inside(x + 1, y)) ++x;
    widths[static_cast<std::size_t>(y)] = x;
  }
  return widths;
}

struct Direction {
  double x, y;  // a unit vector, y up
};

Direction AtAngle(int degrees) {
  // Exact zeros keep the axes, where most arcs start and end, exact.
  const auto snap = [](double v) { return std::abs(v) < 1e-12 ? 0.0 : v; };
  const double radians = degrees * std::numbers::pi / 180.0;
  return {snap(std::cos(radians)), snap(std::sin(radians))};
}

struct Run {
  int first = 0;
  int last = -1;
};

bool Covers(const Run& run, int x) { return run.first <= x && x <= run.last; }

// The directions an arc or slice covers, counter-clockwise from start to end.
struct Wedge {
  enum class Kind { kNone, kConvex, kConcave, kAll } kind;
  Direction start, end;
};

Wedge MakeWedge(int start_angle, int end_angle) {
  Wedge wedge{Wedge::Kind::kAll, AtAngle(start_angle), AtAngle(end_angle)};
  int sweep = end_angle - start_angle;
  if (sweep >= 360) return wedge;
  if (sweep < 0) sweep = (sweep % 360 + 360) % 360;
  wedge.kind = sweep == 0     ? Wedge::Kind::kNone
               : sweep <= 180 ? Wedge::Kind::kConvex
                              : Wedge::Kind::kConcave;
  return wedge;
}

// The columns of row py (up from the centre), within -w..w, that lie on or
// left of the line through the centre in direction u.
Run LeftOf(Direction u, int py, int w) {
  // On the line counts as left, with a margin for the rounding of u.
  const double limit = u.x * py + 1e-9;  // left of u: u.y * px <= limit
  if (u.y == 0) return limit >= 0 ? Run{-w, w} : Run{};
  const double bound = std::clamp(limit / u.y, -w - 1.0, w + 1.0);
  if (u.y > 0) return {-w, std::min(w, static_cast<int>(std::floor(bound)))};
  return {std::max(-w, static_cast<int>(std::ceil(bound))), w};
}

// The runs of columns of row py, within -w..w, that the wedge covers.
std::array<Run, 2> WedgeRow(const Wedge& wedge, int py, int w) {
  switch (wedge.kind) {
    case Wedge::Kind::kNone:
      return {};
    case Wedge::Kind::kAll:
      return {Run{-w, w}, Run{}};
    case Wedge::Kind::kConvex: {
      const Run from = LeftOf(wedge.start, py, w);
      const Run to = LeftOf({-wedge.end.x, -wedge.end.y}, py, w);
      return {Run{std::max(from.first, to.first), std::min(from.last, to.last)}, Run{}};
    }
    case Wedge::Kind::kConcave:
      return {LeftOf(wedge.start, py, w), LeftOf({-wedge.end.x, -wedge.end.y}, py, w)};
  }
  return {};
}

// Plots the outline pixels of the ellipse around (cx, cy) that lie in the
// wedge: in each row, the columns between the row's end and the end of the
// row next further out.
void DrawArc(int cx, int cy, const std::vector<int>& widths, const Wedge& wedge, std::uint8_t colour) {
  const int b = static_cast<int>(widths.size()) - 1;
  for (int dy = -b; dy <= b; ++dy) {
    const auto row = static_cast<std::size_t>(std::abs(dy));
    const int w = widths[row];
    const int inner = std::abs(dy) == b ? 0 : std::min(widths[row + 1] + 1, w);
    const auto runs = WedgeRow(wedge, -dy, w);
    const auto covered = [&](int dx) { return Covers(runs[0], dx) || Covers(runs[1], dx); };
    for (int dx = inner; dx <= w; ++dx) {
      if (covered(dx)) Plot(cx + dx, cy + dy, colour);
      if (dx != 0 && covered(-dx)) Plot(cx - dx, cy + dy, colour);
    }
  }
}

// A radius from the centre to the circle in direction u.
void DrawRadius(int cx, int cy, Direction u, int radius, std::uint8_t colour) {
  DrawLine(cx, cy, cx + static_cast<int>(std::lround(radius * u.x)),
           cy - static_cast<int>(std::lround(radius * u.y)), colour);
}

}  // namespace

// Arc angles are the directions of the pixels from the centre.
void ellipse(int x, int y, int start_angle, int end_angle, int x_radius, int y_radius) {
  DrawArc(x, y, RowHalfWidths(x_radius, y_radius), MakeWedge(start_angle, end_angle),
          static_cast<std::uint8_t>(graphics.colour));
  MarkDrawn("ellipse");
}

void circle(int x, int y, int radius) { ellipse(x, y, 0, 360, radius, radius); }

void pieslice(int x, int y, int start_angle, int end_angle, int radius) {
  radius = std::clamp(radius, 0, kMaxRadius);
  const std::vector<int> widths = RowHalfWidths(radius, radius);
  const Wedge wedge = MakeWedge(start_angle, end_angle);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (const Run& run : WedgeRow(wedge, -dy, widths[static_cast<std::size_t>(std::abs(dy))]))
      if (run.first <= run.last) PatternSpan(y + dy, x + run.first, x + run.last);
  }
  const auto colour = static_cast<std::uint8_t>(graphics.colour);
  DrawArc(x, y, widths, wedge, colour);
  DrawRadius(x, y, wedge.start, radius, colour);
  DrawRadius(x, y, wedge.end, radius, colour);
  MarkDrawn("pieslice");
}

}  // namespace bgi
