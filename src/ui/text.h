#pragma once
// Text in the current style and colour.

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
