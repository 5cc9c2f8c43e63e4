// SPDX-License-Identifier: GPL-3.0-or-later
// Fill styles, bars and 3-D bars.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

namespace {

using Pattern = std::array<std::uint8_t, 8>;  // rows top to bottom, bit 7 the left column

// The twelve standard patterns, by FillPattern number: the published bit
// rows, so that a fill looks as it did on DOS.
constexpr std::array<Pattern, 12> kPatterns = {{
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // line
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slash
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slash
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // back slash
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light back slash
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dot
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dot
}};

void FillBar(int left, int top, int right, int bottom) {
  const auto [x1, x2] = std::minmax(left, right);
  const auto [y1, y2] = std::minmax(top, bottom);
  for (int y = y1; y <= y2; ++y) PatternSpan(y, x1, x2);
}

}  // namespace

void setfillstyle(int pattern, int colour) {
  if (pattern < kEmptyFill || pattern > kCloseDotFill) {
    graphics.result = kGrError;
    return;
  }
  graphics.fill_pattern = pattern;
  graphics.fill_colour = colour & 15;
}

void PatternSpan(int y, int x1, int x2) {
  const ScreenSpan span = ClipSpan(y, x1, x2);
  if (span.first > span.last) return;
  const std::uint8_t bits = kPatterns[static_cast<std::size_t>(graphics.fill_pattern)][span.y & 7];
  const auto fill = static_cast<std::uint8_t>(graphics.fill_colour);
  // Clear bits take colour 0, which shows as the background colour.
  constexpr std::uint8_t background = 0;
  std::uint8_t* row = DrawnRow(span.y, span.first, span.last);
  if (bits == 0x00 || bits == 0xFF) {
    std::fill_n(row + span.first, span.last - span.first + 1, bits ? fill : background);
    return;
  }
  // Paint up to 8 pixels, then copy what is painted after itself, doubling
  // it; the copies stay multiples of 8 long, so the pattern stays aligned.
  std::uint8_t* start = row + span.first;
  const int count = span.last - span.first + 1;
  int painted = std::min(8, count);
  for (int i = 0; i < painted; ++i) start[i] = (bits << ((span.first + i) & 7)) & 0x80 ? fill : background;
  while (painted < count) {
    const int n = std::min(painted, count - painted);
    std::copy_n(start, n, start + painted);
    painted += n;
  }
}

void bar(int left, int top, int right, int bottom) {
  FillBar(left, top, right, bottom);
  MarkDrawn("bar");
}

// The 3-D part goes depth pixels right and depth pixels up.
void bar3d(int left, int top, int right, int bottom, int depth, int top_flag) {
  const auto colour = static_cast<std::uint8_t>(graphics.colour);
  FillBar(left, top, right, bottom);
  DrawRectangle(left, top, right, bottom, colour);
  DrawLine(right, bottom, right + depth, bottom - depth, colour);
  DrawLine(right + depth, bottom - depth, right + depth, top - depth, colour);
  if (top_flag) {
    DrawLine(right, top, right + depth, top - depth, colour);
    DrawLine(left, top, left + depth, top - depth, colour);
    DrawLine(left + depth, top - depth, right + depth, top - depth, colour);
  }
  MarkDrawn("bar3d");
}

}  // namespace bgi
