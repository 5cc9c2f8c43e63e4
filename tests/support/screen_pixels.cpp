// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/screen_pixels.h"

namespace test_support {

// Collects a page's non-zero pixels as a set, and paints the screen with a solid bar.
Ink InkOn(const bgi::Page& page) {
  Ink ink;
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x)
      if (PixelAt(page, x, y) != 0) ink.insert({x, y});
  return ink;
}

void Paint(int colour) {
  // The fill style stays changed after the call.
  bgi::setfillstyle(bgi::kSolidFill, colour);
  bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
}

}  // namespace test_support
