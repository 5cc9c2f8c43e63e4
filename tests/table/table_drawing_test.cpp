// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "table/element_catalogue.h"
#include "table/table_cells.h"
#include "table/table_screen.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"
#include "tests/support/screen_pixels.h"

namespace {

using test_support::Ink;
using test_support::PixelAt;

// What the drawing leaves on a cleared screen: every pixel it sets.
Ink InkOf(const std::function<void()>& draw) {
  // Wipes the screen, so a picture to be compared must be copied before this is called.
  bgi::cleardevice();
  // Any colour but 0 would do, since InkOn looks only for pixels that are not black.
  bgi::setcolor(15);
  draw();
  return test_support::InkOn(bgi::graphics.pages[0]);
}

// Sets the style at each call, so the order in which a test draws its texts does not matter.
void Text(int font, int size, int x, int y, std::string_view text) {
  bgi::settextstyle(font, bgi::kHorizontal, size);
  bgi::outtextxy(x, y, text);
}

// A black outline of w by h whose inside is the fill colour except where
// the texts drew, which is black.
void ExpectCell(const bgi::Page& screen, int x, int y, int w, int h, int fill, const Ink& texts) {
  // Wrong pixels are counted and only the first is described, so a shifted cell gives one message
  // instead of hundreds.
  int wrong = 0;
  std::string first;
  for (int j = y; j <= y + h; ++j)
    for (int i = x; i <= x + w; ++i) {
      // Both ends are included: a cell with w = 33 spans 34 pixels, and its right edge is the left
      // edge of its neighbour.
      const bool edge = i == x || i == x + w || j == y || j == y + h;
      const int expected = edge || texts.contains({i, j}) ? 0 : fill;
      // The count goes up only for a wrong pixel, because && leaves the second part alone when the
      // colours agree.
      if (PixelAt(screen, i, j) != expected && wrong++ == 0)
        first = "(" + std::to_string(i) + ", " + std::to_string(j) + ") is " +
                std::to_string(PixelAt(screen, i, j)) + ", not " + std::to_string(expected);
    }
  EXPECT_EQ(wrong, 0) << "first: " << first;
}

class TableDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    // The order matters: opening resets the graphics state, so the fonts are registered after it,
    // and both must be done before the table draws its texts.
    ASSERT_TRUE(test_support::OpenHeadlessScreen(host_));
    ASSERT_TRUE(test_support::RegisterFonts(2));  // triplex and small, as fonts 1 and 2
    // The record is shared by the whole program, so each test starts from a default one.
    table_screen = TableScreen{};
    DrawTableScreen("Alembo");
    // A copy, because the tests draw over the screen to find the pixels of their texts.
    table_ = bgi::graphics.pages[0];
  }
  void TearDown() override { test_support::CloseHeadlessScreen(); }

  bgi::Page table_{};

 private:
  platform::HeadlessHost host_;
};

TEST_F(TableDrawing, SetsTheColoursAndOriginOfTheRecord) {
  // These are the values after DrawTableScreen has run on a default record.
  EXPECT_EQ(table_screen.MetalColour, 3);
  EXPECT_EQ(table_screen.NonmetalColour, 11);
  EXPECT_EQ(table_screen.MetalloidColour, 2);
  EXPECT_EQ(table_screen.CellTextColour, 0);
  EXPECT_EQ(table_screen.HeadingFillColour, 14);
  EXPECT_EQ(table_screen.HeadingTextColour, 0);
  EXPECT_EQ(table_screen.GasColour, 6);
  EXPECT_EQ(table_screen.OriginX, 0);
  EXPECT_EQ(table_screen.OriginY, 0);
}

