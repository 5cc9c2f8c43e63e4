// SPDX-License-Identifier: GPL-3.0-or-later
// Lines and rectangles in the current colour, both end points included.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  if (y1 == y2) {  // most lines drawn are horizontal: one span
    FillSpan(y1, std::min(x1, x2), std::max(x1, x2), colour);
    return;
  }
  // Always from the left end, so that a line and its reverse cover the same
  // pixels and redrawing it in another colour erases it exactly.
  if (x1 > x2) {
    std::swap(x1, x2);
    std::swap(y1, y2);
  }
  const int dx = x2 - x1;
  const int dy = -std::abs(y2 - y1);
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      ++x1;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void line(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y2, static_cast<std::uint8_t>(graphics.colour));
  MarkDrawn("line");
}

void moveto(int x, int y) {
  graphics.current_x = x;
  graphics.current_y = y;
}

void lineto(int x, int y) {
  line(graphics.current_x, graphics.current_y, x, y);
  moveto(x, y);
}

void DrawRectangle(int left, int top, int right, int bottom, std::uint8_t colour) {
  DrawLine(left, top, right, top, colour);
  DrawLine(left, bottom, right, bottom, colour);
  DrawLine(left, top, left, bottom, colour);
  DrawLine(right, top, right, bottom, colour);
}

void rectangle(int left, int top, int right, int bottom) {
  DrawRectangle(left, top, right, bottom, static_cast<std::uint8_t>(graphics.colour));
  MarkDrawn("rectangle");
}

}  // namespace bgi
