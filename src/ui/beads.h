#pragma once
// Beads: a disc in a dark colour, its upper half in a light one and a white
// highlight near the top; alone, and as the three-bead window logo.

// A bead centred at (x, y).
void DrawColouredBead(int x, int y, int dark, int light);
// A blue bead centred at (x, y + 3).
void DrawBead(int x, int y);
// Blue, red and green beads in a triangle.
void DrawWindowLogo(int x, int y);
