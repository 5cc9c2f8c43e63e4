// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing text in a stroked font: each glyph's strokes as 1-pixel lines,
// scaled from font units to pixels.
#include <algorithm>

#include "platform/fonts/stroked_font.h"
#include "platform/fonts/stroked_font_format.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

namespace {

struct Ratio {
  int num, den;
};

// Size n draws at kSizeFactor[n - 1] times the font's scale at size 4. The
// steps fit the program's texts to their screens: the element symbols at
// size 1, the system information's disk warning at 2, the opening screen's
// logo at 10.
constexpr Ratio kSizeFactor[10] = {{9, 20}, {5, 8}, {3, 4}, {1, 1}, {4, 3},
                                   {5, 3},  {2, 1}, {5, 2}, {3, 1}, {15, 4}};

// Rounds a / b to the nearest integer, halves upwards; b > 0.
int RoundDiv(long a, long b) {
  const long twice = 2 * a + b;
  return static_cast<int>(twice >= 0 ? twice / (2 * b) : -((-twice + 2 * b - 1) / (2 * b)));
}

struct Scale {
  long num, den;
  int operator()(long units) const { return RoundDiv(units * num, den); }
};

Scale ScaleAt(const StrokedFont& font, int size) {
  const Ratio factor = kSizeFactor[std::clamp(size, 1, 10) - 1];
  return {long{font.scale_num} * factor.num, long{font.scale_den} * factor.den};
}

long LengthInUnits(const StrokedFont& font, std::string_view text) {
  long length = 0;
  for (const char c : text) length += GlyphOf(font, static_cast<std::uint8_t>(c)).advance;
  return length;
}

}  // namespace

TextExtent StrokedTextExtent(const StrokedFont& font, int size, std::string_view text) {
  const Scale scale = ScaleAt(font, size);
  return {scale(LengthInUnits(font, text)), scale(font.top + font.bottom)};
}

void DrawStrokedText(const StrokedFont& font, int x, int y, int direction, int size, std::string_view text,
                     std::uint8_t colour) {
  const Scale scale = ScaleAt(font, size);
  // Positions along the text are kept in units, so rounding never adds up.
  const int pixel_length = scale(LengthInUnits(font, text));
  const int height = scale(font.top + font.bottom);
  const auto to_screen = [&](long along, long down, int* sx, int* sy) {
    if (direction == kVertical) {
      *sx = x - 1 - height + scale(down);
      *sy = y + pixel_length - scale(along);
    } else {
      *sx = x + scale(along);
      *sy = y + scale(down);
    }
  };
  long pen = 0;
  for (const char c : text) {
    const StrokedGlyph glyph = GlyphOf(font, static_cast<std::uint8_t>(c));
    int last_x = 0, last_y = 0;
    for (std::size_t p = 0; p < glyph.points.size(); p += stroked_format::kPointSize) {
      int px = 0, py = 0;
      to_screen(pen + static_cast<std::int8_t>(glyph.points[p + 1]),
                font.top + static_cast<std::int8_t>(glyph.points[p + 2]), &px, &py);
      if (glyph.points[p] == stroked_format::kDraw) DrawLine(last_x, last_y, px, py, colour);
      last_x = px;
      last_y = py;
    }
    pen += glyph.advance;
  }
}

}  // namespace bgi
