// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Timing services: delays in milliseconds, the time of day and the run
// time's random generator.

#include <cstdint>

namespace platform {

inline constexpr std::uint32_t kDayMs = 24u * 3600u * 1000u;

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

// Waits delay_ms milliseconds without returning early.
void Delay(std::uint32_t delay_ms);

// The time of day from the system clock.
TimeOfDay GetTime();

struct RandomGenerator {
  std::uint32_t seed = 0;
};

inline RandomGenerator random_generator;

// Seeds the generator from the time of day.
void Randomize();
// A number from 0 to n - 1 (0 when n is 0).
std::uint32_t Random(std::uint32_t n);

}  // namespace platform
