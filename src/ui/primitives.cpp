// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/primitives.h"

#include "platform/graphics/graphics.h"

// Draws plain shapes straight through bgi. Each function sets the colour or fill style it needs
// before drawing and does not restore the old one, so a caller must set its own again afterwards.
void Bar(int left, int top, int right, int bottom, int colour) {
  bgi::setfillstyle(bgi::kSolidFill, colour);
  bgi::bar(left, top, right, bottom);
}

namespace {
// The outline takes the current colour and the inside the fill style, so both are set. An end
// angle of 360 gives the full disc, 180 the upper half.
void Slice(int x, int y, int end_angle, int radius, int colour) {
  bgi::setcolor(colour);
  bgi::setfillstyle(bgi::kSolidFill, colour);
  bgi::pieslice(x, y, 0, end_angle, radius);
}
}  // namespace

void Disc(int x, int y, int radius, int colour) { Slice(x, y, 360, radius, colour); }

void UpperHalfDisc(int x, int y, int radius, int colour) { Slice(x, y, 180, radius, colour); }

void DrawOutline(int x, int y, int w, int h, int colour) {
  bgi::setcolor(colour);
  bgi::line(x, y, x + w, y);
  bgi::line(x, y, x, y + h);
  bgi::line(x, y + h, x + w, y + h);
  bgi::line(x + w, y, x + w, y + h);
}

void DrawBevel(int x, int y, int w, int h, int top_left, int bottom_right) {
  bgi::setcolor(top_left);
  bgi::line(x + 1, y + 1, x + w - 1, y + 1);
  bgi::line(x + 1, y + 2, x + w - 2, y + 2);
  bgi::line(x + 1, y + 1, x + 1, y + h - 1);
  bgi::line(x + 2, y + 1, x + 2, y + h - 2);
  // This colour must come second, because the two sets of lines share corner pixels. With (0, 0,
  // 20, 18) both cover (19, 1) and (1, 17), which end up in bottom_right.
  bgi::setcolor(bottom_right);
  bgi::line(x + w - 2, y + 2, x + w - 2, y + h - 1);
  bgi::line(x + w - 1, y + 1, x + w - 1, y + h - 1);
  bgi::line(x + 2, y + h - 2, x + w - 2, y + h - 2);
  bgi::line(x + 1, y + h - 1, x + w - 2, y + h - 1);
}
