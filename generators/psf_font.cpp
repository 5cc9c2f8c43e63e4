// SPDX-License-Identifier: GPL-3.0-or-later
#include "psf_font.h"

#include <zlib.h>

namespace psf {

namespace {

// Turns a console font file into glyph bitmaps and a character lookup. Read has ReadGzip unpack
// the whole file, checks the 4-byte header, then moves one offset through the glyph rows and on
// into the Unicode table, so those two steps must keep their order. Find works on the returned
// Font alone.
constexpr std::uint8_t kMagic0 = 0x36;
constexpr std::uint8_t kMagic1 = 0x04;
constexpr std::uint8_t kMode512 = 0x01;
constexpr std::uint8_t kModeHasTable = 0x02;
constexpr char32_t kSequenceStart = 0xFFFE;
constexpr char32_t kGlyphEnd = 0xFFFF;

std::optional<std::vector<std::uint8_t>> ReadGzip(const std::string& path) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::array<std::uint8_t, 4096> chunk;
  int n = 0;
  while ((n = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
  // The loop ends on 0 at the end of the data or on a negative count for an error; after an error
  // the bytes gathered so far are dropped.
  const bool ok = n == 0;
  gzclose(file);
  if (!ok) return std::nullopt;
  return bytes;
}

}  // namespace

std::optional<Font> Read(const std::string& path, std::string* error) {
  const auto bytes = ReadGzip(path);
  if (!bytes) {
    *error = "cannot read " + path;
    return std::nullopt;
  }
  const std::vector<std::uint8_t>& b = *bytes;
  if (b.size() < 4 || b[0] != kMagic0 || b[1] != kMagic1 || b[3] != 8 || !(b[2] & kModeHasTable)) {
    *error = path + " is not an 8 x 8 PSF1 font with a Unicode table";
    return std::nullopt;
  }
  const std::size_t count = (b[2] & kMode512) ? 512 : 256;
  std::size_t at = 4;
  // This covers the unchecked reads of the rows below: 256 glyphs need 4 + 2048 = 2052 bytes.
  if (b.size() < at + count * 8) {
    *error = path + " is truncated";
    return std::nullopt;
  }
  Font font;
  font.glyphs.resize(count);
  for (Glyph& glyph : font.glyphs)
    for (std::uint8_t& row : glyph) row = b[at++];
  // The table lists, glyph after glyph, its characters, then sequences of
  // combining characters after 0xFFFE, up to 0xFFFF. Sequences are skipped.
  std::size_t glyph = 0;
  bool in_sequence = false;
  for (; at + 1 < b.size() && glyph < count; at += 2) {
    // The low byte comes first: 0x41 0x00 gives U+0041.
    const char32_t c = static_cast<char32_t>(b[at] | b[at + 1] << 8);
    if (c == kGlyphEnd) {
      ++glyph;
      in_sequence = false;
    } else if (c == kSequenceStart) {
      in_sequence = true;
    } else if (!in_sequence) {
      // emplace keeps an existing entry, so a character listed again stays with its earlier glyph.
      font.index.emplace(c, glyph);
    }
  }
  return font;
}

std::optional<Glyph> Find(const Font& font, char32_t c) {
  const auto found = font.index.find(c);
  if (found == font.index.end()) return std::nullopt;
  return font.glyphs[found->second];
}

}  // namespace psf
