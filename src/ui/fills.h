// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Solid bars over rectangles given as a corner and a size.

#include "ui/canvas.h"

// A bar from (x, y) to (x + width, y + height). The bar takes its corners in
// either order, so a negative size fills towards the left or the top.
void FillBox(int x, int y, int width, int height, int colour);
// The same rectangle less its one-pixel edge.
void FillInside(int x, int y, int width, int height, int colour);
// A bar over the whole panel rectangle.
void FillPanel(const Canvas& canvas, int colour);
