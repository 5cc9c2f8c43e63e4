// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The vertical scroll bar: two arrow buttons, a light-grey trough and a
// thumb button at offset t, from 0 under the upper arrow to Length - 54
// over the lower one. The owner works out t and tests the clicks.

#include <cstdint>

#include "ui/canvas.h"

// The owner's window is drawn through Window; the bar is 22 pixels wide and
// Length high from its top-left corner (BarX, BarY).
struct ScrollBar {
  Canvas Window;
  std::int16_t BarX = 0;
  std::int16_t BarY = 0;
  std::int16_t Length = 0;
};

void SetScrollBar(ScrollBar& bar, int x, int y, int length);
// The rails, the trough (which erases any old thumb), the thumb when
// withThumb = 1, and the arrows; each flag presses its button for 44 ms.
void DrawScrollBar(const ScrollBar& bar, int t, int withThumb, int upPress, int downPress, int thumbPress);
// The thumb alone: a thumb drawn elsewhere stays until the bar is redrawn.
void DrawScrollThumb(const ScrollBar& bar, int t);
