// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing text in the 8 x 8 bitmap font, pixel blocks of the current size.
#include "platform/fonts/bitmap_font.h"
#include "platform/graphics/graphics.h"
#include "platform/graphics/pixels.h"

namespace bgi {

namespace {

// Fills screen row y from x with the runs of set bits of eight cells, bit 7
// first, each cell size pixels wide: one span per run.
void FillBits(std::uint8_t bits, int y, int x, int size, std::uint8_t colour) {
  for (int first = 0; first < 8;) {
    if (!(bits & (0x80 >> first))) {
      ++first;
      continue;
    }
    int end = first + 1;
    while (end < 8 && (bits & (0x80 >> end))) ++end;
    FillSpan(y, x + first * size, x + end * size - 1, colour);
    first = end;
  }
}

// Column c of a glyph as bits, bit 7 its top row.
std::uint8_t GlyphColumn(const BitmapGlyph& glyph, int c) {
  std::uint8_t bits = 0;
  for (int row = 0; row < 8; ++row)
    if (glyph[static_cast<std::size_t>(row)] & (0x80 >> c)) bits = static_cast<std::uint8_t>(bits | (0x80 >> row));
  return bits;
}

}  // namespace

void DrawBitmapText(int x, int y, int direction, int size, std::string_view text, std::uint8_t colour) {
  const int cell = 8 * size;
  const int length = cell * static_cast<int>(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const BitmapGlyph& glyph = kBitmapFont[static_cast<std::uint8_t>(text[i])];
    const int along = cell * static_cast<int>(i);
    for (int line = 0; line < 8; ++line) {
      if (direction == kVertical) {
        // Glyph rows become columns from the left; glyph columns rows from
        // the bottom of the text.
        const std::uint8_t bits = GlyphColumn(glyph, line);
        for (int k = 0; k < size; ++k)
          FillBits(bits, y + length - 1 - along - line * size - k, x - cell, size, colour);
      } else {
        const std::uint8_t bits = glyph[static_cast<std::size_t>(line)];
        for (int k = 0; k < size; ++k) FillBits(bits, y + line * size + k, x + along, size, colour);
      }
    }
  }
}

}  // namespace bgi
