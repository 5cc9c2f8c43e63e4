// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text in the current style and colour.

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/text/short_text.h"

// The stroked fonts drawn, by their registered numbers; font 0 is the 8 x 8
// bitmap font.
inline constexpr int kTriplexFont = 1;
inline constexpr int kSmallFont = 2;

void SetTextStyle(int font, int direction, int size);
void SetTextStyleColour(int font, int direction, int size, int colour);
// outtextxy with the current style and colour.
void DrawText(int x, int y, const ShortText& text);
// The text in dark grey two pixels right and down, then in colour over it.
void DrawShadowText(int x, int y, int colour, const ShortText& text);

// Runs a drawing of horizontal text at (x, y) in the current style, the
// pointer lifted when shown over the text's box (with a margin of half its
// height, for strokes that reach past it).
template <typename Drawing>
void DrawOverText(int x, int y, const ShortText& text, Drawing drawing) {
  const int margin = bgi::textheight(text) / 2;
  DrawUnderShownPointer(x - margin, y - margin, x + bgi::textwidth(text) + margin,
                        y + bgi::textheight(text) + margin, drawing);
}
