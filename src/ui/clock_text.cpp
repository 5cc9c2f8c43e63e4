// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clock_text.h"

#include <string>

#include "platform/clock.h"

namespace {
// Formats the clock as text and reads the blink phase back from it.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
}  // namespace

ShortText ClockText() {
  const platform::TimeOfDay t = platform::GetTime();
  return ShortText(TwoDigits(t.hour) + ":" + TwoDigits(t.minute) + ":" + TwoDigits(t.second) + "." +
                   std::to_string(t.hundredths));
}

std::optional<bool> BlinkPhase() {
  // After "HH:MM:SS." index 9 is the first hundredths digit: 90 to 99 give '9', and so does a
  // plain 9.
  const auto tenth = ClockText()[9];
  if (tenth == '9') return true;
  if (tenth == '4') return false;
  return std::nullopt;
}
