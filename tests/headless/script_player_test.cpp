// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/png_file.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

using platform::InputDevice;
using platform::kCommandLimitMs;
using platform::ScriptEnded;

// The program's side of the tests: tiny poll loops over the host.
class ScriptPlayer : public ::testing::Test {
 public:
  // Parses a script, hands its commands to host_ and makes that host the current one. A failed
  // ASSERT leaves only this function, not the test that called it.
  void Play(std::string_view script) {
    const platform::ParsedScript parsed = platform::ParseScript(script);
    ASSERT_FALSE(parsed.error) << parsed.error->message;
    host_.Play(parsed.commands);
    platform::host = &host_;
  }
  void PollKeyboard() { host_.PollInput(InputDevice::kKeyboard); }
  // Function 3 of the mouse driver, which polls the host.
  platform::MouseRegisters ReadMouse() {
    platform::MouseRegisters r;
    r.ax = 3;
    platform::CallMouseDriver(r);
    return r;
  }
  // Some tests assign a new host here between cases. The object keeps its address, so
  // platform::host still points to it.
  platform::HeadlessHost host_;
};

struct MouseRead {
  int buttons, x, y;
  bool operator==(const MouseRead&) const = default;
};

// The driver returns the buttons in bx and the position in cx and dx.
MouseRead Seen(const platform::MouseRegisters& r) { return {r.bx, r.cx, r.dx}; }

TEST_F(ScriptPlayer, KeyIsPushedAtAKeyboardPollOnly) {
  Play("key a\nkey b");
  // A mouse poll must not deliver a key, even though one is due.
  ReadMouse();
  EXPECT_TRUE(platform::KeyboardEmpty());
  PollKeyboard();
  EXPECT_EQ(platform::ReadKey(), 'a');
  // The poll that finds "a" taken completes it and delivers "b".
  PollKeyboard();
  EXPECT_EQ(platform::ReadKey(), 'b');
  // Both keys have been taken, so a poll of either device completes the last command and ends the
  // run.
  EXPECT_THROW(ReadMouse(), ScriptEnded);
}

TEST_F(ScriptPlayer, ExtendedKeyCompletesWhenBothBytesAreTaken) {
  Play("key F1\nkey x");
  // Nothing has polled yet, so KeyPressed must poll the host itself for F1 to arrive.
  EXPECT_TRUE(platform::KeyPressed());
  EXPECT_EQ(platform::ReadKey(), 0);
  PollKeyboard();  // the scan code still waits: "x" is not delivered
  // The second byte of F1 is held outside the buffer: the count is already 0 while 59 is still to
  // be read.
  EXPECT_EQ(platform::keyboard.count, 0u);
  EXPECT_EQ(platform::ReadKey(), 59);
  PollKeyboard();
  EXPECT_EQ(platform::ReadKey(), 'x');
}

TEST_F(ScriptPlayer, TypeDeliversEachCharacterWhenTheOneBeforeIsTaken) {
  Play("type ab\nkey c");
  PollKeyboard();
  EXPECT_EQ(platform::keyboard.count, 1u);
  // Nobody has read "a", so this poll must leave the buffer as it is.
  PollKeyboard();
  EXPECT_EQ(platform::keyboard.count, 1u) << "b waits until a is taken";
  EXPECT_EQ(platform::ReadKey(), 'a');
  PollKeyboard();
  EXPECT_EQ(platform::ReadKey(), 'b');
  PollKeyboard();
  EXPECT_EQ(platform::ReadKey(), 'c');
  EXPECT_THROW(PollKeyboard(), ScriptEnded);
}

TEST_F(ScriptPlayer, EachTypedCharacterHasItsOwnTimeLimit) {
  Play("type ab");
  PollKeyboard();
  // Taken just after "a" was pushed. Each poll adds 1 ms, so "b" arrives exactly kCommandLimitMs
  // later, behind the unread "a". A single limit for the whole command would not give "b" a wait
  // of its own.
  const std::uint64_t begun = host_.ElapsedMs();
  while (platform::keyboard.count < 2) PollKeyboard();
  EXPECT_EQ(host_.ElapsedMs(), begun + kCommandLimitMs);
  EXPECT_EQ(platform::ReadKey(), 'a');
  EXPECT_EQ(platform::ReadKey(), 'b');
}

TEST_F(ScriptPlayer, MouseCommandsWaitForAMousePoll) {
  Play("move 5 6");
  PollKeyboard();
  PollKeyboard();
  // Compared with a default MouseDriver, so the test does not depend on where the pointer starts.
  EXPECT_EQ(platform::mouse_driver.x, platform::MouseDriver{}.x);
  EXPECT_EQ(platform::mouse_driver.y, platform::MouseDriver{}.y);
  EXPECT_EQ(Seen(ReadMouse()), (MouseRead{0, 5, 6}));
}

