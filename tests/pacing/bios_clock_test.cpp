// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/pacing/bios_clock.h"

namespace {

struct ClockCase {
  std::uint32_t local_ms;
  std::uint32_t reported_ms;  // the start of the tick local_ms falls in
  std::uint32_t to_next_ms;
};

// A tick lasts 65536 / 1193182 s = 54.9254 ms; tick n starts at n * 54.9254 ms.
const ClockCase kClockCases[] = {
    {0, 0, 55},
    {54, 0, 1},
    {55, 54, 55},    // tick 1 from 54.93 ms
    {109, 54, 1},
    {110, 109, 55},  // tick 2 from 109.85 ms
    {1000, 988, 44},                        // tick 18 from 988.66 ms, tick 19 from 1043.58 ms
    {12u * 3600'000u, 43'199'981, 37},      // noon falls in tick 786521, from 43 199 981.44 ms
    {platform::kDayMs - 1, 86'399'962, 1},  // the last tick of the day ends at midnight
};

TEST(BiosClock, TimeOfDayAdvancesInTicks) {
  for (const ClockCase& c : kClockCases) {
    SCOPED_TRACE(c.local_ms);
    EXPECT_EQ(platform::BiosTimeOfDayMs(c.local_ms), c.reported_ms);
    EXPECT_EQ(platform::MsToNextBiosTick(c.local_ms), c.to_next_ms);
  }
}

}  // namespace
