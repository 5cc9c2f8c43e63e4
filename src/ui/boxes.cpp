// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes.h"

#include "platform/graphics/graphics.h"
#include "ui/fills.h"
#include "ui/primitives.h"

// Draws boxes from plain lines and bars, each later layer covering part of the one before.
// DrawBevelBox turns a zero height into 22 before it works out the lower edge, and its right-hand
// line, drawn last, takes the upper right corner from the top line.
void DrawBevelBox(int x, int y, int w, int h, int outline, int raised) {
  if (h == 0) h = 22;
  const int x2 = x + w;
  const int y2 = y + h;
  if (outline == 1) DrawOutline(x, y, w, h, 0);
  bgi::setcolor(raised == 1 ? 15 : 8);
  bgi::line(x + 1, y + 1, x2 - 1, y + 1);
  bgi::line(x + 1, y + 1, x + 1, y2 - 1);
  bgi::setcolor(raised == 1 ? 8 : 15);
  bgi::line(x + 2, y2 - 1, x2 - 1, y2 - 1);
  bgi::line(x2 - 1, y + 1, x2 - 1, y2 - 1);
  if (raised == 1) Bar(x + 2, y + 2, x2 - 2, y2 - 2, 7);
}

void DrawWell(int x, int y, int w, int h, int left, int top, int right, int bottom, int fillColour) {
  DrawBevel(x, y, w, h, 8, 15);
  const int x2 = x + w;
  const int y2 = y + h;
  // This black bar is one pixel larger all round than the fill after it; what stays visible is the
  // edge.
  Bar(x + left + 3, y + top + 3, x2 - right - 3, y2 - bottom - 3, 0);
  Bar(x + left + 4, y + top + 4, x2 - right - 4, y2 - bottom - 4, fillColour);
}

void DrawShadowBox(int x, int y, int w, int h, int shadow) {
  if (shadow == 1) Bar(x + 4, y + 4, x + w + 4, y + h + 3, 8);
  DrawOutline(x, y, w, h, 0);
  FillInside(x, y, w, h, 15);
}

void DrawEtchedLine(int x, int y, int length) {
  bgi::setcolor(0);
  bgi::line(x, y, x + length, y);
  bgi::setcolor(15);
  bgi::line(x, y + 1, x + length, y + 1);
}