// A click takes two mouse polls, one that sees the button down and one that sees it up. The second
// click can therefore not merge with the first, and the fifth poll ends the run.
TEST_F(ScriptPlayer, TwoClicksGiveDownUpDownUp) {
  Play("click 10 20\nclick 30 40");
  std::vector<MouseRead> seen;
  for (int i = 0; i < 4; ++i) seen.push_back(Seen(ReadMouse()));
  const std::vector<MouseRead> expected{{1, 10, 20}, {0, 10, 20}, {1, 30, 40}, {0, 30, 40}};
  EXPECT_EQ(seen, expected);
  EXPECT_THROW(ReadMouse(), ScriptEnded);
}

TEST_F(ScriptPlayer, ClickHoldsItsButtonsForOneMousePoll) {
  struct ClickCase {
    std::string_view script;
    int buttons;
  };
  const ClickCase cases[] = {{"click 7 8", 1}, {"rclick 7 8", 2}, {"bclick 7 8", 3}};
  for (const ClickCase& c : cases) {
    // A fresh host drops the previous script and resets the mouse.
    host_ = platform::HeadlessHost{};
    Play(c.script);
    EXPECT_EQ(Seen(ReadMouse()), (MouseRead{c.buttons, 7, 8})) << c.script;
    PollKeyboard();  // not a mouse poll: the buttons stay down
    EXPECT_EQ(platform::mouse_driver.buttons, c.buttons) << c.script;
    EXPECT_EQ(Seen(ReadMouse()), (MouseRead{0, 7, 8})) << c.script;
  }
}

// A move in between leaves the button down, and up keeps the last position.
TEST_F(ScriptPlayer, DownHoldsTheLeftButtonUntilUp) {
  Play("down 50 60\nmove 70 80\nup");
  std::vector<MouseRead> seen;
  for (int i = 0; i < 3; ++i) seen.push_back(Seen(ReadMouse()));
  const std::vector<MouseRead> expected{{1, 50, 60}, {1, 70, 80}, {0, 70, 80}};
  EXPECT_EQ(seen, expected);
}

TEST_F(ScriptPlayer, PositionsAreClampedToTheDriversRanges) {
  Play("move 10 300\nmove 630 5");
  platform::MouseRegisters range;
  // Function 7 sets the horizontal range, here 100 to 200, so x 10 becomes 100 and 630 becomes
  // 200. The vertical range is untouched, and y 300 and 5 pass through.
  range.ax = 7;
  range.cx = 100;
  range.dx = 200;
  platform::CallMouseDriver(range);
  EXPECT_EQ(Seen(ReadMouse()), (MouseRead{0, 100, 300}));
  EXPECT_EQ(Seen(ReadMouse()), (MouseRead{0, 200, 5}));
}

TEST_F(ScriptPlayer, WaitCompletesAtTheFirstPollAtOrAfterItsTime) {
  struct WaitCase {
    std::uint32_t wait_ms;
    std::uint32_t delay_ms;  // between the loop's polls
  };
  const WaitCase cases[] = {{0, 7}, {1, 7}, {100, 7}, {100, 1}, {999, 44}};
  for (const WaitCase& c : cases) {
    host_ = platform::HeadlessHost{};
    Play("wait " + std::to_string(c.wait_ms) + "\nkey a");
    // Begins the wait. A wait of 0 completes within this same poll and "a" arrives at once, so the
    // loop below is skipped.
    PollKeyboard();
    const std::uint64_t begun = host_.ElapsedMs();
    std::uint64_t last_poll = begun;
    // Each round advances the clock by the delay plus 1 ms for the poll. With a wait of 100 and a
    // delay of 7, the poll at 96 is too early and the one at 104 delivers the key.
    while (platform::KeyboardEmpty()) {
      last_poll = host_.ElapsedMs();
      host_.Delay(c.delay_ms);
      PollKeyboard();
    }
    EXPECT_GE(host_.ElapsedMs() - begun, c.wait_ms) << c.wait_ms;
    if (host_.ElapsedMs() > begun) {
      // The poll before the delivery must have come before the wait was over; otherwise the wait
      // completed a poll late. No round has run when the wait is 0.
      EXPECT_LT(last_poll - begun, c.wait_ms) << c.wait_ms;
    }
  }
}

TEST_F(ScriptPlayer, ShotIsTakenAtThePollWhereItBegins) {
  const std::string path = "script_player_shot.png";
  // Removes a picture left by an earlier run, which could otherwise pass for this one.
  std::filesystem::remove(path);
  Play("key a\nshot " + path + "\nkey b");
  auto& pixels = bgi::graphics.pages[0].pixels;
  pixels.fill(0);
  PollKeyboard();
  EXPECT_EQ(platform::ReadKey(), 'a');
  // The pixel changes before and after the poll that takes the shot. A shot taken too early would
  // show black, and one taken too late green.
  pixels[0] = 4;
  PollKeyboard();  // completes "a", takes the shot, delivers "b"
  pixels[0] = 2;
  EXPECT_EQ(platform::ReadKey(), 'b');
  const auto shot = platform::ReadPngRgb(path);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->rgb[0], 170);  // red: the screen at that poll
  EXPECT_EQ(shot->rgb[1], 0);
}

