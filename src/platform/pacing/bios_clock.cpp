// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pacing/bios_clock.h"

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

// One tick is 65536 / 1193182 s; in milliseconds, kTickNumerator / kTickDenominator.
constexpr std::uint64_t kTickNumerator = 65536ull * 1000ull;
constexpr std::uint64_t kTickDenominator = 1193182ull;

std::uint64_t TickAt(std::uint32_t local_ms) { return local_ms * kTickDenominator / kTickNumerator; }

// The first millisecond that falls in the given tick.
std::uint64_t TickStartMs(std::uint64_t tick) {
  return (tick * kTickNumerator + kTickDenominator - 1) / kTickDenominator;
}

}  // namespace

std::uint32_t BiosTimeOfDayMs(std::uint32_t local_ms) {
  return static_cast<std::uint32_t>(TickAt(local_ms) * kTickNumerator / kTickDenominator);
}

std::uint32_t MsToNextBiosTick(std::uint32_t local_ms) {
  const std::uint64_t next = std::min<std::uint64_t>(TickStartMs(TickAt(local_ms) + 1), kDayMs);
  return static_cast<std::uint32_t>(next - local_ms);
}

std::uint32_t LocalMsSinceMidnight() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
#ifdef _WIN32
  localtime_s(&local, &now.tv_sec);
#else
  localtime_r(&now.tv_sec, &local);
#endif
  const long seconds = (local.tm_hour * 60L + local.tm_min) * 60L + local.tm_sec;
  // A leap second (tm_sec 60) stays within the day.
  return std::min(static_cast<std::uint32_t>(seconds * 1000L + now.tv_nsec / 1'000'000L), kDayMs - 1);
}

}  // namespace platform