TEST_F(TableDrawing, PaintsTheTitleBarLegendAndHeadingsWhereTheyBelong) {
  struct Pixel {
    int x, y, colour;
    const char* what;
  };
  // Points are picked in pairs on either side of an edge, so a shape one pixel off is caught. The
  // keys of the legend repeat every 19 pixels: 55, 74, 93 and 112.
  const std::vector<Pixel> pixels = {
      {0, 0, 7, "left of the title bar"},
      {1, 0, 7, "close box"},
      {33, 0, 7, "close box"},
      {1, 18, 7, "close box"},
      {33, 18, 7, "close box"},
      {34, 0, 0, "separator x = 34"},
      {34, 19, 0, "separator x = 34"},
      {34, 20, 7, "below the separator"},
      {35, 0, 1, "title bar"},
      {639, 0, 1, "title bar"},
      {639, 18, 1, "title bar"},
      {0, 19, 0, "separator y = 19"},
      {639, 19, 0, "separator y = 19"},
      {0, 20, 7, "background"},
      {639, 479, 7, "background"},
      {162, 35, 0, "legend outline"},
      {362, 132, 0, "legend outline"},
      {163, 36, 1, "legend caption"},
      {361, 47, 1, "legend caption"},
      {162, 48, 0, "legend caption's lower line"},
      {362, 48, 0, "legend caption's lower line"},
      {163, 131, 15, "legend body"},
      {361, 49, 15, "legend body"},
      {187, 54, 0, "metal key outline"},
      {188, 55, 3, "metal key"},
      {216, 68, 3, "metal key"},
      {217, 69, 0, "metal key outline"},
      {188, 74, 11, "nonmetal key"},
      {188, 93, 2, "metalloid key"},
      {188, 112, 6, "gas key"},
      {216, 125, 6, "gas key"},
      {217, 126, 0, "gas key outline"},
      {261, 158, 0, "VIIIB top edge"},
      {360, 158, 0, "VIIIB top edge"},
      {300, 157, 7, "above VIIIB"},
      {261, 185, 0, "VIIIB bottom edge"},
      {360, 170, 0, "VIIIB right edge"},
      {262, 159, 14, "VIIIB inside"},
      {359, 162, 14, "VIIIB inside, above the other B headings"},
      {228, 162, 7, "above VIIB"},
      {228, 163, 0, "VIIB top edge"},
  };
  for (const Pixel& p : pixels)
    EXPECT_EQ(PixelAt(table_, p.x, p.y), p.colour) << p.what << " at (" << p.x << ", " << p.y << ")";
}

TEST_F(TableDrawing, DrawsTheCloseBoxLetterWithItsShadowInsideTheBox) {
  std::set<int> colours;
  for (int y = 0; y <= 18; ++y)
    for (int x = 1; x <= 33; ++x) {
      // The 10 by 10 square that may hold the letter and its shadow; outside it the box must be
      // plain.
      const bool letter = x >= 12 && x <= 21 && y >= 5 && y <= 14;
      if (!letter) {
        EXPECT_EQ(PixelAt(table_, x, y), 7) << x << ", " << y;
      }
      colours.insert(PixelAt(table_, x, y));
    }
  // An exact set: both 4 and 8 must appear besides the background, and no fourth colour may.
  EXPECT_EQ(colours, (std::set<int>{4, 7, 8}));
}

TEST_F(TableDrawing, DrawsEveryHeadingAsAFilledCellWithItsText) {
  struct Heading {
    std::string_view text;
    int x, y, w, h;
    int font, size, text_x, text_y;
  };
  // The text position is relative to the cell's corner. VIIIB is three cells wide, 3 * 33 = 99,
  // and 5 pixels taller than the others, yet ends level with them: 158 + 27 = 163 + 22 = 185.
  std::vector<Heading> headings = {
      {"IA", 30, 28, 33, 22, 2, 4, 4, 5},     {"VIIIA", 591, 28, 33, 22, 2, 4, 4, 5},
      {"IIA", 63, 73, 33, 22, 2, 4, 4, 5},    {"IIIA", 426, 73, 33, 22, 2, 4, 4, 5},
      {"IVA", 459, 73, 33, 22, 2, 4, 4, 5},   {"VA", 492, 73, 33, 22, 2, 4, 4, 5},
      {"VIA", 525, 73, 33, 22, 2, 4, 4, 5},   {"VIIA", 558, 73, 33, 22, 2, 4, 4, 5},
      {"IIIB", 96, 163, 33, 22, 2, 4, 4, 5},  {"IVB", 129, 163, 33, 22, 2, 4, 4, 5},
      {"VB", 162, 163, 33, 22, 2, 4, 4, 5},   {"VIB", 195, 163, 33, 22, 2, 4, 4, 5},
      {"VIIB", 228, 163, 33, 22, 2, 4, 4, 5}, {"VIIIB", 261, 158, 99, 27, 2, 4, 33, 6},
      {"IB", 360, 163, 33, 22, 2, 4, 4, 5},   {"IIB", 393, 163, 33, 22, 2, 4, 4, 5},
  };
  const std::string_view periods[] = {"1", "2", "3", "4", "5", "6", "7"};
  // One heading beside each row of cells: period 7 starts at 50 + 45 * 6 = 320 and ends at 365.
  for (int k = 0; k < 7; ++k) headings.push_back({periods[k], 15, 50 + 45 * k, 15, 45, 1, 1, 4, 11});
  for (const Heading& h : headings) {
    SCOPED_TRACE(std::string(h.text));
    // The text is drawn alone at the place it should have in the table, which gives the exact
    // pixels that must be black inside the cell.
    const Ink ink = InkOf([&] { Text(h.font, h.size, h.x + h.text_x, h.y + h.text_y, h.text); });
    ExpectCell(table_, h.x, h.y, h.w, h.h, 14, ink);
  }
}

