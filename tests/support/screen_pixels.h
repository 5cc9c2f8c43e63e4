// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a screen's pixels back, and painting the whole screen.

#include <cstddef>
#include <set>
#include <utility>

#include "platform/graphics/graphics.h"

namespace test_support {

using Ink = std::set<std::pair<int, int>>;  // (x, y) of the pixels drawn

// The colour index at absolute screen coordinates of the page.
inline int PixelAt(const bgi::Page& page, int x, int y) {
  return page.pixels[static_cast<std::size_t>(y * bgi::kScreenWidth + x)];
}

// The pixels of the page that are not black.
Ink InkOn(const bgi::Page& page);

// Fills the whole screen with one colour.
void Paint(int colour);

}  // namespace test_support
