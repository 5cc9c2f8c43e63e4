// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/pacing/shown_screen.h"
#include "platform/pacing/wait_policy.h"

namespace {

using platform::InputDevice;
using platform::Pacing;
using platform::ShownScreen;

// Ten seconds, far enough from 0 that the earlier times in the tests do not wrap round in the
// unsigned type.
constexpr std::uint64_t kNowUs = 10'000'000;
// One frame at 60 Hz: 1,000,000 / 60 is about 16,667 microseconds.
constexpr std::uint64_t kFrameUs = 16'667;

// kNowUs moved by a number of microseconds, earlier when negative.
std::uint64_t NowPlus(int us) { return static_cast<std::uint64_t>(static_cast<std::int64_t>(kNowUs) + us); }

// One state of the pacing and the answer DecidePollWait must give at kNowUs. The two times run in
// opposite directions: delay_ended_us_ago counts back from now, while clock_change_in_us counts
// forward and is negative for a change already past.
struct WaitCase {
  const char* name;
  bool keyboard_unseen;
  int mouse_unseen_polls;  // -1: no unseen change to the mouse
  bool screen_drawn;       // a frame drawn since the present 5 ms ago
  std::optional<int> delay_ended_us_ago;
  std::optional<int> clock_change_in_us;
  int quiet_polls;
  bool waits;
  // Counted from kNowUs. Rows that do not wait leave it empty too, and the test then requires that
  // no time is given.
  std::optional<int> until_in_us;  // none: until the next event
};

constexpr std::nullopt_t kNone = std::nullopt;

// The last present was 5 ms ago, so a frame held back is due in 16,667 - 5,000 = 11,667 us. When
// the clock changes before that, in 5,000 us, the earlier time wins. A delay that ended 2 ms ago
// stops the wait for a frame unless the polls have gone quiet or the clock was read; one that
// ended 20 ms ago no longer does.
const WaitCase kWaitCases[] = {
    // name                                  key    mouse drawn  delay   clock   quiet wait   until
    {"idle: wait for the next event",        false, -1,   false, kNone,  kNone,  8,    true,  kNone},
    {"a loop just entered: a pass first",    false, -1,   false, kNone,  kNone,  2,    false, kNone},
    {"a key not yet read",                   true,  -1,   false, kNone,  kNone,  8,    false, kNone},
    {"the mouse changed, yet to be polled",  false, 1,    false, kNone,  kNone,  8,    false, kNone},
    {"the mouse changed, the loop ignores",  false, 8,    false, kNone,  kNone,  8,    true,  kNone},
    {"a frame held back",                    false, -1,   true,  kNone,  kNone,  0,    true,  11'667},
    {"a frame held back, delays pacing",     false, -1,   true,  2'000,  kNone,  0,    false, kNone},
    {"a frame held back, idle after a delay", false, -1,  true,  2'000,  kNone,  8,    true,  11'667},
    {"a frame held back, delay, clock read", false, -1,   true,  2'000,  30'000, 0,    true,  11'667},
    {"a frame held back, delays over",       false, -1,   true,  20'000, kNone,  0,    true,  11'667},
    {"the time read changes",                false, -1,   false, kNone,  30'000, 0,    true,  30'000},
    {"the time changes before the frame",    false, -1,   true,  kNone,  5'000,  0,    true,  5'000},
    {"the time changed, not read again",     false, -1,   false, kNone,  -1'000, 0,    false, kNone},
    {"the time changed, a quiet pass since", false, -1,   false, kNone,  -1'000, 8,    true,  kNone},
};

class WaitPolicy : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  // A case's own start: no presents, no polls, a blank screen.
  void Fresh() {
    pacing_ = Pacing{};
    *shown_ = ShownScreen{};
    // The graphics state is global, so without this a pixel drawn in one case would still be there
    // in the next.
    bgi::graphics = bgi::GraphicsState{};
  }
  Pacing pacing_;
  std::unique_ptr<ShownScreen> shown_ = std::make_unique<ShownScreen>();
};

TEST_F(WaitPolicy, PollWaitsUntilTheNextThingDue) {
  for (const WaitCase& c : kWaitCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Pacing& pacing = pacing_;
    pacing.frame_us = kFrameUs;
    pacing.last_present_us = NowPlus(-5'000);
    // Entry 0 of unseen belongs to the keyboard and entry 1 to the mouse. The second value is the
    // number of polls made since the change without seeing it.
    pacing.unseen[0] = {c.keyboard_unseen, 0};
    if (c.mouse_unseen_polls >= 0) pacing.unseen[1] = {true, c.mouse_unseen_polls};
    if (c.screen_drawn) bgi::putpixel(0, 0, 4);
    if (c.delay_ended_us_ago) pacing.last_delay_end_us = NowPlus(-*c.delay_ended_us_ago);
    if (c.clock_change_in_us) pacing.clock_change_us = NowPlus(*c.clock_change_in_us);
    pacing.quiet_polls = c.quiet_polls;

    // The poll is for the keyboard, so an unread key must come back at once, while a mouse change
    // holds off the wait just until enough polls have passed it by.
    const platform::PollWait wait = platform::DecidePollWait(pacing, *shown_, InputDevice::kKeyboard, kNowUs);
    EXPECT_EQ(wait.waits, c.waits);
    // Must stop the test on a mismatch, because the value is dereferenced below.
    ASSERT_EQ(wait.until_us.has_value(), c.until_in_us.has_value());
    if (c.until_in_us) {
      EXPECT_EQ(*wait.until_us, NowPlus(*c.until_in_us));
    }
  }
}

// The program draws right after a delay, then only polls: the frame it
// drew must be shown within a display frame, not wait for some later event.
TEST_F(WaitPolicy, AFrameDrawnAfterADelayIsShownWhenTheProgramGoesIdle) {
  Pacing& pacing = pacing_;
  pacing.frame_us = kFrameUs;
  // The next frame is due 16,667 - 1,000 = 15,667 us from now, within the limit checked below. The
  // delay that ends right now at first keeps the polls from waiting for it.
  pacing.last_present_us = NowPlus(-1'000);
  pacing.last_delay_end_us = kNowUs;
  bgi::putpixel(0, 0, 9);
  std::uint64_t now_us = kNowUs;
  // Time moves on by just 3 us a poll, so it is the growing count of quiet polls, not the age of
  // the delay, that has to bring the wait about.
  for (int poll = 0; poll < 4 * platform::kPollsPerPass; ++poll, now_us += 3) {
    const platform::PollWait wait = platform::DecidePollWait(pacing, *shown_, InputDevice::kMouse, now_us);
    if (wait.waits) {
      ASSERT_TRUE(wait.until_us.has_value()) << "waits for an event with the frame unshown, poll " << poll;
      EXPECT_LE(*wait.until_us, kNowUs + kFrameUs);
      return;
    }
    // Noted after the decision, as a poll that does not wait. Without this call quiet_polls would
    // stay at 0 and the loop would run to the failure below.
    platform::NotePolled(pacing, *shown_, InputDevice::kMouse);
  }
  FAIL() << "the polls never waited";
}

struct ScreenCase {
  const char* name;
  bool needs_whole;  // the host lost what it showed
  bool drawn;           // a drawing operation touched the visual page
  bool pixels_changed;  // and changed a pixel
  int background;       // setbkcolor since: colour 0 shows differently
  bool changed;
};

const ScreenCase kScreenCases[] = {
    {"nothing drawn", false, false, false, 0, false},
    {"a pixel changed", false, true, true, 0, true},
    {"drawn again as it was", false, true, false, 0, false},
    {"the window exposed", true, false, false, 0, true},
    {"the background colour changed", false, false, false, 1, true},
};

// Being drawn on is not enough: putting colour 0 on a blank screen leaves the pixels as they were
// and counts as no change. A new background colour or a host that needs the whole screen counts as
// one even with no pixel touched.
TEST_F(WaitPolicy, ScreenChangesOnlyWhenAPixelDoes) {
  for (const ScreenCase& c : kScreenCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    ShownScreen& shown = *shown_;
    shown.needs_whole = c.needs_whole;
    // Drawing that changes a pixel, or draws it again as it was.
    if (c.drawn) bgi::putpixel(34, 1, c.pixels_changed ? 15 : 0);
    bgi::graphics.background = c.background;
    EXPECT_EQ(platform::ScreenChanged(shown), c.changed);
    // Asking must not mark the screen as shown, so the second answer has to match the first.
    EXPECT_EQ(platform::ScreenChanged(shown), c.changed) << "asked again";
  }
}

TEST_F(WaitPolicy, PollingSeesItsDeviceAndCountsForTheOther) {
  Pacing& pacing = pacing_;
  platform::NoteChanged(pacing, InputDevice::kKeyboard);
  platform::NoteChanged(pacing, InputDevice::kMouse);
  // Polling the mouse clears the mouse's change, and for the keyboard's, still unseen, it counts
  // one poll that passed it by.
  platform::NotePolled(pacing, *shown_, InputDevice::kMouse);
  EXPECT_FALSE(pacing.unseen[1].pending);
  EXPECT_TRUE(pacing.unseen[0].pending);
  EXPECT_EQ(pacing.unseen[0].polls, 1);
  // Twenty more polls would make 21, but the count stops at kPollsPerPass, which is enough to tell
  // that the loop ignores the device.
  for (int i = 0; i < 20; ++i) platform::NotePolled(pacing, *shown_, InputDevice::kMouse);
  EXPECT_EQ(pacing.unseen[0].polls, platform::kPollsPerPass);
  platform::NotePolled(pacing, *shown_, InputDevice::kKeyboard);
  EXPECT_FALSE(pacing.unseen[0].pending);
}

TEST(ChangedRect, BoundsEveryChangedPixel) {
  bgi::Page before;
  bgi::Page after;
  EXPECT_FALSE(platform::ChangedRect(before, after).has_value());
  // A row holds 640 pixels, so these are (7, 5), (3, 9) and (600, 9). The left edge comes from the
  // second and the top from the first, and the right and bottom edges include the changed pixels
  // themselves. Two equal pages give no rectangle.
  after.pixels[5 * 640 + 7] = 1;
  after.pixels[9 * 640 + 3] = 2;
  after.pixels[9 * 640 + 600] = 3;
  const auto r = platform::ChangedRect(before, after);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->x1, 3);
  EXPECT_EQ(r->y1, 5);
  EXPECT_EQ(r->x2, 600);
  EXPECT_EQ(r->y2, 9);
}

// A touchpad's tap: the press and the release come in one batch of events.
TEST_F(WaitPolicy, AQuickClickReachesTheDriverOneChangeAPoll) {
  platform::mouse_driver = platform::MouseDriver{};
  // ChangeButtons returns true when the driver takes the buttons at once, and false when they have
  // to queue behind a change that no mouse poll has seen yet.
  ASSERT_TRUE(platform::ChangeButtons(pacing_, 1));
  platform::NoteChanged(pacing_, InputDevice::kMouse);
  EXPECT_FALSE(platform::ChangeButtons(pacing_, 0)) << "the release waits for the press to be seen";
  // LatestButtons gives the newest state, the queued release, while the driver still holds the
  // press.
  EXPECT_EQ(platform::LatestButtons(pacing_), 0);
  EXPECT_EQ(platform::mouse_driver.buttons, 1);
  // A poll first delivers what is waiting and is then noted. Delivering here does nothing, since
  // the press is unseen; were the release let through, the program would miss the click.
  platform::DeliverWaitingButtons(pacing_);
  EXPECT_EQ(platform::mouse_driver.buttons, 1) << "a poll that has not yet seen the press";
  platform::NotePolled(pacing_, *shown_, InputDevice::kMouse);
  EXPECT_EQ(platform::mouse_driver.buttons, 1) << "the poll that sees the press";
  EXPECT_FALSE(platform::DecidePollWait(pacing_, *shown_, InputDevice::kMouse, kNowUs).waits)
      << "the release is due";
  // The press has now been seen, so the release may replace it and the queue runs empty.
  platform::DeliverWaitingButtons(pacing_);
  EXPECT_EQ(platform::mouse_driver.buttons, 0) << "the next poll sees the release";
  EXPECT_TRUE(pacing_.waiting_buttons.empty());
}

TEST_F(WaitPolicy, ALoopThatIgnoresTheMouseGetsTheLastButtonsAtOnce) {
  platform::mouse_driver = platform::MouseDriver{};
  ASSERT_TRUE(platform::ChangeButtons(pacing_, 1));
  platform::NoteChanged(pacing_, InputDevice::kMouse);
  // Both changes queue behind the press, which stays unseen because the loop below polls just the
  // keyboard.
  platform::ChangeButtons(pacing_, 0);
  platform::ChangeButtons(pacing_, 2);
  for (int i = 0; i < platform::kPollsPerPass; ++i) {
    platform::DeliverWaitingButtons(pacing_);
    platform::NotePolled(pacing_, *shown_, InputDevice::kKeyboard);
  }
  // The last NotePolled of the loop completes the pass, so the queue can go out at this call at
  // the latest. The driver ends at 2, the newest state, without a further poll for the 0 before
  // it.
  platform::DeliverWaitingButtons(pacing_);
  EXPECT_EQ(platform::mouse_driver.buttons, 2);
  EXPECT_TRUE(pacing_.waiting_buttons.empty());
}

struct QuietCase {
  const char* name;
  int drawn_colour;  // -1: nothing drawn since the last poll; else a pixel put in it
  int quiet_before;
  int quiet_after;
};

const QuietCase kQuietCases[] = {
    {"a quiet poll counts", -1, 3, 4},
    {"a changed pixel starts the count again", 15, 5, 1},
    {"drawing the screen as it was shown counts as quiet", 0, 5, 6},
    {"the count stops at a pass", -1, platform::kPollsPerPass, platform::kPollsPerPass},
};

// A poll that finds a changed pixel sets the count to 1, not 0, as the row from 5 to 1 shows. The
// count stops at kPollsPerPass.
TEST_F(WaitPolicy, QuietPollsCountPollsThatLeftTheScreenAsShown) {
  for (const QuietCase& c : kQuietCases) {
    SCOPED_TRACE(c.name);
    Fresh();
    Pacing& pacing = pacing_;
    // Takes the present count of changes as the last poll's, so that just the pixel drawn next is
    // new to NotePolled.
    pacing.changes_at_last_poll = bgi::graphics.visual_changes;
    if (c.drawn_colour >= 0) bgi::putpixel(3, 3, c.drawn_colour);
    pacing.quiet_polls = c.quiet_before;
    platform::NotePolled(pacing, *shown_, InputDevice::kKeyboard);
    EXPECT_EQ(pacing.quiet_polls, c.quiet_after);
  }
}

}  // namespace
