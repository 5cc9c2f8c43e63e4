// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/beads.h"

#include "ui/primitives.h"

// Paints shaded discs from back to front, the dark disc, its light upper half and then the
// highlight in colour 15, and builds the beads and the logo from them.
void DrawShadedDisc(int x, int y, int radius, int dark, int light, int highlight, int rise) {
  Disc(x, y, radius, dark);
  UpperHalfDisc(x, y, radius, light);
  Disc(x, y - rise, highlight, 15);
}

void DrawColouredBead(int x, int y, int dark, int light) { DrawShadedDisc(x, y, 4, dark, light, 1, 3); }

void DrawBead(int x, int y) { DrawColouredBead(x, y + 3, 1, 9); }

void DrawWindowLogo(int x, int y) {
  DrawColouredBead(x + 5, y + 8, 1, 9);
  DrawColouredBead(x, y + 14, 4, 12);
  DrawColouredBead(x + 9, y + 14, 2, 10);
}
