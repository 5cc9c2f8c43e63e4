// SPDX-License-Identifier: GPL-3.0-or-later
// The stroked fonts' sizes against the program's screens, which place text
// by hand: element cells, the please-wait box's accents, the information
// screen's lit title letters, the opening screen and a few tight boxes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/graphics/graphics.h"
#include "tests/fonts/font_screen.h"

namespace {

using font_test::Box;
using font_test::BoxOf;
using font_test::kSmall;
using font_test::kTriplex;
using font_test::LetterInk;
using font_test::SharedColumns;
using font_test::TextInk;

class FontLayout : public font_test::FontScreen {};

Box Horizontal(int font, int size, int x, int y, const std::string& text) {
  return BoxOf(TextInk(font, bgi::kHorizontal, size, x, y, text));
}

// A cell at (x, y) reaches 33 to the right and 45 down, its border drawn:
// the number at (x+3, y+2) and the mass at (x+2, y+32) in the small font,
// size 4, the symbol at (x+1, y+11) in triplex, size 1.
TEST_F(FontLayout, ElementTextsFitTheirCellsInOrder) {
  struct Cell {
    const char *number, *symbol, *mass;
  };
  const Cell cells[] = {{"53", "J", "126,92"}, {"78", "Pt", "195,23"}, {"80", "Hg", "200,6"},
                        {"95", "Am", "(243)"}, {"101", "Md", "(256)"}, {"12", "Mg", "24,30"},
                        {"66", "Dy", "162,4"}, {"110", "W", "-"}};
  const int x = 30, y = 50;
  for (const Cell& c : cells) {
    const Box number = Horizontal(kSmall, 4, x + 3, y + 2, c.number);
    const Box symbol = Horizontal(kTriplex, 1, x + 1, y + 11, c.symbol);
    const Box mass = Horizontal(kSmall, 4, x + 2, y + 32, c.mass);
    for (const Box& b : {number, symbol, mass})
      EXPECT_TRUE(Within(b, x + 1, y + 1, x + 32, y + 44)) << c.symbol;
    EXPECT_LT(number.bottom, symbol.top) << c.symbol;
    EXPECT_LT(symbol.bottom, mass.top) << c.symbol;
  }
}

// Elements 104 to 110 draw their symbols a letter at a time at x+1, x+11 and
// x+22: the letters must neither touch nor stand further apart than a
// pixel beyond their gaps in the symbol drawn whole.
TEST_F(FontLayout, ThreeLetterSymbolsReadAsOne) {
  const int x = 30, y = 50;
  const int letter_x[] = {x + 1, x + 11, x + 22};
  for (const std::string symbol : {"Unq", "Unp", "Unh", "Uns", "Uno", "Une", "Unn"}) {
    Box apart[3], whole[3];
    for (std::size_t i = 0; i < 3; ++i) {
      apart[i] = Horizontal(kTriplex, 1, letter_x[i], y + 11, symbol.substr(i, 1));
      whole[i] = BoxOf(LetterInk(kTriplex, 1, x + 1, y + 11, symbol, i));
    }
    EXPECT_LE(apart[2].right, x + 32) << symbol;
    for (std::size_t i = 0; i + 1 < 3; ++i) {
      const int gap = apart[i + 1].left - apart[i].right - 1;
      EXPECT_GE(gap, 1) << symbol << " letter " << i;
      EXPECT_LE(gap, whole[i + 1].left - whole[i].right - 1 + 1) << symbol << " letter " << i;
    }
  }
}

// The please-wait box at (165, 165) draws "Prosze" at (x+122, y+7) and
// "czekac..." at (x+144, y+35) in triplex, size 4, then a grave accent at
// (x+212, y+27) and a comma at (x+234, y+12): between the lines, the grave
// hangs under the last e (the tail of ę) and the comma stands over the last
// c (the accent of ć).
TEST_F(FontLayout, PleaseWaitMarksTurnTheLettersPolish) {
  const int x = 165, y = 165;
  const Box line1 = Horizontal(kTriplex, 4, x + 122, y + 7, "Prosze");
  const Box line2 = Horizontal(kTriplex, 4, x + 144, y + 35, "czekac...");
  const Box e = BoxOf(LetterInk(kTriplex, 4, x + 122, y + 7, "Prosze", 5));
  const Box c = BoxOf(LetterInk(kTriplex, 4, x + 144, y + 35, "czekac...", 5));
  const Box grave = Horizontal(kTriplex, 4, x + 212, y + 27, "`");
  const Box comma = Horizontal(kTriplex, 4, x + 234, y + 12, ",");

  EXPECT_TRUE(Within(grave, e.left, e.bottom, e.right, line2.top - 1));
  EXPECT_LE(grave.top - e.bottom, 2) << "the tail hangs from the e";
  EXPECT_TRUE(Within(comma, c.left, line1.bottom + 1, c.right, c.top - 1));
  EXPECT_LE(c.top - comma.bottom, 8) << "the accent sits close over the c";
  // Both lines stay inside the box's sunken frame.
  for (const Box& line : {line1, line2}) EXPECT_TRUE(Within(line, x + 10, y + 10, x + 289, y + 77));
}

// The information screen lights the letters of "Alembo v2.3" one at a time,
// each drawn alone at a fixed offset from the title's start.
TEST_F(FontLayout, LitTitleLettersLandOnTheTitle) {
  const int x = 157, y = 123;
  const std::string title = "Alembo v2.3";
  struct Lit {
    std::size_t index;
    int offset;
  };
  const Lit lit[] = {{0, 0},  {1, 18},  {2, 39},  {3, 55},  {4, 87},
                     {5, 97}, {7, 130}, {8, 147}, {9, 168}, {10, 177}};
  int total_miss = 0;
  for (const Lit& l : lit) {
    const Box letter = BoxOf(LetterInk(kTriplex, 4, x, y, title, l.index));
    const Box alone = Horizontal(kTriplex, 4, x + l.offset, y, title.substr(l.index, 1));
    EXPECT_GT(SharedColumns(letter, alone), letter.Width() / 4) << title[l.index];
    EXPECT_EQ(alone.top, letter.top) << title[l.index];
    total_miss += std::abs(alone.left - letter.left);
  }
  EXPECT_LE(total_miss, 40) << "on average within 4 pixels";
}

// The opening screen at (66, 66): a sunken frame inside (x+11, y+11) to
// (x+488, y+299); the logo in twenty copies from (x+16, y+22) to (x+35, y+3),
// each with its shadow 2 pixels down and right, above the molecule; the
// letters H and O on their atoms; the rights line from (x+240, y+257).
TEST_F(FontLayout, OpeningScreenTextsFit) {
  const int x = 66, y = 66;
  const Box first = Horizontal(kTriplex, 10, x + 16, y + 22, "Alembo");
  const Box last = Horizontal(kTriplex, 10, x + 35 + 2, y + 3 + 2, "Alembo");
  EXPECT_TRUE(Within(first, x + 12, y + 12, x + 487, y + 202));
  EXPECT_TRUE(Within(last, x + 12, y + 12, x + 487, y + 202));
  struct Atom {
    const char* letter;
    int text_x, centre_x;
  };
  for (const Atom& atom :
       {Atom{"H", x + 67, x + 77}, Atom{"H", x + 201, x + 211}, Atom{"O", x + 137, x + 144}}) {
    const Box b = Horizontal(kTriplex, 4, atom.text_x, y + 204, atom.letter);
    EXPECT_LE(std::abs(b.left + b.right - 2 * atom.centre_x), 8) << atom.letter;
    EXPECT_LE(std::abs(b.top + b.bottom - 2 * (y + 222)), 8) << atom.letter;
  }
  EXPECT_TRUE(Within(Horizontal(kTriplex, 3, x + 240, y + 257, "(C) 2026 Alembo"), x + 240, y + 258, x + 487,
                     y + 298));
}

// Texts the program places in tight room, each with the rectangle it must
// stay in.
TEST_F(FontLayout, TextsFitTheirBoxes) {
  struct Fit {
    int font, size, x, y;
    const char* text;
    int left, top, right, bottom;
  };
  const Fit fits[] = {
      // group headings, 33 x 22 and 99 x 27, from (30, 28) and (261, 158)
      {kSmall, 4, 34, 33, "VIIIA", 31, 29, 62, 49},
      {kSmall, 4, 294, 164, "VIIIB", 262, 159, 359, 184},
      // a period heading, 15 x 45 at (15, 50)
      {kTriplex, 1, 19, 61, "7", 16, 51, 29, 94},
      // the legend's rows, inside its box below the title bar
      {kTriplex, 1, 238, 87, "Metaloidy", 218, 49, 361, 131},
      // the summary window at (99, 99), 399 wide: "Ocena:" before the mark at
      // x+111, the longest mark above the comment at y+166
      {kTriplex, 3, 121, 220, "Ocena:", 100, 200, 209, 260},
      {kTriplex, 3, 210, 223, "Bardzo dobry !!!!", 210, 200, 492, 264},
      // the system information's warning in its box from (x+33, y+111), 299 x 77
      {kTriplex, 2, 222, 233, "Disk is not ready !!!", 134, 212, 432, 288},
      // the information screen's title, left of its button at X+299
      {kTriplex, 4, 157, 123, "Alembo v2.3", 114, 122, 397, 160},
      // the about box's title, at (X+8, Y+33) in the box at (165, 121), 296
      // wide: below the caption, above the typed lines at Y+83
      {kTriplex, 4, 173, 154, "Alembo v2.3", 168, 144, 458, 203},
  };
  for (const Fit& f : fits)
    EXPECT_TRUE(Within(Horizontal(f.font, f.size, f.x, f.y, f.text), f.left, f.top, f.right, f.bottom))
        << f.text;
}

}  // namespace
