// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/scroll_bar.h"

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/words.h"
#include "ui/buttons.h"
#include "ui/fills.h"
#include "ui/text.h"

// Keeps a bar's place and length and draws it from them, so SetScrollBar must run before either
// drawing function. The thumb's offset t is passed in on each call and not stored.
void SetScrollBar(ScrollBar& bar, int x, int y, int length) {
  bar.BarX = Int16(x);
  bar.BarY = Int16(y);
  bar.Length = Int16(length);
}

namespace {
// The 18 skips the upper arrow. With Length 200 the largest t is 146: the thumb then covers 164 to
// 182, where the lower arrow begins.
void DrawThumb(const ScrollBar& bar, int t, int press) {
  DrawButtonBody(bar.BarX, bar.BarY + 18 + t, 21, 18, 0, 0, press);
}
}  // namespace

void DrawScrollBar(const ScrollBar& bar, int t, int withThumb, int upPress, int downPress, int thumbPress) {
  const int x = bar.BarX, y = bar.BarY, length = bar.Length;
  DrawUnderShownPointer(x, y, x + 21, y + length, [&] {
    bgi::setcolor(0);
    bgi::line(x, y, x, y + length);
    bgi::line(x + 21, y, x + 21, y + length);
    FillBox(x + 1, y + 19, 19, length - 38, 7);
  });
  // Drawn after the trough, which would otherwise paint over it.
  if (withThumb == 1) DrawThumb(bar, t, thumbPress);
  DrawArrowButton(x, y, 21, 18, upPress, x + 7, y + 5, "\x1e");
  DrawArrowButton(x, y + length - 18, 21, 18, downPress, x + 7, y + length - 13, "\x1f");
}

void DrawScrollThumb(const ScrollBar& bar, int t) { DrawThumb(bar, t, 0); }
