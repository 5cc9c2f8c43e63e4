// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>

#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

using platform::HeadlessHost;
using platform::HeadlessOptions;
using platform::InputDevice;

// Checks the headless host's virtual clock, the input state a new host leaves behind, and the
// parsing of time-of-day text. Time moves only through calls on the host: a poll of either device
// adds one millisecond and Delay adds its argument, so the expected times are exact. The keyboard
// buffer and mouse driver are globals shared between tests, and constructing a HeadlessHost resets
// them.
constexpr std::uint32_t kNineOClockMs = 9u * 3600u * 1000u;

TEST(VirtualClock, StartsAtNineAndAdvancesOnPollsAndDelays) {
  HeadlessHost host;
  EXPECT_EQ(host.TimeOfDayMs(), kNineOClockMs);
  host.PollInput(InputDevice::kKeyboard);
  host.PollInput(InputDevice::kMouse);
  // Two polls give 2 ms, and the delay of 999 then brings the total to 1001. ElapsedMs counts from
  // the start of the run, TimeOfDayMs from midnight.
  EXPECT_EQ(host.ElapsedMs(), 2u);
  host.Delay(999);
  EXPECT_EQ(host.ElapsedMs(), 1001u);
  EXPECT_EQ(host.TimeOfDayMs(), kNineOClockMs + 1001u);
}

TEST(VirtualClock, WrapsAtMidnight) {
  constexpr std::uint32_t kLastMs = 24u * 3600u * 1000u - 1u;
  // Starts 9 ms before the day's last millisecond: the delay reaches that millisecond and the
  // single poll after it wraps the clock to 0.
  HeadlessHost host(HeadlessOptions{.start_time_of_day_ms = kLastMs - 9u});
  host.Delay(9);
  EXPECT_EQ(host.TimeOfDayMs(), kLastMs);
  host.PollInput(InputDevice::kMouse);
  EXPECT_EQ(host.TimeOfDayMs(), 0u);
}

TEST(VirtualClock, WithoutAScriptPollsLeaveInputAlone) {
  HeadlessHost host;
  platform::host = &host;
  // The key goes in after the host is built, because construction empties the buffer.
  ASSERT_TRUE(platform::PushKeyPress({'q', 0}));
  for (int i = 0; i < 100; ++i) {
    host.PollInput(InputDevice::kKeyboard);
    host.PollInput(InputDevice::kMouse);
  }
  EXPECT_EQ(platform::ReadKey(), 'q');
  EXPECT_TRUE(platform::KeyboardEmpty());
  EXPECT_EQ(platform::mouse_driver.buttons, 0);
}

TEST(HeadlessHostTest, StartsAFreshRun) {
  for (bool mouse_present : {true, false}) {
    // Leaves a key and two pressed buttons behind, as an earlier run might, so that the
    // constructor has something to clear.
    platform::PushKeyPress({'x', 0});
    platform::mouse_driver.buttons = 3;
    HeadlessHost host(HeadlessOptions{.mouse_present = mouse_present});
    EXPECT_TRUE(platform::KeyboardEmpty());
    EXPECT_EQ(platform::mouse_driver.buttons, 0);
    EXPECT_EQ(platform::mouse_driver.installed, mouse_present);
  }
}

TEST(TimeOfDayText, ParsesHoursMinutesSecondsHundredths) {
  // An empty ms means the text must be rejected.
  struct ClockCase {
    std::string_view text;
    std::optional<std::uint32_t> ms;
  };
  // A hundredth is 10 ms, so .78 adds 780 and 12:34:56.78 is 45,296,780 ms. The rejected texts
  // cover fields out of range, a missing digit, missing or extra hundredths, a letter, and wrong
  // separators.
  const ClockCase cases[] = {
      {"09:00:00.00", kNineOClockMs},
      {"00:00:00.00", 0u},
      {"12:34:56.78", ((12u * 60u + 34u) * 60u + 56u) * 1000u + 780u},
      {"23:59:59.99", 24u * 3600u * 1000u - 10u},
      {"24:00:00.00", std::nullopt},
      {"09:60:00.00", std::nullopt},
      {"09:00:60.00", std::nullopt},
      {"9:00:00.00", std::nullopt},
      {"09:00:00", std::nullopt},
      {"09:00:00.000", std::nullopt},
      {"09:00:00.0a", std::nullopt},
      {"09-00-00.00", std::nullopt},
      {"", std::nullopt},
  };
  for (const ClockCase& c : cases) EXPECT_EQ(platform::ParseTimeOfDay(c.text), c.ms) << c.text;
}

}  // namespace
