// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing and checking a stroked font file completely before it is used, so
// that drawing never reads outside it.
#include "platform/fonts/stroked_font.h"

#include <algorithm>
#include <iterator>

#include "platform/fonts/stroked_font_format.h"

namespace bgi {

namespace {

namespace format = stroked_format;

// Little-endian: the bytes 34 12 (hex) give 0x1234. The caller makes sure that at + 1 lies inside.
int U16(std::span<const std::uint8_t> bytes, std::size_t at) { return bytes[at] | bytes[at + 1] << 8; }

// With the glyph count as index this is where the points start: for 2 glyphs, 14 + 2 x 4 = 22.
std::size_t GlyphAt(int index) {
  return format::kHeaderSize + static_cast<std::size_t>(index) * format::kGlyphSize;
}

}  // namespace

std::optional<StrokedFont> ParseStrokedFont(std::span<const std::uint8_t> bytes) {
  // The size test comes first, since the header reads after it rely on it.
  if (bytes.size() < format::kHeaderSize ||
      !std::equal(std::begin(format::kMagic), std::end(format::kMagic), bytes.begin()) ||
      bytes[format::kVersionAt] != format::kVersion || bytes[format::kReservedAt] != 0)
    return std::nullopt;
  StrokedFont font;
  font.bytes = bytes;
  font.first_code = bytes[format::kFirstCodeAt];
  font.glyph_count = bytes[format::kGlyphCountAt];
  font.top = bytes[format::kTopAt];
  font.bottom = bytes[format::kBottomAt];
  font.scale_num = bytes[format::kScaleNumAt];
  font.scale_den = bytes[format::kScaleDenAt];
  const int point_count = U16(bytes, format::kPointCountAt);
  // The scale limit is tested by multiplying, so nothing is rounded: 8/2 passes, 9/2 does not.
  if (font.glyph_count == 0 || font.first_code + font.glyph_count > 256 || font.top == 0 ||
      font.scale_num == 0 || font.scale_den == 0 || font.scale_num > format::kMaxScale * font.scale_den)
    return std::nullopt;
  const std::size_t points_at = GlyphAt(font.glyph_count);
  // An exact match, so bytes left over are refused like missing ones; the loop below can then read
  // the whole glyph table.
  if (bytes.size() != points_at + static_cast<std::size_t>(point_count) * format::kPointSize)
    return std::nullopt;
  for (int i = 0; i < font.glyph_count; ++i) {
    const std::size_t at = GlyphAt(i);
    const int first = U16(bytes, at);
    const int count = bytes[at + 2];
    if (first + count > point_count) return std::nullopt;
    for (int p = first; p < first + count; ++p) {
      const std::uint8_t op = bytes[points_at + static_cast<std::size_t>(p) * format::kPointSize];
      // A draw starts at the point before it, which a glyph's first point lacks, so that one must
      // be a move.
      if (op != format::kMove && (op != format::kDraw || p == first)) return std::nullopt;
    }
  }
  return font;
}

StrokedGlyph GlyphOf(const StrokedFont& font, std::uint8_t code) {
  const int index = code - font.first_code;
  if (index < 0 || index >= font.glyph_count) {
    // Ends the recursion below when the font has no space either: the advance is then 0.
    if (code == ' ') return {};
    return {GlyphOf(font, ' ').advance, {}};
  }
  const std::size_t at = GlyphAt(index);
  // Nothing is checked again from here on: the offsets hold because ParseStrokedFont tested them
  // against these same bytes.
  const std::size_t points_at = GlyphAt(font.glyph_count);
  const std::size_t first = static_cast<std::size_t>(U16(font.bytes, at));
  const std::size_t count = font.bytes[at + 2];
  return {font.bytes[at + 3],
          font.bytes.subspan(points_at + first * format::kPointSize, count * format::kPointSize)};
}

}  // namespace bgi
