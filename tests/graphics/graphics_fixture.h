// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fresh 640 x 480 screen on the headless host for each test, and ways to
// read it back.

#include <gtest/gtest.h>

#include <compare>
#include <cstddef>
#include <set>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "tests/support/headless_screen.h"
#include "tests/support/screen_pixels.h"

struct Point {
  int x, y;
  auto operator<=>(const Point&) const = default;
};

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test_support::OpenHeadlessScreen(host_)); }
  void TearDown() override { test_support::CloseHeadlessScreen(); }

 private:
  platform::HeadlessHost host_;
};

template <typename Param>
class GraphicsParamTest : public GraphicsTest, public ::testing::WithParamInterface<Param> {};

// The colour index at absolute screen coordinates.
inline int ScreenAt(int x, int y, int page = 0) {
  return test_support::PixelAt(bgi::graphics.pages[static_cast<std::size_t>(page)], x, y);
}

// Every screen pixel whose colour passes the test.
template <typename ColourTest>
std::set<Point> PixelsWhere(ColourTest keep, int page = 0) {
  std::set<Point> points;
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x)
      if (keep(ScreenAt(x, y, page))) points.insert({x, y});
  return points;
}

inline std::set<Point> PixelsOf(int colour, int page = 0) {
  return PixelsWhere([colour](int c) { return c == colour; }, page);
}

inline std::set<Point> DrawnPixels(int page = 0) {
  return PixelsWhere([](int c) { return c != 0; }, page);
}
