// SPDX-License-Identifier: GPL-3.0-or-later
// Font 0: the glyph table made from the console font, drawing at every size
// and in both directions, and where the program's vertical captions land.
#include "platform/fonts/bitmap_font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/text/mazovia.h"
#include "psf_font.h"
#include "tests/fonts/font_screen.h"

namespace {

using font_test::BoxOf;
using font_test::Ink;
using font_test::TextInk;

const psf::Font& ConsoleFont() {
  static const psf::Font font = [] {
    std::string error;
    auto read = psf::Read(ALEMBO_CONSOLE_FONT, &error);
    if (!read) ADD_FAILURE() << error;
    return read.value_or(psf::Font{});
  }();
  return font;
}

const bgi::BitmapGlyph& Glyph(int code) { return bgi::kBitmapFont[static_cast<std::size_t>(code)]; }

bool Blank(const bgi::BitmapGlyph& glyph) {
  return std::all_of(glyph.begin(), glyph.end(), [](std::uint8_t row) { return row == 0; });
}

bool Set(const bgi::BitmapGlyph& glyph, int row, int column) {
  return glyph[static_cast<std::size_t>(row)] & (0x80 >> column);
}

bgi::BitmapGlyph Mirrored(const bgi::BitmapGlyph& glyph) {  // within the 7 inked columns
  bgi::BitmapGlyph mirrored{};
  for (int row = 0; row < 8; ++row)
    for (int column = 0; column < 7; ++column)
      if (Set(glyph, row, column))
        mirrored[static_cast<std::size_t>(row)] |= static_cast<std::uint8_t>(0x80 >> (6 - column));
  return mirrored;
}

bgi::BitmapGlyph Flipped(const bgi::BitmapGlyph& glyph) {
  return {glyph[7], glyph[6], glyph[5], glyph[4], glyph[3], glyph[2], glyph[1], glyph[0]};
}

bool BoxDrawing(char32_t c) { return c >= 0x2500 && c <= 0x257F; }

// Codes whose glyphs are not the console font's glyph for their character:
// drawn by the generator, or misfiled in the font's table.
bool Substituted(int code) {
  constexpr int kCodes[] = {0x10, 0x11, 0x1E, 0x1F, 0x95, 0x98, 0xA0, 0xA1, 0xA3, 0xA5, 0xA9, 0xE0, 0xE2,
                            0xE3, 0xE4, 0xE5, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE, 0xEF, 0xF0};
  return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

TEST(BitmapGlyphs, AreTheConsoleFontsGlyphsOfTheCharactersShown) {
  for (int code = 0; code < 256; ++code) {
    if (Substituted(code)) continue;
    const auto expected = psf::Find(ConsoleFont(), mazovia::kGlyphs[static_cast<std::size_t>(code)]);
    ASSERT_TRUE(expected.has_value()) << "code " << code;
    EXPECT_EQ(Glyph(code), *expected) << "code " << code;
  }
}

TEST(BitmapGlyphs, PlaceThePolishLettersAndTheIbmGlyphs) {
  struct Case {
    int code;
    char32_t shown;
  };
  const Case cases[] = {{'A', U'A'},  {'a', U'a'},  {0x86, U'ą'}, {0x8F, U'Ą'}, {0x92, U'ł'}, {0x9C, U'Ł'},
                        {0xA7, U'ż'}, {0x90, U'Ę'}, {0xA2, U'ó'}, {0x01, U'☺'}, {0x18, U'↑'}, {0x19, U'↓'},
                        {0xB0, U'░'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xFB, U'√'}};
  for (const Case& c : cases) {
    const auto expected = psf::Find(ConsoleFont(), c.shown);
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(Glyph(c.code), *expected) << "code " << c.code;
  }
  EXPECT_NE(Glyph(0x86), Glyph('a'));
}

// A capital with an accent reads as its letter when the accent stands in
// its top rows and the rows below, down to the baseline, are the base
// capital's rows in their order with a row or two left out.
bool BaseCapitalBelowAnAccent(const bgi::BitmapGlyph& glyph, const bgi::BitmapGlyph& base) {
  constexpr std::size_t kBelowBaseline = 7;
  if (glyph[0] == 0 || glyph[kBelowBaseline] != 0) return false;
  for (std::size_t accent_rows = 1; accent_rows <= 2; ++accent_rows) {
    std::size_t at = 0;  // the next row of the base that may match
    for (std::size_t row = accent_rows; row < kBelowBaseline; ++row, ++at)
      while (at < kBelowBaseline && base[at] != glyph[row]) ++at;
    if (at <= kBelowBaseline) return true;
  }
  return false;
}

TEST(BitmapGlyphs, PolishCapitalsWithAnAcuteOrADotShowTheirLetters) {
  const std::pair<int, char> capitals[] = {{0xA5, 'N'}, {0xA3, 'O'}, {0x95, 'C'},
                                           {0x98, 'S'}, {0xA0, 'Z'}, {0xA1, 'Z'}};
  for (const auto& [code, base] : capitals)
    EXPECT_TRUE(BaseCapitalBelowAnAccent(Glyph(code), Glyph(base))) << "code " << code;
}

TEST(BitmapGlyphs, ArrowsAndTrianglesAreDistinct) {
  // Up, down, right and left arrows, up and down, right and left triangles.
  const int codes[] = {24, 25, 26, 27, 30, 31, 16, 17};
  for (const int a : codes) {
    EXPECT_FALSE(Blank(Glyph(a))) << a;
    for (const int b : codes) {
      if (a == b) continue;
      EXPECT_NE(Glyph(a), Glyph(b)) << a << " and " << b;
    }
  }
  EXPECT_EQ(Glyph(17), Mirrored(Glyph(16)));
  EXPECT_EQ(Glyph(31), Flipped(Glyph(30)));
}

TEST(BitmapGlyphs, ReversedNotIsTheNotSignMirrored) { EXPECT_EQ(Glyph(0xA9), Mirrored(Glyph(0xAA))); }

// The console font's table files some glyphs under other characters and
// shows every double box line as a single one: apart from those and the
// blanks, every code must show a glyph of its own.
TEST(BitmapGlyphs, EveryCharacterHasAGlyphOfItsOwn) {
  for (int a = 1; a < 256; ++a) {
    const char32_t shown = mazovia::kGlyphs[static_cast<std::size_t>(a)];
    if (shown == U' ' || shown == U'\u00A0' || BoxDrawing(shown)) continue;
    EXPECT_FALSE(Blank(Glyph(a))) << "code " << a;
    for (int b = a + 1; b < 256; ++b) {
      if (BoxDrawing(mazovia::kGlyphs[static_cast<std::size_t>(b)])) continue;
      EXPECT_NE(Glyph(a), Glyph(b)) << "codes " << a << " and " << b;
    }
  }
  EXPECT_TRUE(Blank(Glyph(0)));
  EXPECT_TRUE(Blank(Glyph(' ')));
}

class BitmapText : public font_test::FontScreen {};

// Where a glyph pixel of character i of a text lands, as the top left pixel
// of its size x size block.
struct Placed {
  int x, y;
};

Placed Place(int direction, int size, int x, int y, int length, int i, int row, int column) {
  if (direction == bgi::kVertical)  // reads upwards, glyph tops to the left
    return {x - 8 * size + row * size, y + 8 * size * (length - i) - (column + 1) * size};
  return {x + 8 * size * i + column * size, y + row * size};
}

TEST_F(BitmapText, DrawsSetPixelsAsBlocksInTheColourOnly) {
  const std::string text = "A\x86\x1E";
  struct Case {
    int direction, size;
  };
  const Case cases[] = {{bgi::kHorizontal, 1}, {bgi::kHorizontal, 2}, {bgi::kHorizontal, 4},
                        {bgi::kVertical, 1},   {bgi::kVertical, 2},   {bgi::kVertical, 3}};
  const int x = 200, y = 120, background = 3, colour = 14;
  for (const Case& c : cases) {
    bgi::setfillstyle(bgi::kSolidFill, background);
    bgi::bar(0, 0, bgi::getmaxx(), bgi::getmaxy());
    bgi::settextstyle(0, c.direction, c.size);
    bgi::setcolor(colour);
    bgi::outtextxy(x, y, text);
    int expected_ink = 0;
    for (int i = 0; i < static_cast<int>(text.size()); ++i)
      for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 8; ++column) {
          const Placed at = Place(c.direction, c.size, x, y, static_cast<int>(text.size()), i, row, column);
          const bool set =
              Set(Glyph(static_cast<unsigned char>(text[static_cast<std::size_t>(i)])), row, column);
          expected_ink += set ? c.size * c.size : 0;
          for (int dy = 0; dy < c.size; ++dy)
            for (int dx = 0; dx < c.size; ++dx)
              ASSERT_EQ(bgi::getpixel(at.x + dx, at.y + dy), set ? colour : background)
                  << "direction " << c.direction << " size " << c.size << " char " << i << " row " << row
                  << " column " << column;
        }
    int ink = 0;
    for (int sy = 0; sy < bgi::kScreenHeight; ++sy)
      for (int sx = 0; sx < bgi::kScreenWidth; ++sx) ink += bgi::getpixel(sx, sy) == colour;
    EXPECT_EQ(ink, expected_ink) << "pixels outside the text, direction " << c.direction << " size "
                                 << c.size;
  }
}

TEST_F(BitmapText, VerticalTextCoversTheColumnsLeftOfXAndTheRowsFromYDown) {
  for (const int size : {1, 2, 3}) {
    const std::string text = "\xDB\xDB\xDB";  // full blocks: the whole cell inked
    const auto box = BoxOf(TextInk(0, bgi::kVertical, size, 300, 100, text));
    EXPECT_EQ(box.left, 300 - 8 * size) << size;
    EXPECT_EQ(box.right, 299) << size;
    EXPECT_EQ(box.top, 100) << size;
    EXPECT_EQ(box.bottom, 100 + 8 * size * 3 - 1) << size;
  }
}

// The program's vertical captions, each with the rectangle its screen keeps
// for it and one it must not touch. The rectangles include their edges.
struct Rect {
  int left, top, right, bottom;
};

struct VerticalLayout {
  const char* where;
  std::string text;
  int size, x, y;
  Rect room;
  Rect keep_clear{0, 0, -1, -1};
};

TEST_F(BitmapText, VerticalCaptionsFitTheirScreens) {
  const int menu_x = 99, menu_y = 132;   // the main menu; its dark strip
  const int quiz_x = 99, quiz_y = 99;    // the quiz window; the insides of its two gauges
  const int disk_x = 117, disk_y = 183;  // the diskette; the shutter's grey window and its hole
  const VerticalLayout layouts[] = {
      {"menu caption",
       "ALEMBO",
       2,
       menu_x + 26,
       menu_y + 46,
       {menu_x + 5, menu_y + 4, menu_x + 29, menu_y + 156}},
      {"answers gauge label",
       "Pytania: 100%",
       1,
       quiz_x + 466,
       quiz_y + 55,
       {quiz_x + 452, quiz_y + 55, quiz_x + 470, quiz_y + 163}},
      {"right answers gauge label",
       "Odp.: 100%",
       1,
       quiz_x + 429,
       quiz_y + 55,
       {quiz_x + 415, quiz_y + 55, quiz_x + 433, quiz_y + 163}},
      {"diskette label",
       "CD",
       1,
       disk_x + 42,
       disk_y + 33,
       {disk_x + 18, disk_y + 33, disk_x + 48, disk_y + 51},
       {disk_x + 23, disk_y + 35, disk_x + 27, disk_y + 48}},
  };
  for (const VerticalLayout& l : layouts) {
    const Ink ink = TextInk(0, bgi::kVertical, l.size, l.x, l.y, l.text);
    EXPECT_TRUE(Within(BoxOf(ink), l.room.left, l.room.top, l.room.right, l.room.bottom)) << l.where;
    const bool touches = std::any_of(ink.begin(), ink.end(), [&](const auto& p) {
      return p.first >= l.keep_clear.left && p.first <= l.keep_clear.right && p.second >= l.keep_clear.top &&
             p.second <= l.keep_clear.bottom;
    });
    EXPECT_FALSE(touches) << l.where;
  }
}

// The gauges clear a strip 13 x 56 at the top of the label before they
// redraw it: the percentage, which reads last and so stands at the top,
// must lie within it.
TEST_F(BitmapText, GaugePercentagesStandInTheirClearedStrips) {
  const int x = 99, y = 99;
  struct Strip {
    const char* label;
    int text_x, left;
  };
  const Strip strips[] = {{"Pytania: ", x + 466, x + 455}, {"Odp.: ", x + 429, x + 418}};
  for (const Strip& s : strips)
    for (const std::string percentage : {"0%", "10%", "100%"}) {
      const std::string label = s.label + percentage;
      const std::string blanked = s.label + std::string(percentage.size(), ' ');
      const auto box = BoxOf(font_test::Minus(TextInk(0, bgi::kVertical, 1, s.text_x, y + 55, label),
                                              TextInk(0, bgi::kVertical, 1, s.text_x, y + 55, blanked)));
      EXPECT_TRUE(Within(box, s.left, y + 55, s.left + 12, y + 110)) << label;
    }
}

}  // namespace
