// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts 1 to 10: stroked fonts parsed from the bytes of their files (the
// format is in stroked_font_format.h), and text drawn with them.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bgi {

struct StrokedFont {
  std::span<const std::uint8_t> bytes;  // the whole file; the caller keeps it
  int first_code = 0;
  int glyph_count = 0;
  int top = 0;     // units from the text's top down to the baseline
  int bottom = 0;  // units from the baseline down to the lowest stroke
  int scale_num = 1;
  int scale_den = 1;
};

// One glyph: its advance in units and its points, kPointSize bytes each.
struct StrokedGlyph {
  int advance = 0;
  std::span<const std::uint8_t> points;
};

// The font in a file's bytes, or nothing unless they are one complete,
// consistent font file.
std::optional<StrokedFont> ParseStrokedFont(std::span<const std::uint8_t> bytes);

// The glyph of a code; a code the font lacks is a blank as wide as its space.
StrokedGlyph GlyphOf(const StrokedFont& font, std::uint8_t code);

// The advance of the text and the font's height, in pixels at the size.
struct TextExtent {
  int width = 0;
  int height = 0;
};
TextExtent StrokedTextExtent(const StrokedFont& font, int size, std::string_view text);

// Draws text with 1-pixel lines in the colour. Horizontal text has its top
// left corner at (x, y); vertical text reads upwards, its glyphs turned a
// quarter left, and its top right corner is at (x - 1, y). Sizes run from 1
// to 10.
void DrawStrokedText(const StrokedFont& font, int x, int y, int direction, int size, std::string_view text,
                     std::uint8_t colour);

}  // namespace bgi
