// Lines and rectangles in the current colour, both end points included.
#include <cstdlib>

#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void line(int x1, int y1, int x2, int y2) {
  DrawLine(x1, y1, x2, y2, static_cast<std::uint8_t>(graphics.colour));
  MarkDrawn();
}

void moveto(int x, int y) {
  graphics.current_x = x;
  graphics.current_y = y;
}

void lineto(int x, int y) {
  line(graphics.current_x, graphics.current_y, x, y);
  moveto(x, y);
}

void rectangle(int left, int top, int right, int bottom) {
  line(left, top, right, top);
  line(left, bottom, right, bottom);
  line(left, top, left, bottom);
  line(right, top, right, bottom);
}

}  // namespace bgi
