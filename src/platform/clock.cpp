// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include "platform/host.h"

namespace platform {

// Passes delays and clock reading to the host, and keeps one shared seed that Randomize sets and
// each Random call advances.
void Delay(std::uint32_t delay_ms) { host->Delay(delay_ms); }

TimeOfDay GetTime() {
  const std::uint32_t ms = host->TimeOfDayMs();
  return {static_cast<int>(ms / 3'600'000), static_cast<int>(ms / 60'000 % 60),
          static_cast<int>(ms / 1000 % 60), static_cast<int>(ms / 10 % 100)};
}

void Randomize() {
  const TimeOfDay t = GetTime();
  // Hundredths since midnight: 01:00:00.05 gives 360005.
  random_generator.seed = static_cast<std::uint32_t>(
      ((t.hour * 60 + t.minute) * 60 + t.second) * 100 + t.hundredths);
}

std::uint32_t Random(std::uint32_t n) {
  // A 32-bit linear congruential generator; the high bits scale to the range.
  random_generator.seed = random_generator.seed * 134775813u + 1u;
  // Widened to 64 bits before multiplying; a seed of 2^31 with n = 4 gives 2.
  return static_cast<std::uint32_t>((static_cast<std::uint64_t>(random_generator.seed) * n) >> 32);
}

}  // namespace platform
