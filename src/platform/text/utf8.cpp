// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/utf8.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text/mazovia.h"

namespace mazovia {
namespace {

// The codes from 1 up that show a character other than ASCII's own, sorted by
// that character.
using GlyphCode = std::pair<char32_t, unsigned char>;
// Codes 1 to 31 give 31 entries and 127 to 255 give 129, which fill the 160 places exactly. The
// array size must follow if these ranges change, and the table must stay sorted for the binary
// search in MazoviaCode.
const std::array<GlyphCode, 160> kByGlyph = [] {
  std::array<GlyphCode, 160> table{};
  std::size_t n = 0;
  for (std::size_t code = 1; code < 32; ++code) table[n++] = {kGlyphs[code], static_cast<unsigned char>(code)};
  for (std::size_t code = 127; code < 256; ++code) table[n++] = {kGlyphs[code], static_cast<unsigned char>(code)};
  std::sort(table.begin(), table.end());
  return table;
}();

}  // namespace

int MazoviaCode(char32_t c) {
  if (c < 0x80) return static_cast<int>(c);
  // Code 0 sorts before every entry for the same character, so the search lands on that
  // character's lowest code, the one FromUnicode finds.
  const auto at = std::lower_bound(kByGlyph.begin(), kByGlyph.end(), GlyphCode{c, 0});
  return at != kByGlyph.end() && at->first == c ? at->second : -1;
}

ShortText MazoviaLineFromUtf8(std::string_view utf8) {
  ShortText line;
  std::size_t i = 0;
  while (i < utf8.size() && line.Size() < ShortText::kCapacity) {
    // The malformed marker 0x110000 is no glyph, so it comes back as -1 and turns into a question
    // mark.
    const int code = MazoviaCode(DecodeUtf8(utf8, i));
    line.Append(static_cast<char>(code >= 0 ? code : '?'));
  }
  return line;
}

std::string EncodeUtf8(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // For example U+0105 gives C4 85: 0x105 >> 6 is 4, and the low six bits are 5.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size())
    if (DecodeUtf8(text, i) == kMalformedUtf8) return false;
  return true;
}

std::string ToUtf8(std::string_view mazovia_bytes) {
  std::string out;
  // Where char is signed, bytes from 128 up are negative, so the cast must come before indexing.
  for (char b : mazovia_bytes) out += EncodeUtf8(kGlyphs[static_cast<unsigned char>(b)]);
  return out;
}

std::string FromUtf8(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    const int code = FromUnicode(DecodeUtf8(utf8, i));
    // A malformed sequence is dropped too, but only its bytes read so far: C4 41 still yields A.
    if (code >= 0) out += static_cast<char>(code);
  }
  return out;
}

}  // namespace mazovia
