// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading an 8 x 8 PSF1 console font with its Unicode table (gzip-compressed,
// as Debian ships them), for the bitmap font generator and its tests.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace psf {

// Rows from top to bottom; bit 7 is the left column.
using Glyph = std::array<std::uint8_t, 8>;

struct Font {
  std::vector<Glyph> glyphs;
  // The first glyph the Unicode table lists for each character.
  std::unordered_map<char32_t, std::size_t> index;
};

// The font in the file, or nothing (with the reason in *error) when it is not
// an 8 x 8 PSF1 font with a Unicode table.
std::optional<Font> Read(const std::string& path, std::string* error);

// The glyph the font shows for c, or nothing when its table lacks c.
std::optional<Glyph> Find(const Font& font, char32_t c);

}  // namespace psf
