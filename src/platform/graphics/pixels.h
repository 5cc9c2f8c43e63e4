// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixel access shared by the drawing operations: viewport-relative plotting
// and row spans with clipping, on the active page.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/graphics.h"

namespace bgi {

inline Page& ActivePage() { return graphics.pages[static_cast<std::size_t>(graphics.active_page)]; }

inline std::uint8_t* ScreenRow(int sy) {
  return ActivePage().pixels.data() + static_cast<std::ptrdiff_t>(sy) * kScreenWidth;
}

// Notes the first write of the operation in progress into the shown
// pointer's square: columns first to last of screen row sy.
inline void NoteOverdraw(int sy, int first, int last) {
  const DrawnRect& square = graphics.pointer_square;
  if (graphics.overdraw_x < 0 && graphics.active_page == graphics.visual_page && sy >= square.y1 &&
      sy <= square.y2 && first <= square.x2 && last >= square.x1) {
    graphics.overdraw_x = std::max(first, square.x1);
    graphics.overdraw_y = sy;
  }
}

// Screen row sy of the active page, for writing its columns first to last,
// which are recorded as drawn.
inline std::uint8_t* DrawnRow(int sy, int first, int last) {
  graphics.drawn[static_cast<std::size_t>(graphics.active_page)].Add(first, sy, last, sy);
  if (graphics.pointer_overdraw_observer != nullptr) NoteOverdraw(sy, first, last);
  return ScreenRow(sy);
}

// Tells the observer of the operation's write into the pointer's square.
void ReportPointerOverdraw(std::string_view operation);

// Ends every drawing operation: records that the visual page may have
// changed, and reports a write into the shown pointer.
inline void MarkDrawn(std::string_view operation) {
  if (graphics.active_page == graphics.visual_page) ++graphics.visual_changes;
  if (graphics.overdraw_x >= 0) ReportPointerOverdraw(operation);
}

// The columns of one screen row a drawing may touch; empty when first > last.
struct ScreenSpan {
  int y = 0;
  int first = 0;
  int last = -1;
};

// The screen span of row y from x1 to x2 (viewport coordinates, x1 <= x2),
// clipped to the viewport when clipping is on and to the screen always.
inline ScreenSpan ClipSpan(int y, int x1, int x2) {
  const ViewPort& v = graphics.viewport;
  // The viewport always lies on the screen, so clipping to it is enough.
  const ViewPort limits = v.clip ? v : ViewPort{};
  ScreenSpan span{y + v.top, std::max(x1 + v.left, limits.left), std::min(x2 + v.left, limits.right)};
  if (span.y < limits.top || span.y > limits.bottom) span.last = span.first - 1;
  return span;
}

// Plots at viewport coordinates, clipped like a span.
inline void Plot(int x, int y, std::uint8_t colour) {
  const ScreenSpan span = ClipSpan(y, x, x);
  if (span.first <= span.last) DrawnRow(span.y, span.first, span.first)[span.first] = colour;
}

// Fills row y from x1 to x2 (viewport coordinates, inclusive) in one colour.
inline void FillSpan(int y, int x1, int x2, std::uint8_t colour) {
  const ScreenSpan span = ClipSpan(y, x1, x2);
  if (span.first <= span.last)
    std::fill_n(DrawnRow(span.y, span.first, span.last) + span.first, span.last - span.first + 1, colour);
}

// Fills row y from x1 to x2 (viewport coordinates, inclusive) in the fill
// pattern and colour.
void PatternSpan(int y, int x1, int x2);

// A line from (x1, y1) to (x2, y2) in the given colour, both ends included.
void DrawLine(int x1, int y1, int x2, int y2, std::uint8_t colour);

// The outline of a rectangle in the given colour, corners included.
void DrawRectangle(int left, int top, int right, int bottom, std::uint8_t colour);

}  // namespace bgi
