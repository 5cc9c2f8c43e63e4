// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/fonts/font_screen.h"

#include <algorithm>
#include <iterator>

#include "platform/graphics/graphics.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"

namespace font_test {

Box BoxOf(const Ink& ink) {
  // Without ink the box keeps its inverted limits, left at INT_MAX and right at INT_MIN, which is
  // what Empty() detects.
  Box box;
  for (const auto& [x, y] : ink) {
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x);
    box.top = std::min(box.top, y);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

bool Within(const Box& box, int left, int top, int right, int bottom) {
  // The emptiness test is needed because an empty box's inverted limits would pass all four
  // comparisons.
  return !box.Empty() && box.left >= left && box.top >= top && box.right <= right && box.bottom <= bottom;
}

Ink Minus(const Ink& a, const Ink& b) {
  Ink rest;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.end()));
  return rest;
}

int SharedColumns(const Box& a, const Box& b) {
  // Edges are inclusive, hence the + 1: columns 3 to 7 and 6 to 9 share 7 - 6 + 1 = 2, while boxes
  // apart clamp to 0.
  return std::max(0, std::min(a.right, b.right) - std::max(a.left, b.left) + 1);
}

Ink TextInk(int font, int direction, int size, int x, int y, std::string_view text) {
  bgi::setbkcolor(0);
  bgi::cleardevice();
  bgi::settextstyle(font, direction, size);
  bgi::setcolor(15);
  bgi::outtextxy(x, y, text);
  return ScreenInk();
}

Ink ScreenInk() {
  return test_support::InkOn(bgi::graphics.pages[static_cast<std::size_t>(bgi::graphics.active_page)]);
}

Ink LetterInk(int font, int size, int x, int y, std::string_view text, std::size_t i) {
  // For letter 1 of "Uno" this is "Un" minus "U", so pixels that overlap earlier letters are not
  // counted.
  return Minus(TextInk(font, bgi::kHorizontal, size, x, y, text.substr(0, i + 1)),
               TextInk(font, bgi::kHorizontal, size, x, y, text.substr(0, i)));
}

void FontScreen::SetUp() {
  // A fatal failure here makes GoogleTest skip the test body.
  ASSERT_TRUE(test_support::OpenHeadlessScreen(host_));
  ASSERT_TRUE(test_support::RegisterFonts());
}

}  // namespace font_test
