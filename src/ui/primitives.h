// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's drawing vocabulary: solid bars, discs, outlines and the
// two-pixel bevel that panels, buttons and wells share.

// A solid bar from corner to corner, both included.
void Bar(int left, int top, int right, int bottom, int colour);
// Pie slices of the whole circle and of its upper half, outline and fill in
// one colour.
void Disc(int x, int y, int radius, int colour);
void UpperHalfDisc(int x, int y, int radius, int colour);
// The rectangle (x, y)-(x + w, y + h) in the colour.
void DrawOutline(int x, int y, int w, int h, int colour);
// Two pixels just inside the rectangle: the top and left edges in
// top_left, then the bottom and right edges in bottom_right over them.
void DrawBevel(int x, int y, int w, int h, int top_left, int bottom_right);