TEST_F(TableDrawing, DrawsEveryElementCellInItsCategoryColourWithItsTexts) {
  const auto colour = [](Category category) {
    switch (category) {
      case Category::kMetal: return 3;
      case Category::kNonmetal: return 11;
      case Category::kMetalloid: return 2;
      case Category::kGas: return 6;
    }
    // No pixel has this value, so an unknown category fails the comparison.
    return -1;
  };
  for (const Element& e : kElements) {
    SCOPED_TRACE("element " + std::to_string(e.Number));
    // Worked out here from the grid rather than taken from CellCorner, so the drawing is checked
    // on its own: column 18 gives 30 + 33 * 17 = 591.
    const int x = 30 + 33 * (e.Column - 1);
    // The two separate rows have fixed tops; the others follow every 45 pixels from 50.
    const int y = e.Row == kLanthanideRow ? 380 : e.Row == kActinideRow ? 425 : 50 + 45 * (e.Row - 1);
    const Ink ink = InkOf([&] {
      Text(2, 4, x + 3, y + 2, std::to_string(e.Number));
      Text(2, 4, x + 2, y + 32, e.Mass);
      // From 104 on the symbols have three letters, which are placed one by one instead of with
      // the font's own spacing.
      if (e.Number >= 104) {
        // Three letters, 10 and 11 pixels apart.
        Text(1, 1, x + 1, y + 11, e.Symbol.View().substr(0, 1));
        Text(1, 1, x + 11, y + 11, e.Symbol.View().substr(1, 1));
        Text(1, 1, x + 22, y + 11, e.Symbol.View().substr(2, 1));
      } else {
        Text(1, 1, x + 1, y + 11, e.Symbol);
      }
    });
    ExpectCell(table_, x, y, 33, 45, colour(e.Kind), ink);
  }
}

TEST_F(TableDrawing, DrawsACellAtTheRecordsOrigin) {
  // A copy, so the shared record keeps its origin.
  TableScreen moved = table_screen;
  SetTableOrigin(moved, 10, 20);
  SetTableColours(moved, 3, 11, 2, 6, 0, 14, 0);
  bgi::cleardevice();
  // The corner is given relative to the origin: (100, 100) with the origin (10, 20) lands at (110,
  // 120). The fill colour 9 is not among the record's colours, so it must come from the argument.
  DrawElementCell(moved, 100, 100, 0, 9, "58", "Ce", "140,1");
  // Taken before InkOf clears the screen.
  const bgi::Page cell = bgi::graphics.pages[0];
  const Ink ink = InkOf([] {
    // The same offsets as in the table: 110 + 3 and 120 + 2 for the number, then (2, 32) for the
    // mass and (1, 11) for the symbol.
    Text(2, 4, 113, 122, "58");
    Text(2, 4, 112, 152, "140,1");
    Text(1, 1, 111, 131, "Ce");
  });
  ExpectCell(cell, 110, 120, 33, 45, 9, ink);
  // The pixels just left of and above the corner keep the black of the cleared screen, so the
  // cell's fill does not spill over its outline there.
  EXPECT_EQ(PixelAt(cell, 109, 120), 0);
  EXPECT_EQ(PixelAt(cell, 110, 119), 0);
}

}  // namespace
