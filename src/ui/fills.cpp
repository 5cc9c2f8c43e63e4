// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fills.h"

#include "input/mouse.h"
#include "ui/primitives.h"

void FillBox(int x, int y, int width, int height, int colour) {
  Bar(x, y, x + width, y + height, colour);
}

void FillInside(int x, int y, int width, int height, int colour) {
  Bar(x + 1, y + 1, x + width - 1, y + height - 1, colour);
}

// Windows fill their panel as they close, the pointer often still shown.
void FillPanel(const Canvas& canvas, int colour) {
  const int x = canvas.PanelX, y = canvas.PanelY, w = canvas.PanelWidth, h = canvas.PanelHeight;
  DrawUnderShownPointer(x, y, x + w, y + h, [&] { FillBox(x, y, w, h, colour); });
}
