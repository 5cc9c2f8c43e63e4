// SPDX-License-Identifier: GPL-3.0-or-later
// Captions, close boxes, beads and the pictures.
#include <gtest/gtest.h>

#include "platform/graphics/graphics.h"
#include "tests/ui/ui_screen.h"
#include "ui/beads.h"
#include "ui/canvas.h"
#include "ui/captions.h"
#include "ui/close_boxes.h"
#include "ui/pictures.h"
#include "ui/please_wait.h"

namespace ui_test {
namespace {

using Captions = UiScreen;

TEST_F(Captions, BeadIsDarkBelowLightAboveWithAWhiteDot) {
  // The centre is (100, 100) and the colours are given dark first, then light. The bead ends
  // within 4 pixels of the centre, as (100, 105) and (105, 100) are still paper.
  DrawColouredBead(100, 100, 4, 12);
  EXPECT_EQ(At(100, 103), 4);
  EXPECT_EQ(At(97, 101), 4);
  EXPECT_EQ(At(97, 99), 12);
  EXPECT_EQ(At(103, 99), 12);
  EXPECT_EQ(At(100, 97), 15);
  EXPECT_EQ(At(100, 96), 15);
  EXPECT_EQ(At(100, 105), kPaper);
  EXPECT_EQ(At(105, 100), kPaper);
  ReferenceBead(200, 100, 4, 12);
  // A region of 13 by 13 starting 6 pixels before each centre takes in the whole bead and some
  // paper around it. This ties ReferenceBead to the pixels listed above, and later tests draw
  // their expected beads with it.
  EXPECT_TRUE(SameRegion(94, 94, 194, 94, 13, 13));
}

TEST_F(Captions, BeadsOfTheLogoTheBeadAndTheInfoSign) {
  struct Bead {
    int dx, dy, dark, light;  // centre from the point given
  };
  struct Case {
    const char* name;
    void (*draw)(int, int);
    std::vector<Bead> beads;
  };
  // Neither the logo nor the info sign is centred on the point it is given. The logo's blue bead,
  // for one, lies 5 right and 8 below.
  const Case cases[] = {
      {"bead", DrawBead, {{0, 3, 1, 9}}},
      {"logo", DrawWindowLogo, {{5, 8, 1, 9}, {0, 14, 4, 12}, {9, 14, 2, 10}}},
      {"info sign",
       DrawInfoSign,
       {{0, 2, 1, 9},
        {0, 15, 1, 9},
        {-9, 15, 1, 9},
        {0, 24, 1, 9},
        {0, 33, 1, 9},
        {0, 42, 1, 9},
        {-9, 42, 1, 9},
        {9, 42, 1, 9}}},
  };
  for (const Case& c : cases) {
    Paint(kPaper);
    c.draw(100, 100);
    // The expected beads go 200 pixels to the right of the drawn ones, so the two regions
    // compared, at 80 and at 280, do not touch.
    for (const Bead& b : c.beads) ReferenceBead(300 + b.dx, 100 + b.dy, b.dark, b.light);
    EXPECT_TRUE(SameRegion(80, 80, 280, 80, 40, 80)) << c.name;
  }
}

TEST_F(Captions, CaptionBarWithLogoAndText) {
  const Canvas canvas = PanelAt(100, 100, 200, 100, 0);
  DrawCaption(canvas, 4, 15, "Uwaga !");
  // The four corner pixels and their paper neighbours fix the bar at (105, 104) to (295, 123) in a
  // panel at (100, 100) of width 200.
  EXPECT_EQ(At(105, 104), 4);
  EXPECT_EQ(At(295, 123), 4);
  EXPECT_EQ(At(104, 104), kPaper);
  EXPECT_EQ(At(105, 103), kPaper);
  EXPECT_EQ(At(296, 123), kPaper);
  EXPECT_EQ(At(295, 124), kPaper);
  // The logo at (112, 102): blue, red and green beads.
  EXPECT_EQ(At(117, 112), 1);
  EXPECT_EQ(At(112, 118), 4);
  EXPECT_EQ(At(121, 118), 2);
  EXPECT_EQ(At(112, 113), 15);
  EXPECT_EQ(At(117, 105), 4);  // above the blue bead's white dot
  EXPECT_EQ(At(117, 106), 15);
  EXPECT_EQ(At(121, 120), 2);  // the green bead's foot
  EXPECT_EQ(At(121, 121), 4);
  EXPECT_EQ(At(280, 110), 4);  // no close box
  ASSERT_EQ(texts_.size(), 1u);
  EXPECT_EQ(texts_[0], (TextCall{131, 111, 0, 0, 1, 15, "Uwaga !"}));
  EXPECT_TRUE(GlyphsShow(131, 111, "Uwaga !", 15));
}

TEST_F(Captions, CaptionWithCloseDrawsTheCloseBoxBeforeLogoAndText) {
  const Canvas canvas = PanelAt(100, 100, 200, 100, 0);
  DrawCaptionWithClose(canvas, 1, 15, "Alembo");
  // The close box at (269, 105), 24 by 17, over the bar.
  EXPECT_EQ(At(269, 105), 0);
  EXPECT_EQ(At(293, 122), 0);
  // White at the top left and dark grey at the top right: the box is raised.
  EXPECT_EQ(At(270, 106), 15);
  EXPECT_EQ(At(292, 106), 8);
  EXPECT_EQ(At(280, 108), 7);
  EXPECT_EQ(At(294, 110), 1);
  EXPECT_EQ(At(268, 110), 1);
  // The grey X is the shadow, 2 pixels right and below, and has to come before the black one or it
  // would cover it. The caption's text comes last.
  const std::vector<TextCall> expected = {{279, 111, 0, 0, 1, 8, "X"},
                                          {277, 109, 0, 0, 1, 0, "X"},
                                          {131, 111, 0, 0, 1, 15, "Alembo"}};
  EXPECT_EQ(texts_, expected);
  EXPECT_EQ(At(117, 112), 1);
  EXPECT_EQ(At(117, 109), 9);
}

TEST_F(Captions, BoxedWindowHasCloseBoxCaptionBoxAndClientArea) {
  const Canvas canvas = PanelAt(100, 100, 200, 120, 0);
  DrawBoxedWindow(canvas, "Tablica");
  struct Point {
    int x, y, colour;
  };
  // The close box ends at 107 + 44 = 151, and the caption box starts right beside it at 152 and
  // ends at 292, as does the client area (107 + 185). Both upper boxes share row 129 with the
  // client area's top edge.
  const Point points[] = {
      {107, 107, 0},  {151, 129, 0},  {108, 108, 15}, {150, 108, 8},  // close box (107, 107), 44 by 22
      {152, 107, 0},  {292, 129, 0},  {153, 108, 15}, {291, 128, 8},  // caption box (152, 107), 140 by 22
      {107, 129, 0},  {292, 213, 0},  {108, 130, 15}, {291, 212, 8},  // client area (107, 129), 185 by 84
      {200, 170, 7},  {106, 107, kPaper}, {293, 213, kPaper}, {200, 214, kPaper},
      {167, 117, 1},  {162, 123, 4},  {171, 123, 2},                  // logo at (162, 107)
      {167, 110, 7},  {167, 111, 15}, {162, 125, 4},  {162, 126, 7},  // its top and foot
  };
  for (const Point& p : points) EXPECT_EQ(At(p.x, p.y), p.colour) << p.x << "," << p.y;
  const std::vector<TextCall> expected = {{126, 116, 0, 0, 1, 8, "X"},
                                          {124, 114, 0, 0, 1, 4, "X"},
                                          {182, 115, 0, 0, 1, 0, "Tablica"}};
  EXPECT_EQ(texts_, expected);
}

// The texts are in drawing order with the top one last, and ms is the time the call must take.
struct CloseCase {
  bool left;
  int state;
  std::vector<TextCall> texts;
  std::uint64_t ms;
};
void PrintTo(const CloseCase& c, std::ostream* out) { *out << (c.left ? "left" : "right") << " state " << c.state; }

using CloseBoxes = UiScreenWith<CloseCase>;

TEST_P(CloseBoxes, ShowTheirStateAndPauseWhenPressed) {
  const CloseCase& c = GetParam();
  const Canvas canvas = PanelAt(100, 100, 200, 100, 0);
  (c.left ? DrawLeftCloseBox : DrawCloseBox)(canvas, c.state);
  EXPECT_EQ(texts_, c.texts);
  EXPECT_EQ(ElapsedMs(), c.ms);
  // The last drawing, over the shadow if any.
  EXPECT_TRUE(GlyphsShow(c.texts.back().x, c.texts.back().y, "X", c.texts.back().colour));
}

// State 0 draws a shadow and the X above it, and does not wait. State 1 draws a single X nearer
// the shadow's place, as if pushed in, and waits 44 ms. On the left box the pressed X stands
// exactly where the shadow was.
INSTANTIATE_TEST_SUITE_P(
    States, CloseBoxes,
    ::testing::Values(CloseCase{false, 0, {{279, 111, 0, 0, 1, 8, "X"}, {277, 109, 0, 0, 1, 0, "X"}}, 0},
                      CloseCase{false, 1, {{278, 111, 0, 0, 1, 0, "X"}}, 44},
                      CloseCase{true, 0, {{126, 116, 0, 0, 1, 8, "X"}, {124, 114, 0, 0, 1, 4, "X"}}, 0},
                      CloseCase{true, 1, {{126, 116, 0, 0, 1, 4, "X"}}, 44}));

TEST_F(Captions, PressedCloseBoxCoversTheShadowedX) {
  const Canvas canvas = PanelAt(100, 100, 200, 100, 0);
  for (const bool left : {false, true}) {
    Paint(kPaper);
    (left ? DrawLeftCloseBox : DrawCloseBox)(canvas, 0);
    (left ? DrawLeftCloseBox : DrawCloseBox)(canvas, 1);
    // Inside the bevel only the face and the plain X remain.
    const int x = left ? 109 : 271, y = left ? 109 : 107, w = left ? 40 : 20, h = left ? 18 : 13;
    for (int py = y; py <= y + h; ++py)
      for (int px = x; px <= x + w; ++px)
        ASSERT_TRUE(At(px, py) == 7 || At(px, py) == (left ? 4 : 0)) << left << " " << px << "," << py;
  }
}

TEST_F(Captions, DiskIcon) {
  DrawDiskIcon(100, 100);
  struct Point {
    int dx, dy, colour;
  };
  // Many of the points come in pairs on both sides of an edge. The body ends at (69, 51) and its
  // shadow lies 3 pixels further right and down, to (72, 54), starting 4 rows below the top.
  const Point points[] = {
      {1, 30, 1},   {69, 51, 1},  {70, 3, kPaper}, {70, 4, 0},   {72, 54, 0},  {73, 54, kPaper},
      {9, 54, kPaper}, {10, 54, 0},                                            // body and shadow
      {3, 6, 15},   {7, 9, 15},   {8, 9, 1},      {61, 6, 15},  {65, 9, 15},  {66, 9, 1},  // holes
      {0, 44, 7},   {1, 44, 1},   {7, 51, 7},     {8, 51, 1},   {0, 43, 1},   // cut corner
      {17, 40, 9},  {57, 40, 9},  {20, 40, 7},    {48, 51, 7},  {25, 40, 1},  {23, 35, 1},
      {27, 48, 1},  {52, 40, 1},  {56, 51, 1},    {58, 40, 1},  // shutter
      {30, 30, 9},  {30, 31, 7},  {52, 31, 1},    {52, 30, 9},  // its rounded top
      {12, 0, 15},  {57, 17, 15}, {30, 6, 2},     {30, 12, 2},  {30, 5, 15},  {12, 19, 2},
      {57, 20, 2},  {30, 22, 2},  {11, 10, 1},    {58, 10, 1},  // label
  };
  for (const Point& p : points) EXPECT_EQ(At(100 + p.dx, 100 + p.dy), p.colour) << p.dx << "," << p.dy;
  ASSERT_EQ(texts_.size(), 1u);
  EXPECT_EQ(texts_[0], (TextCall{142, 133, 0, 1, 1, 0, "CD"}));
}

TEST_F(Captions, PleaseWaitWithEmptyLinesShowsPleaseWait) {
  Canvas canvas;
  ShowPleaseWait(canvas, 165, 165, 299, 0, "", "");
  // Each line is drawn twice, first in grey and then in blue 2 pixels up and left, so that the
  // blue covers the shadow.
  const std::vector<TextCall> expected = {{289, 174, 1, 0, 4, 8, "Please"},
                                          {287, 172, 1, 0, 4, 1, "Please"},
                                          {311, 202, 1, 0, 4, 8, "Wait...."},
                                          {309, 200, 1, 0, 4, 1, "Wait...."}};
  ASSERT_EQ(texts_.size(), 5u);
  EXPECT_EQ(texts_[0], (TextCall{225, 216, 0, 1, 1, 0, "CD"}));  // the diskette at (183, 183)
  // The first text belongs to the diskette and is left out here. The size was asserted above, so
  // stepping past it is valid.
  EXPECT_EQ(std::vector<TextCall>(texts_.begin() + 1, texts_.end()), expected);
  // The canvas keeps the box and its frame.
  EXPECT_EQ(canvas.PanelX, 165);
  EXPECT_EQ(canvas.PanelY, 165);
  EXPECT_EQ(canvas.PanelWidth, 299);
  // The height was passed as 0 and came out as 87.
  EXPECT_EQ(canvas.PanelHeight, 87);
  // The frame lies 9 pixels inside the panel on every side: 165 + 9 = 174, 299 - 18 = 281 and 87 -
  // 18 = 69.
  EXPECT_EQ(canvas.InnerX, 174);
  EXPECT_EQ(canvas.InnerY, 174);
  EXPECT_EQ(canvas.InnerWidth, 281);
  EXPECT_EQ(canvas.InnerHeight, 69);
  // Opening panel: outline from 165 to 464 and, 87 being odd, to row 251.
  EXPECT_EQ(At(165, 200), 0);
  EXPECT_EQ(At(464, 200), 0);
  EXPECT_EQ(At(300, 251), 0);
  EXPECT_EQ(At(300, 252), kPaper);
  // Etched frame (174, 174)-(455, 243) and the diskette.
  EXPECT_EQ(At(174, 200), 0);
  EXPECT_EQ(At(175, 200), 15);
  // The etched line is a black row at 174 + 69 = 243 with a white one directly below.
  EXPECT_EQ(At(300, 243), 0);
  EXPECT_EQ(At(300, 244), 15);
  EXPECT_EQ(At(184, 210), 1);
  // The large letters in blue, with their grey shadow.
  int blue = 0, grey = 0;
  for (int y = 172; y < 243; ++y)
    for (int x = 287; x < 455; ++x) {
      blue += At(x, y) == 1;
      grey += At(x, y) == 8;
    }
  EXPECT_GT(blue, 200);
  EXPECT_GT(grey, 50);
}

TEST_F(Captions, PleaseWaitShowsTheLinesGiven) {
  Canvas canvas;
  ShowPleaseWait(canvas, 100, 100, 299, 0, "Prosze", "czekac...");
  ASSERT_EQ(texts_.size(), 5u);
  // The panel stands 65 pixels further left and up than in the test before, and so does each line:
  // 287 - 65 = 222 and 172 - 65 = 107. Indices 2 and 4 are the blue copies, 1 and 3 their shadows.
  EXPECT_EQ(texts_[2], (TextCall{222, 107, 1, 0, 4, 1, "Prosze"}));
  EXPECT_EQ(texts_[4], (TextCall{244, 135, 1, 0, 4, 1, "czekac..."}));
}

}  // namespace
}  // namespace ui_test
