#pragma once
// Pixel access shared by the drawing operations: viewport-relative plotting
// with clipping, on the active page.

#include <cstdint>

#include "platform/graphics/graphics.h"

namespace bgi {

inline Page& ActivePage() { return graphics.pages[static_cast<std::size_t>(graphics.active_page)]; }

// Records that the visual page may have changed.
inline void MarkDrawn() {
  if (graphics.active_page == graphics.visual_page) ++graphics.visual_changes;
}

// Plots at viewport coordinates, clipped to the viewport when clipping is
// on and to the screen always.
inline void Plot(int x, int y, std::uint8_t colour) {
  const ViewPort& v = graphics.viewport;
  const int sx = x + v.left;
  const int sy = y + v.top;
  if (v.clip && (sx > v.right || sy > v.bottom || x < 0 || y < 0)) return;
  if (sx < 0 || sy < 0 || sx >= kScreenWidth || sy >= kScreenHeight) return;
  ActivePage().pixels[static_cast<std::size_t>(sy * kScreenWidth + sx)] = colour;
}

}  // namespace bgi

namespace bgi {
// A line from (x1, y1) to (x2, y2) in the given colour, both ends included.
void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour);
}  // namespace bgi
