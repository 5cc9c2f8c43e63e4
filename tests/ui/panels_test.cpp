// SPDX-License-Identifier: GPL-3.0-or-later
// Panels, frames, boxes, wells, fills and status strips.
#include <gtest/gtest.h>

#include "tests/ui/ui_screen.h"
#include "ui/boxes.h"
#include "ui/canvas.h"
#include "ui/fills.h"
#include "ui/panels.h"
#include "ui/status_lines.h"

namespace ui_test {
namespace {

using Panels = UiScreen;

// Checks, pixel by pixel, what the routines for panels, frames, wells, fills and status strips
// leave on the screen. A test draws on bare paper, then compares a region with rows of art, where
// a hex digit is a colour and a dot is untouched paper, or samples single points. PanelAt only
// describes a panel; nothing shows until a drawing call takes it. Sizes are distances to the far
// edge, so a panel 9 by 7 covers 10 by 8 pixels. Cases that share a place repaint it with kPaper
// first, since many shapes leave their inside alone and old pixels would show through.
TEST_F(Panels, RaisedPanelHasLightTopLeftShadowBottomRightAndGreyFace) {
  DrawRaisedPanel(PanelAt(100, 100, 9, 7, 4));
  EXPECT_TRUE(ScreenShows(100, 100,
                          {"4444444444",
                           "4FFFFFFF84",
                           "4FFFFFF884",
                           "4FF7777884",
                           "4FF7777884",
                           "4F88888884",
                           "4888888884",
                           "4444444444"}));
}

TEST_F(Panels, OpeningPanelEndsAsTheRaisedOneButForThreeCornerPixels) {
  // Its last step leaves white where the raised panel's shadow edges meet
  // the light ones: top right and bottom left.
  for (const auto& [w, h] : {std::pair{9, 8}, {40, 20}, {299, 86}}) {
    // The expected picture is built on the left from a raised panel with its three odd pixels
    // patched by hand, and the opened panel is drawn apart at (320, 200). All heights here are
    // even, because an odd one would end a row short.
    Paint(kPaper);
    DrawRaisedPanel(PanelAt(10, 10, w, h, 0));
    bgi::putpixel(10 + w - 1, 11, 15);
    bgi::putpixel(11, 10 + h - 1, 15);
    bgi::putpixel(12, 10 + h - 2, 15);
    OpenPanel(PanelAt(320, 200, w, h, 0));
    // Both regions start one pixel outside their panels. A panel covers w + 1 pixels across, so w
    // + 3 takes in a margin of paper on each side and catches stray drawing.
    EXPECT_TRUE(SameRegion(9, 9, 319, 199, w + 3, h + 3)) << w << " x " << h;
  }
  Paint(kPaper);
  // The same result spelled out as art, so that a fault common to both panels cannot hide in the
  // comparison above.
  OpenPanel(PanelAt(100, 100, 9, 8, 4));
  EXPECT_TRUE(ScreenShows(100, 100,
                          {"4444444444",
                           "4FFFFFFFF4",
                           "4FFFFFF884",
                           "4FF7777884",
                           "4FF7777884",
                           "4FF7777884",
                           "4FF8888884",
                           "4F88888884",
                           "4444444444"}));
}

TEST_F(Panels, OpeningPanelOfOddHeightStopsOneRowShort) {
  // It opens H div 2 rows each way from the middle row.
  OpenPanel(PanelAt(10, 10, 30, 21, 0));
  // The panel of height 20 is the reference: 21 div 2 and 20 div 2 are both 10, so both open from
  // row 20 to rows 10 and 30.
  OpenPanel(PanelAt(100, 10, 30, 20, 0));
  EXPECT_TRUE(SameRegion(9, 9, 99, 9, 32, 23));
  EXPECT_EQ(At(20, 30), 0);
  // Row 31 is where the bottom edge would lie if all 21 rows were reached.
  EXPECT_EQ(At(20, 31), kPaper);
}

TEST_F(Panels, FramedPanelDrawsItsStyleThenASunkenBevelInside) {
  struct Case {
    int style;
    int outline, face;  // at the panel's corner and just inside its bevel
  };
  // Styles 0 and 1 both end as a grey panel with a black outline. With 2, and with the
  // out-of-range values -1 and 9, no panel is drawn and only the inner bevel appears on the paper.
  const Case cases[] = {{0, 0, 7}, {1, 0, 7}, {2, kPaper, kPaper}, {-1, kPaper, kPaper}, {9, kPaper, kPaper}};
  for (const Case& c : cases) {
    Paint(kPaper);
    const int x = 100, y = 100, w = 60, h = 40;
    DrawFramedPanel(PanelAt(x, y, w, h, 0), c.style);
    EXPECT_EQ(At(x, y), c.outline) << c.style;
    EXPECT_EQ(At(x + w, y + h), c.outline) << c.style;
    EXPECT_EQ(At(x + 3, y + 3), c.face) << c.style;
    EXPECT_EQ(At(x + 1, y + 1), c.style == 0 || c.style == 1 ? 15 : kPaper) << c.style;
    // The sunken box at (x + 5, y + 5), 50 by 30, without outline.
    EXPECT_EQ(At(x + 5, y + 5), c.face) << c.style;
    // The bevel box spans x + 5 to x + 55 and y + 5 to y + 35, but its outermost ring is left
    // undrawn, so its edges show one pixel further in, at 6, 54 and 34. Light takes the top right
    // corner and dark the bottom left one, hence the change from 8 to 15 between x + 6 and x + 7.
    EXPECT_EQ(At(x + 6, y + 6), 8) << c.style;
    EXPECT_EQ(At(x + 54, y + 6), 15) << c.style;
    EXPECT_EQ(At(x + 6, y + 34), 8) << c.style;
    EXPECT_EQ(At(x + 7, y + 34), 15) << c.style;
    EXPECT_EQ(At(x + 54, y + 34), 15) << c.style;
    EXPECT_EQ(At(x + 55, y + 35), c.face) << c.style;
    // The sunken bevel does not fill its middle: grey stays grey in styles 0 and 1, and paper
    // stays paper in the others.
    EXPECT_EQ(At(x + 30, y + 20), c.face) << c.style;
  }
}

TEST_F(Panels, BevelBoxesRaisedSunkenWithAndWithoutOutline) {
  struct Case {
    int outline, raised;
    std::vector<std::string> art;
  };
  // Raised boxes fill their face with grey, while sunken ones keep what was there. Without an
  // outline the outer ring is left untouched and the bevel does not move outwards to use it.
  const Case cases[] = {
      {1, 1, {"0000000", "0FFFF80", "0F77780", "0F77780", "0F88880", "0000000"}},
      {1, 0, {"0000000", "08888F0", "08...F0", "08...F0", "08FFFF0", "0000000"}},
      {0, 1, {".......", ".FFFF8.", ".F7778.", ".F7778.", ".F8888.", "......."}},
      {0, 0, {".......", ".8888F.", ".8...F.", ".8...F.", ".8FFFF.", "......."}},
  };
  for (const Case& c : cases) {
    Paint(kPaper);
    DrawBevelBox(100, 100, 6, 5, c.outline, c.raised);
    EXPECT_TRUE(ScreenShows(100, 100, c.art)) << c.outline << c.raised;
  }
}

// Height 0 stands for the default height. From y = 100 the outline then falls on row 122, with the
// shadow on 121 and the grey face ending on 120.
TEST_F(Panels, BevelBoxOfHeightZeroIsDrawn22High) {
  DrawBevelBox(100, 100, 30, 0, 1, 1);
  EXPECT_EQ(At(110, 122), 0);
  EXPECT_EQ(At(110, 121), 8);
  EXPECT_EQ(At(110, 120), 7);
  EXPECT_EQ(At(130, 122), 0);
  EXPECT_EQ(At(110, 123), kPaper);
}

// The black frame follows the 8 by 7 rectangle and the white one lies a pixel right and down, so
// the drawing reaches column 9 and row 8, one past the rectangle. The grey fill starts 3 pixels in
// from each black edge and leaves a band of paper between.
TEST_F(Panels, EtchedFrameRoundTheInnerRectangle) {
  Canvas canvas;
  SetInnerPanel(canvas, 100, 100, 8, 7);
  DrawSunkenPanel(canvas);
  EXPECT_TRUE(ScreenShows(100, 100,
                          {"000000000F",
                           "0FFFFFFF0F",
                           "0F......0F",
                           "0F.777..0F",
                           "0F.777..0F",
                           "0F......0F",
                           "0F......0F",
                           "000000000F",
                           "FFFFFFFFFF"}));
}

TEST_F(Panels, FrameLabelInterruptsTheTopEdge) {
  Canvas canvas;
  SetInnerPanel(canvas, 100, 100, 200, 100);
  // The frame must come first, as the label's bar paints over its top edge.
  DrawSunkenPanel(canvas);
  DrawFrameLabel(canvas, "Abc");
  // A grey bar 9 pixels a letter and 5 more, from x + 5, over the top edges.
  EXPECT_EQ(At(104, 100), 0);
  // Three letters take 3 * 9 = 27, so the bar runs from column 105 to 105 + 27 = 132, and the
  // frame's black and white lines go on at 133.
  EXPECT_EQ(At(105, 100), 7);
  EXPECT_EQ(At(132, 101), 7);
  EXPECT_EQ(At(132, 109), 7);
  EXPECT_EQ(At(133, 100), 0);
  EXPECT_EQ(At(133, 101), 15);
  ASSERT_EQ(texts_.size(), 1u);
  EXPECT_EQ(texts_[0], (TextCall{109, 97, 0, 0, 1, 0, "Abc"}));
  EXPECT_TRUE(GlyphsShow(109, 97, "Abc", 0));
}

// The bevel is two pixels thick inside an undrawn outer ring. That puts the field's black edge on
// columns and rows 3 to 9, with colour 14 filling 4 to 8.
TEST_F(Panels, WellIsSunkenWithABlackEdgedField) {
  DrawWell(100, 100, 12, 12, 0, 0, 0, 0, 14);
  EXPECT_TRUE(ScreenShows(100, 100,
                          {".............",
                           ".8888888888F.",
                           ".888888888FF.",
                           ".880000000FF.",
                           ".880EEEEE0FF.",
                           ".880EEEEE0FF.",
                           ".880EEEEE0FF.",
                           ".880EEEEE0FF.",
                           ".880EEEEE0FF.",
                           ".880000000FF.",
                           ".8FFFFFFFFFF.",
                           ".FFFFFFFFFFF.",
                           "............."}));
}

TEST_F(Panels, WellInsetsShrinkTheField) {
  // Without insets the field's black edge would span columns 3 to 11 and rows 3 to 9. Here left
  // and bottom move in by 1 and top and right by 2, giving columns 4 to 9 and rows 5 to 8. The
  // space given up is not filled.
  DrawWell(100, 100, 14, 12, 1, 2, 2, 1, 14);
  EXPECT_TRUE(ScreenShows(100, 100,
                          {"...............",
                           ".888888888888F.",
                           ".88888888888FF.",
                           ".88.........FF.",
                           ".88.........FF.",
                           ".88.000000..FF.",
                           ".88.0EEEE0..FF.",
                           ".88.0EEEE0..FF.",
                           ".88.000000..FF.",
                           ".88.........FF.",
                           ".8FFFFFFFFFFFF.",
                           ".FFFFFFFFFFFFF.",
                           "..............."}));
}

TEST_F(Panels, ShadowBoxIsWhiteWithAnOptionalShadow) {
  // The shadow reaches from (x + 4, y + 4) to (x + 10, y + 7). Where it meets the box, in row 4,
  // the black edge stays on top.
  DrawShadowBox(100, 100, 6, 4, 1);
  EXPECT_TRUE(ScreenShows(100, 100,
                          {"0000000....",
                           "0FFFFF0....",
                           "0FFFFF0....",
                           "0FFFFF0....",
                           "00000008888",
                           "....8888888",
                           "....8888888",
                           "....8888888"}));
  Paint(kPaper);
  DrawShadowBox(100, 100, 6, 4, 0);
  EXPECT_TRUE(ScreenShows(100, 100, {"0000000", "0FFFFF0", "0FFFFF0", "0FFFFF0", "0000000"}));
}

TEST_F(Panels, EtchedLineIsBlackOverWhite) {
  DrawEtchedLine(100, 100, 5);
  EXPECT_TRUE(ScreenShows(100, 100, {"000000", "FFFFFF"}));
}

TEST_F(Panels, FillsCoverTheirRectangles) {
  struct Case {
    int inside;  // 0 FillBox, 1 FillInside
    int w, h;
    std::vector<std::string> art;  // at (100, 100)
  };
  // FillBox includes the far edges, so 3 by 2 colours 4 by 3 pixels and size 0 still colours one.
  // FillInside leaves out the border all round, which makes 2 by 1 of the same size.
  const Case cases[] = {
      {0, 3, 2, {"EEEE", "EEEE", "EEEE"}},
      {1, 3, 2, {"....", ".EE.", "...."}},
      {0, 0, 0, {"E"}},
  };
  for (const Case& c : cases) {
    Paint(kPaper);
    (c.inside ? FillInside : FillBox)(100, 100, c.w, c.h, 14);
    EXPECT_TRUE(ScreenShows(100, 100, c.art)) << c.inside << " " << c.w << "x" << c.h;
  }
  // A negative size fills towards the left and the top.
  Paint(kPaper);
  // Columns run from 102 back to 100 and rows from 101 back to 100, both ends included.
  FillBox(102, 101, -2, -1, 14);
  EXPECT_TRUE(ScreenShows(100, 100, {"EEE", "EEE"}));
  Paint(kPaper);
  // The fill also covers the line where the panel's outline would go.
  FillPanel(PanelAt(100, 100, 4, 2, 0), 9);
  EXPECT_TRUE(ScreenShows(100, 100, {"99999", "99999", "99999"}));
}

// All values are screen coordinates, not offsets, and hold only for the panel that the test places
// at (100, 100).
struct StripCase {
  bool wide;
  int rule_x1, rule_x2, rule_y;      // the black rule
  int left, right, top, bottom;      // the sunken edges
  int bar_x1, bar_y1, bar_x2, bar_y2;
  int text_x, text_y;
};
// GoogleTest finds this by argument type and prints the word in place of the struct's raw bytes.
void PrintTo(const StripCase& c, std::ostream* out) { *out << (c.wide ? "wide" : "normal"); }

using StatusStrips = UiScreenWith<StripCase>;

TEST_P(StatusStrips, LieAlongThePanelBottom) {
  const StripCase& c = GetParam();
  // The panel itself is never drawn, so paper next to the rule and the strip shows exactly where
  // they end.
  const Canvas canvas = PanelAt(100, 100, 300, 120, 0);
  (c.wide ? DrawWideStatusLine : DrawStatusLine)(canvas, "Gotowe");
  EXPECT_EQ(At(c.rule_x1, c.rule_y), 0);
  EXPECT_EQ(At(c.rule_x2, c.rule_y), 0);
  EXPECT_EQ(At(c.rule_x1 - 1, c.rule_y), kPaper);
  EXPECT_EQ(At(c.rule_x2 + 1, c.rule_y), kPaper);
  EXPECT_EQ(At(c.left, c.top), 8);
  // Dark takes the top right corner here and light the bottom left one, the reverse of the sunken
  // bevel box.
  EXPECT_EQ(At(c.right, c.top), 8);
  EXPECT_EQ(At(c.left, c.bottom - 1), 8);
  EXPECT_EQ(At(c.left, c.bottom), 15);
  EXPECT_EQ(At(c.right, c.bottom), 15);
  EXPECT_EQ(At(c.right, c.top + 1), 15);
  EXPECT_EQ(At(c.left - 1, c.top), kPaper);
  EXPECT_EQ(At(c.right + 1, c.bottom), kPaper);
  EXPECT_EQ(At(c.bar_x1, c.bar_y1), 7);
  EXPECT_EQ(At(c.bar_x2, c.bar_y2), 7);
  // One step out diagonally the colour must change, which pins the grey bar's corners.
  EXPECT_NE(At(c.bar_x1 - 1, c.bar_y1 - 1), 7);
  EXPECT_NE(At(c.bar_x2 + 1, c.bar_y2 + 1), 7);
  ASSERT_EQ(texts_.size(), 1u);
  EXPECT_EQ(texts_[0], (TextCall{c.text_x, c.text_y, 0, 0, 1, 15, "Gotowe"}));
  EXPECT_TRUE(GlyphsShow(c.text_x, c.text_y, "Gotowe", 15));
}

// Panel (100, 100), 300 by 120: right edge 400, bottom edge 220.
INSTANTIATE_TEST_SUITE_P(Both, StatusStrips,
                         ::testing::Values(StripCase{false, 103, 396, 196, 107, 392, 199, 214, 109, 201, 391,
                                                     212, 112, 203},
                                           StripCase{true, 109, 389, 190, 114, 384, 194, 208, 115, 195, 383,
                                                     207, 118, 198}));

}  // namespace
}  // namespace ui_test
