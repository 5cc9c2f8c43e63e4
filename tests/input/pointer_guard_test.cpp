// SPDX-License-Identifier: GPL-3.0-or-later
// The guard of the shown pointer, and the pointer's own drawing that keeps
// its saved background true.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/pointer_guard.h"
#include "platform/headless/text_log.h"
#include "platform/mouse_driver.h"
#include "tests/support/headless_screen.h"
#include "tests/support/screen_pixels.h"

namespace {

using test_support::Paint;

// Kept outside the fixture because Collect, as the observer, is handed nothing but the overdraw
// and needs a place it can reach.
std::vector<std::string> reports;

void Collect(const bgi::PointerOverdraw& overdraw) { reports.push_back(platform::PointerOverdrawReport(overdraw)); }

class PointerGuard : public ::testing::Test {
 protected:
  // Leaves the hand shown on a grey screen, covering x 200 to 215 and y 100 to 115. The
  // coordinates in the tests are chosen around that square.
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenHeadlessScreen(host_));
    test_support::StartMouse();
    Paint(7);
    mouse.DrawnX = 200;
    mouse.DrawnY = 100;
    ShowPointer();
    // Done last, so that nothing reported during the set-up counts when a test runs SetUp again.
    reports.clear();
  }
  // The observer, the guard and the log are globals, and the log may refer to a stream that ended
  // with its test, so they are cleared here.
  void TearDown() override {
    bgi::graphics.pointer_overdraw_observer = nullptr;
    platform::pointer_guard = {};
    platform::text_log = {};
  }
  platform::HeadlessHost host_;
};

// The place reported is the top left corner of the part where the drawing meets the hand's square.
// A bar from (210, 110) is reported there, but one over the whole screen at (200, 100). A bar that
// begins at x 216 is one pixel clear and gives no report.
TEST_F(PointerGuard, ReportsEachDrawingIntoTheShownPointerOnceAndNoneBesideIt) {
  struct Case {
    const char* what;
    std::function<void()> drawing;
    std::string report;  // empty: none
  };
  std::vector<std::uint8_t> image(bgi::imagesize(0, 0, 9, 9));
  bgi::getimage(0, 0, 9, 9, image.data());
  const Case cases[] = {
      {"a bar over it", [] { bgi::bar(210, 110, 300, 300); }, "pointer 200 100 overdrawn by bar at 210 110"},
      {"a bar covering it", [] { bgi::bar(0, 0, 639, 479); }, "pointer 200 100 overdrawn by bar at 200 100"},
      {"a bar beside it", [] { bgi::bar(216, 100, 300, 115); }, ""},
      {"a line through its last pixel", [] { bgi::line(215, 115, 300, 115); },
       "pointer 200 100 overdrawn by line at 215 115"},
      {"a line just above it", [] { bgi::line(0, 99, 639, 99); }, ""},
      {"an image put on it", [&] { bgi::putimage(205, 105, image.data(), bgi::kCopyPut); },
       "pointer 200 100 overdrawn by putimage at 205 105"},
      {"a cleared screen", [] { bgi::cleardevice(); }, "pointer 200 100 overdrawn by cleardevice at 200 100"},
      {"a bar on the hidden page",
       [] {
         // Page 1 is not the one shown, so drawing there cannot touch the hand. Page 0 is made
         // active again afterwards.
         bgi::setactivepage(1);
         bgi::bar(0, 0, 639, 479);
         bgi::setactivepage(0);
       },
       ""},
      {"a bar after the pointer is hidden",
       [] {
         HidePointer();
         bgi::bar(0, 0, 639, 479);
       },
       ""},
      {"a bar under the lifted pointer", [] { DrawUnderShownPointer(0, 0, 639, 479, [] { bgi::bar(0, 0, 639, 479); }); },
       ""},
  };
  for (const Case& c : cases) {
    // The drawings leave the hand damaged or hidden, so each case sets up the screen anew. The
    // observer follows it, to see the case's drawing and not the painting of the set-up.
    SetUp();
    bgi::graphics.pointer_overdraw_observer = Collect;
    c.drawing();
    // The whole list is compared, so a drawing reported twice fails just as a missing report does.
    const std::vector<std::string> expected = c.report.empty() ? std::vector<std::string>{} : std::vector{c.report};
    EXPECT_EQ(reports, expected) << c.what;
  }
}

TEST_F(PointerGuard, ALiftedPointerIsShownAgainOverTheDrawing) {
  bgi::setfillstyle(bgi::kSolidFill, 4);
  // The hand is lifted, the bar drawn and the hand shown again, which must save the new colour 4
  // as its background. With the old one kept, hiding it would put back grey 7.
  DrawUnderShownPointer(0, 0, 639, 479, [] { bgi::bar(0, 0, 639, 479); });
  EXPECT_TRUE(PointerShown());
  EXPECT_EQ(bgi::getpixel(204, 100), 15);  // the fingertip's outline
  HidePointer();
  EXPECT_EQ(bgi::getpixel(204, 100), 4);  // its background is the new bar
}

TEST_F(PointerGuard, StrictlyTheFirstOverdrawEndsTheRunAndIsLogged) {
  std::ostringstream log;
  platform::StartTextLog(log, host_);
  // With true the guard is strict: the overdraw is logged and then thrown out of the drawing call
  // as PointerOverdrawn, so the line after the bar is reached just when the guard failed to act.
  platform::StartPointerGuard(host_, true);
  // Moves the host's time to 44 ms, the number that starts the logged line.
  host_.Delay(44);
  try {
    bgi::bar(210, 110, 300, 300);
    ADD_FAILURE() << "not ended";
  } catch (const platform::PointerOverdrawn& overdrawn) {
    EXPECT_EQ(overdrawn.report, "pointer 200 100 overdrawn by bar at 210 110");
  }
  EXPECT_EQ(log.str(), "44 pointer 200 100 overdrawn by bar at 210 110\n");
}

// A key hides the pointer and the window draws where it was; then the mouse
// moves. Before, the old background came back over the drawing, and a
// pointer shown twice left its own image behind when hidden.
TEST_F(PointerGuard, AHiddenPointerPutsNothingBackAndOneShownTwiceLeavesNoImage) {
  HidePointer();
  bgi::setfillstyle(bgi::kSolidFill, 4);
  // Fills exactly the square the hidden hand had covered, so a background put back by the next
  // poll would show as 7 at (205, 105).
  bgi::bar(200, 100, 215, 115);
  platform::MoveHostPointer(300, 200);
  PollMouse();
  EXPECT_EQ(bgi::getpixel(205, 105), 4);
  ShowPointer();
  // The second call must not save the hand's own image as its background. If it did, hiding would
  // leave white at (304, 200), on the outline, and black at (305, 201), inside the finger.
  ShowPointer();
  HidePointer();
  EXPECT_EQ(bgi::getpixel(304, 200), 7);
  EXPECT_EQ(bgi::getpixel(305, 201), 7);
}

}  // namespace
