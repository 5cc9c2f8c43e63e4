#include "ui/beads.h"

#include "ui/primitives.h"

void DrawColouredBead(int x, int y, int dark, int light) {
  Disc(x, y, 4, dark);
  UpperHalfDisc(x, y, 4, light);
  Disc(x, y - 3, 1, 15);
}

void DrawBead(int x, int y) { DrawColouredBead(x, y + 3, 1, 9); }

void DrawWindowLogo(int x, int y) {
  DrawColouredBead(x + 5, y + 8, 1, 9);
  DrawColouredBead(x, y + 14, 4, 12);
  DrawColouredBead(x + 9, y + 14, 2, 10);
}
