// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font tests' screen: the headless host in graphics mode with the ten
// font files registered in the program's order, and the ink drawing leaves.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <string_view>

#include "platform/headless/headless_host.h"
#include "tests/support/screen_pixels.h"

namespace font_test {

inline constexpr int kTriplex = 1;
inline constexpr int kSmall = 2;

using test_support::Ink;

struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool Empty() const { return right < left; }
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

Box BoxOf(const Ink& ink);
// Whether the box is not empty and lies within the rectangle, edges included.
bool Within(const Box& box, int left, int top, int right, int bottom);
Ink Minus(const Ink& a, const Ink& b);
// The columns two boxes share.
int SharedColumns(const Box& a, const Box& b);

// The pixels of the active page that are not black.
Ink ScreenInk();

// What outtextxy draws in the style on a cleared screen.
Ink TextInk(int font, int direction, int size, int x, int y, std::string_view text);

// The pixels character i adds to horizontal text drawn at (x, y).
Ink LetterInk(int font, int size, int x, int y, std::string_view text, std::size_t i);

class FontScreen : public ::testing::Test {
 protected:
  void SetUp() override;

  platform::HeadlessHost host_;
};

}  // namespace font_test
