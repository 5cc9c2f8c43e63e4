// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/text.h"

#include "platform/graphics/graphics.h"

// Passes text drawing on to bgi, whose style and colour are shared by later calls. DrawShadowText
// therefore leaves its own colour set, and uses whatever font and size were set last.
void SetTextStyle(int font, int direction, int size) { bgi::settextstyle(font, direction, size); }

void SetTextStyleColour(int font, int direction, int size, int colour) {
  bgi::settextstyle(font, direction, size);
  bgi::setcolor(colour);
}

void DrawText(int x, int y, const ShortText& text) { bgi::outtextxy(x, y, text); }

void DrawShadowText(int x, int y, int colour, const ShortText& text) {
  bgi::setcolor(8);
  bgi::outtextxy(x + 2, y + 2, text);
  bgi::setcolor(colour);
  bgi::outtextxy(x, y, text);
}
