// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictures.h"

#include "platform/graphics/graphics.h"
#include "ui/beads.h"
#include "ui/primitives.h"
#include "ui/text.h"

// Paints two fixed pictures from beads, bars, discs and text, at offsets from (x, y). Later shapes
// cover earlier ones, so the order of the calls is part of the picture.
void DrawInfoSign(int x, int y) {
  // DrawBead adds 3 to y, so the first pair is centred at y + 2.
  constexpr int kBeads[8][2] = {{0, -1}, {0, 12}, {-9, 12}, {0, 21}, {0, 30}, {0, 39}, {-9, 39}, {9, 39}};
  for (const auto& [dx, dy] : kBeads) DrawBead(x + dx, y + dy);
}

void DrawDiskIcon(int x, int y) {
  // Body, shadow and the two write-protect holes.
  Bar(x + 10, y + 4, x + 72, y + 54, 0);
  // Covers the black bar except for three pixels at the right and below, which stay as the shadow.
  Bar(x, y, x + 69, y + 51, 1);
  Bar(x + 3, y + 6, x + 7, y + 9, 15);
  Bar(x + 61, y + 6, x + 65, y + 9, 15);
  bgi::setcolor(7);
  // Lines growing from 1 to 8 pixels cut off the lower left corner in light grey.
  for (int k = 0; k <= 7; ++k) bgi::line(x, y + 44 + k, x + k, y + 44 + k);
  // The metal shutter, rounded along its top.
  Bar(x + 17, y + 32, x + 57, y + 51, 9);
  Bar(x + 18, y + 32, x + 56, y + 51, 1);
  for (int k = 1; k <= 39; ++k) Disc(x + 17 + k, y + 31, 1, 9);
  for (int k = 1; k <= 37; ++k) Disc(x + 18 + k, y + 32, 1, 1);
  for (int k = 1; k <= 29; ++k) Disc(x + 18 + k, y + 32, 1, 7);
  Bar(x + 18, y + 33, x + 48, y + 51, 7);
  Bar(x + 23, y + 35, x + 27, y + 48, 1);
  SetTextStyleColour(0, bgi::kVertical, 1, 0);
  DrawText(x + 42, y + 33, "CD");
  // The label, ruled in green.
  for (int k = 1; k <= 44; ++k) Disc(x + 12 + k, y + 21, 1, 2);
  Bar(x + 12, y + 18, x + 57, y + 20, 2);
  Bar(x + 12, y, x + 57, y + 17, 15);
  bgi::setcolor(2);
  bgi::line(x + 12, y + 6, x + 57, y + 6);
  bgi::line(x + 12, y + 12, x + 57, y + 12);
}