TEST_F(ScriptPlayer, RunEndsWhenTheLastCommandCompletes) {
  struct EndCase {
    std::string_view script;
    int polls_before_end;  // polls that do not end the run
  };
  // A command with nothing to wait for ends the run at the first poll. A move needs one mouse poll
  // to be seen and a click needs two, and the poll after that throws.
  const EndCase cases[] = {{"", 0}, {"wait 0", 0}, {"move 1 2", 1}, {"click 1 2", 2}};
  for (const EndCase& c : cases) {
    host_ = platform::HeadlessHost{};
    Play(c.script);
    for (int i = 0; i < c.polls_before_end; ++i) EXPECT_NO_THROW(ReadMouse()) << c.script;
    EXPECT_THROW(ReadMouse(), ScriptEnded) << c.script;
  }
}

TEST_F(ScriptPlayer, KeyNeverReadCompletesAtTheTimeLimit) {
  Play("key a\nkey b");
  PollKeyboard();
  // The unread "a" holds up "b" until the limit, and then "b" is pushed behind it.
  const std::uint64_t begun = host_.ElapsedMs();
  while (platform::keyboard.count < 2) PollKeyboard();
  EXPECT_EQ(host_.ElapsedMs(), begun + kCommandLimitMs);
}

TEST_F(ScriptPlayer, DelaysAloneCannotHangARun) {
  struct DelayCase {
    std::string_view script;
    bool polls_first;
    std::uint64_t min_end_ms;
  };
  // Without polls, commands can complete only by reaching the limit, so the wait and the click
  // each use up a whole one. The values are minimums because steps of 999 ms overshoot the limits.
  const DelayCase cases[] = {
      {"key a", true, kCommandLimitMs},
      {"key a", false, 2 * kCommandLimitMs},  // the first begins at the limit
      {"wait 50\nclick 1 1", true, 2 * kCommandLimitMs},
  };
  for (const DelayCase& c : cases) {
    host_ = platform::HeadlessHost{};
    Play(c.script);
    if (c.polls_first) PollKeyboard();
    const auto delay_on = [&] {
      // Up to 999,000 ms of delay, well beyond any limit here, so the run must end from inside
      // Delay.
      for (int i = 0; i < 1000; ++i) host_.Delay(999);
    };
    EXPECT_THROW(delay_on(), ScriptEnded) << c.script;
    EXPECT_GE(host_.ElapsedMs(), c.min_end_ms) << c.script;
  }
}

// The note of a command ended at the limit says which devices the program
// polled meanwhile: neither is a program stuck on delays.
TEST_F(ScriptPlayer, TheLimitsNoteSaysWhatTheProgramPolled) {
  // The poll member is a plain function pointer, so its lambdas capture nothing and get the
  // fixture as an argument. The polled text has only to occur somewhere in the note.
  struct NoteCase {
    std::string_view script;
    void (*poll)(ScriptPlayer&);
    std::string_view polled;
  };
  const NoteCase cases[] = {
      {"key a\nkey b", [](ScriptPlayer& t) { t.PollKeyboard(); }, "line 1: not complete after 60000 ms of virtual "
                                                                    "time, the program polled only the keyboard"},
      {"move 5 5\nkey b", [](ScriptPlayer& t) { t.PollKeyboard(); }, "polled only the keyboard"},
      {"key a\nkey b", [](ScriptPlayer& t) { t.ReadMouse(); }, "polled only the mouse"},
      {"key a\nkey b", [](ScriptPlayer& t) { t.host_.Delay(999); }, "line 1: not complete after 60000 ms of virtual "
                                                                     "time, the program polled neither device"},
  };
  for (const NoteCase& c : cases) {
    host_ = platform::HeadlessHost{};
    platform::keyboard = platform::KeyboardBuffer{};
    Play(c.script);
    ::testing::internal::CaptureStderr();
    // The run may end here or simply use up its time, and either is fine as long as the note was
    // written. Catching the exception lets the code below finish the capture, since GoogleTest
    // allows only one capture of stderr at a time.
    try {
      // At 1 ms per poll, three limits take 180,000 rounds, which fits under the cap of 200,000.
      // The cap stops the loop if the clock ever fails to advance.
      for (int i = 0; i < 200'000 && host_.ElapsedMs() < kCommandLimitMs * 3; ++i) c.poll(*this);
    } catch (const ScriptEnded&) {
    }
    const std::string note = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(note.find(c.polled), std::string::npos) << c.script << ": " << note;
  }
}

}  // namespace
