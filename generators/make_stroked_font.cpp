// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one of our stroked font files from a Hershey font in its .jhf form:
// the glyphs of ASCII 32 to 126, the first 95 of the file, in order.
//
//   make_stroked_font <font.jhf> <output .CHR> <scale numerator> <scale denominator>
//
// The scale gives the font's pixels per Hershey unit at size 4.
//
// A .jhf glyph is a 5-character number, a 3-character count of coordinate
// pairs, then the pairs as letters offset from 'R': first the left and right
// edges of the glyph, then the strokes, " R" lifting the pen. Long glyphs may
// continue on the next line.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fonts/stroked_font_format.h"

namespace {

namespace format = bgi::stroked_format;

constexpr int kFirstCode = 32;
constexpr int kGlyphCount = 95;
constexpr int kBaseline = 9;  // Hershey y of the baseline; y grows downward
// The text's top lies 30 units above the baseline, 9 above the capitals, so
// that text placed by its top sits where the program's screens expect it
// (capitals centred on the opening screen's atoms and in the table's cells).
constexpr int kTop = 30;

struct Point {
  std::uint8_t op;
  int x, y;
};

struct Glyph {
  int advance = 0;
  std::vector<Point> points;
};

int Coordinate(char c) { return c - 'R'; }

// The advance of a glyph whose edges as the file gives them hold no width:
// its right edge as far right of its ink as its left edge lies left of it.
// (rowmant.jhf gives its J the left edge for both; the same J in timesrb.jhf
// is 16 units wide, as this makes it.)
int AdvanceFromInk(const std::vector<Point>& points) {
  const auto by_x = [](const Point& a, const Point& b) { return a.x < b.x; };
  const auto [leftmost, rightmost] = std::minmax_element(points.begin(), points.end(), by_x);
  return rightmost->x + leftmost->x;
}

// Parses the glyphs of a .jhf text with its line breaks removed; false when
// a record is malformed.
bool ParseJhf(const std::string& text, std::vector<Glyph>* glyphs) {
  std::size_t at = 0;
  while (glyphs->size() < kGlyphCount) {
    if (at + 8 > text.size()) return false;
    int pairs = 0;
    try {
      pairs = std::stoi(text.substr(at + 5, 3));
    } catch (const std::exception&) {
      return false;
    }
    at += 8;
    if (pairs < 1 || at + 2 * static_cast<std::size_t>(pairs) > text.size()) return false;
    const int left = Coordinate(text[at]);
    Glyph glyph;
    glyph.advance = Coordinate(text[at + 1]) - left;
    bool pen_down = false;
    for (int i = 1; i < pairs; ++i) {
      const char cx = text[at + 2 * i], cy = text[at + 2 * i + 1];
      if (cx == ' ' && cy == 'R') {
        pen_down = false;
        continue;
      }
      // A move that no draw follows marks nothing: drop it.
      if (!pen_down && !glyph.points.empty() && glyph.points.back().op == format::kMove)
        glyph.points.pop_back();
      glyph.points.push_back(
          {pen_down ? format::kDraw : format::kMove, Coordinate(cx) - left, Coordinate(cy) - kBaseline});
      pen_down = true;
    }
    if (!glyph.points.empty() && glyph.points.back().op == format::kMove) glyph.points.pop_back();
    if (glyph.advance <= 0 && !glyph.points.empty()) glyph.advance = AdvanceFromInk(glyph.points);
    glyphs->push_back(glyph);
    at += 2 * static_cast<std::size_t>(pairs);
  }
  return true;
}

void Put16(std::vector<std::uint8_t>* out, std::size_t value) {
  out->push_back(static_cast<std::uint8_t>(value & 0xFF));
  out->push_back(static_cast<std::uint8_t>(value >> 8));
}

bool FitsInt8(int v) { return v >= -128 && v <= 127; }

// The file's bytes, or an empty vector when a value does not fit the format.
std::vector<std::uint8_t> Encode(const std::vector<Glyph>& glyphs, int scale_num, int scale_den) {
  std::size_t total = 0;
  int bottom = 0;
  for (const Glyph& glyph : glyphs) {
    if (glyph.advance < 0 || glyph.advance > 255 || glyph.points.size() > 255) return {};
    total += glyph.points.size();
    for (const Point& p : glyph.points) {
      if (!FitsInt8(p.x) || !FitsInt8(p.y)) return {};
      bottom = std::max(bottom, p.y);
    }
  }
  if (total > 0xFFFF) return {};
  std::vector<std::uint8_t> out(std::begin(format::kMagic), std::end(format::kMagic));
  for (const int value :
       {int{format::kVersion}, kFirstCode, kGlyphCount, kTop, bottom, scale_num, scale_den, 0})
    out.push_back(static_cast<std::uint8_t>(value));
  Put16(&out, total);
  std::size_t first = 0;
  for (const Glyph& glyph : glyphs) {
    Put16(&out, first);
    out.push_back(static_cast<std::uint8_t>(glyph.points.size()));
    out.push_back(static_cast<std::uint8_t>(glyph.advance));
    first += glyph.points.size();
  }
  for (const Glyph& glyph : glyphs)
    for (const Point& p : glyph.points) {
      out.push_back(p.op);
      out.push_back(static_cast<std::uint8_t>(p.x));
      out.push_back(static_cast<std::uint8_t>(p.y));
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_stroked_font <font.jhf> <output .CHR> <scale numerator> <scale denominator>\n";
    return 2;
  }
  const int scale_num = std::atoi(argv[3]);
  const int scale_den = std::atoi(argv[4]);
  if (scale_num < 1 || scale_den < 1 || scale_num > 255 || scale_den > 255 ||
      scale_num > format::kMaxScale * scale_den) {
    std::cerr << "make_stroked_font: scale out of range\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::string text;
  for (char c; in.get(c);)
    if (c != '\n' && c != '\r') text += c;
  std::vector<Glyph> glyphs;
  if (!in.eof() || !ParseJhf(text, &glyphs)) {
    std::cerr << "make_stroked_font: cannot read the glyphs of " << argv[1] << '\n';
    return 1;
  }
  const std::vector<std::uint8_t> bytes = Encode(glyphs, scale_num, scale_den);
  if (bytes.empty()) {
    std::cerr << "make_stroked_font: " << argv[1] << " does not fit the font format\n";
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::cerr << "make_stroked_font: cannot write " << argv[2] << '\n';
    return 1;
  }
  return 0;
}
