// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The time of day as DOS tells it: the BIOS counts ticks of the timer chip's
// 1193182 Hz clock divided by 65536, about 18.2 a second, and DOS derives
// the time from that count. So the time a program reads changes only every
// 55 ms, and a host that knows when it next changes need not wake before.

#include <cstdint>

#include "platform/clock.h"

namespace platform {

// The time of day that DOS reports at local_ms milliseconds after midnight:
// the start of the BIOS tick that local_ms falls in.
std::uint32_t BiosTimeOfDayMs(std::uint32_t local_ms);

// Milliseconds from local_ms until the reported time of day next changes
// (at the next tick, or at midnight), 1 to 55.
std::uint32_t MsToNextBiosTick(std::uint32_t local_ms);

// The system clock's local time, in milliseconds after midnight.
std::uint32_t LocalMsSinceMidnight();

}  // namespace platform
