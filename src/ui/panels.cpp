// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/panels.h"

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "ui/boxes.h"
#include "ui/primitives.h"
#include "ui/text.h"

// Draws window panels and frames from the rectangles held in a Canvas, which must be set before
// the drawing calls. SetConfinedPanel stores the panel and hands the same rectangle to
// ConfineMouse; the other functions read the Canvas without changing it.
void SetConfinedPanel(Canvas& canvas, int x, int y, int width, int height, int frame_colour) {
  SetPanel(canvas, x, y, width, height, frame_colour);
  ConfineMouse(x, y, width, height);
}

void DrawRaisedPanel(const Canvas& canvas) {
  const int x = canvas.PanelX, y = canvas.PanelY, w = canvas.PanelWidth, h = canvas.PanelHeight;
  DrawOutline(x, y, w, h, canvas.FrameColour);
  DrawBevel(x, y, w, h, 15, 8);
  Bar(x + 3, y + 3, x + w - 3, y + h - 3, 7);
}

void OpenPanel(const Canvas& canvas) {
  const int x = canvas.PanelX, y = canvas.PanelY, w = canvas.PanelWidth, h = canvas.PanelHeight;
  const int middle = y + h / 2;
  // Each step puts the outline one row further out above and below, and
  // the bevels and face just inside it, over what the step before drew.
  for (int i = 0; i <= h / 2; ++i) {
    // With h = 180, middle is y + 90 and the last step, i = 90, reaches y and y + 180.
    const int up = middle - i;
    const int down = middle + i;
    bgi::setcolor(canvas.FrameColour);
    // Later steps cover these lines only from x + 1 to x + w - 1; the pixels left at both ends
    // build the sides of the outline.
    bgi::line(x, up, x + w, up);
    bgi::line(x, down, x + w, down);
    bgi::setcolor(8);
    bgi::line(x + 2, down - 2, x + w - 2, down - 2);
    bgi::line(x + 1, down - 1, x + w - 2, down - 1);
    // The white line at up + 1 runs across the right bevel, so the next step has to draw the bevel
    // over it again.
    bgi::line(x + w - 2, middle + 2, x + w - 2, up + 2);
    bgi::line(x + w - 1, middle + 1, x + w - 1, up + 1);
    bgi::putpixel(x + w - 2, down - 1, 8);
    bgi::putpixel(x + w - 1, down - 1, 8);
    bgi::setcolor(15);
    bgi::line(x + 1, up + 1, x + w - 1, up + 1);
    bgi::line(x + 1, up + 2, x + w - 3, up + 2);
    bgi::putpixel(x + 1, up + 1, 15);
    bgi::putpixel(x + 2, up + 1, 15);
    bgi::putpixel(x + 1, down - 1, 15);
    bgi::putpixel(x + 2, down - 2, 15);
    bgi::setcolor(7);
    bgi::line(x + 3, up + 3, x + w - 3, up + 3);
    bgi::line(x + 3, down - 3, x + w - 3, down - 3);
  }
}

void DrawFramedPanel(const Canvas& canvas, int style) {
  if (style == 0) DrawRaisedPanel(canvas);
  if (style == 1) OpenPanel(canvas);
  DrawBevelBox(canvas.PanelX + 5, canvas.PanelY + 5, canvas.PanelWidth - 10, canvas.PanelHeight - 10, 0, 0);
}

void DrawSunkenPanel(const Canvas& canvas) {
  const int x = canvas.InnerX, y = canvas.InnerY, w = canvas.InnerWidth, h = canvas.InnerHeight;
  // White first, then black one pixel up and to the left: where the lines cross, black stays,
  // which gives the etched look.
  bgi::setcolor(15);
  bgi::line(x + 1, y + 1, x + w, y + 1);
  bgi::line(x + 1, y + 1, x + 1, y + h);
  bgi::line(x, y + h + 1, x + w + 1, y + h + 1);
  bgi::line(x + w + 1, y, x + w + 1, y + h + 1);
  bgi::setcolor(0);
  bgi::line(x, y, x + w, y);
  bgi::line(x, y, x, y + h);
  bgi::line(x + 1, y + h, x + w, y + h);
  bgi::line(x + w, y + 1, x + w, y + h);
  Bar(x + 3, y + 3, x + w - 3, y + h - 3, 7);
}

void DrawFrameLabel(const Canvas& canvas, const ShortText& text) {
  const int n = static_cast<int>(text.Size());
  // Nine pixels a character against eight for the glyphs: 10 characters clear up to InnerX + 95,
  // and the text ends near InnerX + 89.
  Bar(canvas.InnerX + 5, canvas.InnerY, canvas.InnerX + 9 * n + 5, canvas.InnerY + 9, 7);
  SetTextStyleColour(0, bgi::kHorizontal, 1, 0);
  DrawText(canvas.InnerX + 9, canvas.InnerY - 3, text);
}
