// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "input/keycode.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "tests/support/headless_screen.h"
#include "tests/support/screen_pixels.h"

namespace {

using test_support::Paint;

// Gives each test a new host with its screen open and the mouse started, in that order. Tests that
// look at pixels paint the screen first, to know the colour beneath the hand.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenHeadlessScreen(host_));
    test_support::StartMouse();
  }
  platform::HeadlessHost host_;
};

// A press with a character gives that character, with a to z raised to capitals; a press with
// character 0 gives its scan code instead. The two ranges overlap: scan code 68 reads the same as
// the letter D, whose code is 68. The brace, just after z, and 0x86 must pass unchanged.
TEST_F(Input, KeyCodesUpperCaseLettersAndTakeScanCodes) {
  struct Case {
    platform::KeyPress press;
    KeyCode code;
  };
  const Case cases[] = {
      {{'a', 30}, 'A'}, {{'z', 44}, 'Z'}, {{'{', 26}, '{'}, {{0, 59}, 59},
      {{0, 68}, 'D'},   {{0x86, 0}, 0x86}, {{24, 45}, 24},   {{0, 15}, 15},
  };
  for (const Case& c : cases) {
    platform::PushKeyPress(c.press);
    EXPECT_EQ(ReadKeyCode(), c.code) << int(c.press.character) << " " << int(c.press.scan_code);
  }
}

// What the hand pointer leaves on a screen of one colour, from the two
// tables: the mask keeps or clears, the image then turns pixels white.
int PointerPixel(int colour, int row, int column) {
  // Bit 15 is the leftmost pixel of a row, so column 0 shifts by 15 and column 15 by 0.
  const bool keep = (PointerMaskBits[static_cast<std::size_t>(row)] >> (15 - column)) & 1;
  const bool white = (PointerImageBits[static_cast<std::size_t>(row)] >> (15 - column)) & 1;
  // Over colour 7, a cleared pixel gives 0, or 0 ^ 15 = 15 where the image has a bit. A kept pixel
  // stays 7, but under an image bit it would turn into 7 ^ 15 = 8, not white.
  return (keep ? colour : 0) ^ (white ? 15 : 0);
}

TEST_F(Input, PointerIsAndedThenXoredAndErasedCleanly) {
  for (int colour : {0, 7, 15}) {
    Paint(colour);
    DrawPointerAt(200, 100);
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 16; ++c)
        ASSERT_EQ(bgi::getpixel(200 + c, 100 + r), PointerPixel(colour, r, c))
            << colour << " at " << c << "," << r;
    // The hand covers x 200 to 215 and y 100 to 115. These two pixels lie just outside, left of
    // its first row and right of its last.
    EXPECT_EQ(bgi::getpixel(199, 100), colour);
    EXPECT_EQ(bgi::getpixel(216, 115), colour);
    ErasePointerAt(200, 100);
    for (int r = 0; r < 16; ++r)
      for (int c = 0; c < 16; ++c) ASSERT_EQ(bgi::getpixel(200 + c, 100 + r), colour);
  }
}

TEST_F(Input, OverWhiteOnlyTheBlackInsideShowsAndOverBlackOnlyTheOutline) {
  Paint(15);
  DrawPointerAt(0, 0);
  EXPECT_EQ(bgi::getpixel(4, 0), 15);  // fingertip outline, lost in the white
  EXPECT_EQ(bgi::getpixel(3, 1), 15);
  EXPECT_EQ(bgi::getpixel(4, 1), 0);  // inside of the finger
  EXPECT_EQ(bgi::getpixel(5, 1), 0);
  ErasePointerAt(0, 0);
  Paint(0);
  DrawPointerAt(0, 0);
  EXPECT_EQ(bgi::getpixel(4, 0), 15);
  EXPECT_EQ(bgi::getpixel(3, 1), 15);
  EXPECT_EQ(bgi::getpixel(4, 1), 0);
  EXPECT_EQ(bgi::getpixel(2, 1), 0);  // beside the hand the black stays
}

// The fingertip's outline lies four pixels right of the pointer's place, so a hand at (300, 200)
// shows white at (304, 200), against the grey 7 of the screen.
TEST_F(Input, PollMouseRedrawsOnlyWhenThePositionChanged) {
  Paint(7);
  platform::MoveHostPointer(300, 200);
  PollMouse();
  EXPECT_EQ(mouse.DrawnX, 300);
  EXPECT_EQ(bgi::getpixel(304, 200), 15);
  // An unchanged count of visual changes shows that the second poll drew nothing, which comparing
  // pixels could not tell from an erase followed by the same drawing.
  const auto changes = bgi::graphics.visual_changes;
  PollMouse();
  EXPECT_EQ(bgi::graphics.visual_changes, changes);
  platform::MoveHostPointer(310, 210);
  PollMouse();
  EXPECT_EQ(bgi::getpixel(304, 200), 7);  // the old pointer is erased
  EXPECT_EQ(bgi::getpixel(314, 210), 15);
}

TEST_F(Input, ConfineKeepsThePointerInTheWindowUntilReleased) {
  // The arguments are the window's left, top, width and height. The pointer stops 9 pixels inside
  // the left and top edges, 154 + 9 = 163 and 165 + 9 = 174, and 22 short of the far ones, 154 +
  // 277 - 22 = 409 and 165 + 116 - 22 = 259.
  ConfineMouse(154, 165, 277, 116);
  platform::MoveHostPointer(0, 479);
  ReadMouse();
  EXPECT_EQ(mouse.X, 163);
  EXPECT_EQ(mouse.Y, 259);
  platform::MoveHostPointer(639, 0);
  ReadMouse();
  EXPECT_EQ(mouse.X, 409);
  EXPECT_EQ(mouse.Y, 174);
  ReleaseMouse();
  platform::MoveHostPointer(639, 479);
  ReadMouse();
  EXPECT_EQ(mouse.X, 639);
  EXPECT_EQ(mouse.Y, 479);
}

TEST_F(Input, BothButtonsReadAsThree) {
  platform::SetHostButtons(3);
  ReadMouse();
  EXPECT_EQ(mouse.Buttons, 3);
}

TEST_F(Input, WithoutADriverTheHandIsNeverDrawn) {
  // SetUp has already started a mouse with a driver, so another host takes its place and the mouse
  // state is cleared before InitMouse looks again.
  platform::HeadlessHost no_mouse({.mouse_present = false});
  platform::host = &no_mouse;
  mouse = MouseState{};
  Paint(7);
  InitMouse();
  ShowPointer();
  EXPECT_EQ(mouse.MousePresent, 0);
  EXPECT_EQ(bgi::getpixel(4, 0), 7);
}

}  // namespace
