// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/headless_host.h"

#include "platform/clock.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/pointer_guard.h"
#include "platform/headless/text_log.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace platform {

// Stands in for a real machine with a virtual clock, no display and optional scripted input.
// PollInput and Delay first advance elapsed_ms_ and then let the playback act at the new time;
// TimeOfDayMs is worked out from the same counter. The keyboard and mouse driver are global, so
// making a host also wipes the input state of one made earlier.
HeadlessHost::HeadlessHost(HeadlessOptions options) : options_(options) {
  ResetKeyboard();
  mouse_driver = MouseDriver{};
  mouse_driver.installed = options_.mouse_present;
}

bool HeadlessHost::OpenScreen() {
  // The program resets the graphics state before it opens the screen; the
  // graphics mode keeps the observers set here.
  if (text_log.out) bgi::graphics.text_observer = LogText;
  // GuardPointer reads this clock when it logs, so it is connected only once there is one.
  if (pointer_guard.clock) bgi::graphics.pointer_overdraw_observer = GuardPointer;
  return true;
}

void HeadlessHost::CloseScreen() {}

void HeadlessHost::PollInput(InputDevice device) {
  // Each poll costs time, so a loop that only waits for input still sees the clock move.
  ++elapsed_ms_;
  if (playback_) PlayAtPoll(*playback_, device, elapsed_ms_);
}

void HeadlessHost::Delay(std::uint32_t delay_ms) {
  elapsed_ms_ += delay_ms;
  // The playback is called once, at the end of the delay, not for each millisecond in it.
  if (playback_) PlayAtDelay(*playback_, elapsed_ms_);
}

std::uint32_t HeadlessHost::TimeOfDayMs() {
  // The sum is 64 bits wide and wraps only by the remainder: starting 10 ms before midnight, 20 ms
  // later reads 10.
  return static_cast<std::uint32_t>((options_.start_time_of_day_ms + elapsed_ms_) % kDayMs);
}

void HeadlessHost::Play(std::vector<ScriptCommand> commands) {
  // Replaces a script already in play; the clock runs on.
  playback_ = ScriptPlayback{std::move(commands)};
}

std::optional<std::uint32_t> ParseTimeOfDay(std::string_view text) {
  // Two digits each, with their separators, and each field within its range.
  constexpr std::string_view kPattern = "00:00:00.00";
  constexpr int kMax[4] = {23, 59, 59, 99};
  // Equal lengths make it valid to index the pattern by i below.
  if (text.size() != kPattern.size()) return std::nullopt;
  int fields[4] = {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kPattern[i] == '0' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    // Two digits and a separator make three characters a field, so i / 3 picks it; positions 9 and
    // 10 fall in field 3.
    if (digit) fields[i / 3] = fields[i / 3] * 10 + (text[i] - '0');
  }
  for (int f = 0; f < 4; ++f)
    if (fields[f] > kMax[f]) return std::nullopt;
  // 09:30:00.50 gives 34200 seconds, then 34200000 + 500 = 34200500.
  return static_cast<std::uint32_t>(((fields[0] * 60 + fields[1]) * 60 + fields[2]) * 1000 +
                                    fields[3] * 10);
}

}  // namespace platform
