// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Font 0: the 8 x 8 bitmap font, a glyph for each of the 256 Mazovia codes,
// generated at build time from the console font.

#include <array>
#include <cstdint>
#include <string_view>

namespace bgi {

// Rows from top to bottom; bit 7 is the left column.
using BitmapGlyph = std::array<std::uint8_t, 8>;

extern const std::array<BitmapGlyph, 256> kBitmapFont;

// Draws the set pixels of the glyphs in the colour, each as a size x size
// block, 8 x size pixels per character. Horizontal text has its top left
// corner at (x, y); vertical text reads upwards, its glyphs turned a quarter
// left, and covers the columns from x - 8 x size to x - 1 and the rows from y
// down.
void DrawBitmapText(int x, int y, int direction, int size, std::string_view text, std::uint8_t colour);

}  // namespace bgi
