// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Beads: a disc in a dark colour, its upper half in a light one and a white
// highlight near the top; alone, and as the three-bead window logo.

// A disc of the radius in dark, its upper half in light, and a white
// highlight disc of radius highlight, rise pixels above the centre.
void DrawShadedDisc(int x, int y, int radius, int dark, int light, int highlight, int rise);
// A bead centred at (x, y): a shaded disc of radius 4.
void DrawColouredBead(int x, int y, int dark, int light);
// A blue bead centred at (x, y + 3).
void DrawBead(int x, int y);
// Blue, red and green beads in a triangle.
void DrawWindowLogo(int x, int y);
