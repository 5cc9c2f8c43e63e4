// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless host: the same program with a virtual clock and scripted
// input, for tests and scripted runs. Delay advances the clock at once;
// every input poll advances it by 1 ms, then plays the script, if any
// (script_player.h). Without a script, polls only advance the clock and a
// test pushes its keys itself. Nothing is shown; shots are PNG files.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/headless/script_player.h"
#include "platform/host.h"

namespace platform {

struct HeadlessOptions {
  bool mouse_present = true;
  std::uint32_t start_time_of_day_ms = 9u * 3600u * 1000u;  // 09:00:00.00
};

class HeadlessHost final : public Host {
 public:
  // Starts a fresh run: empty keyboard, mouse driver as at boot.
  explicit HeadlessHost(HeadlessOptions options = {});

  bool OpenScreen() override;
  void CloseScreen() override;
  void PollInput(InputDevice device) override;
  void Delay(std::uint32_t delay_ms) override;
  std::uint32_t TimeOfDayMs() override;

  // Plays the script from the next poll; ScriptEnded is thrown when it ends.
  void Play(std::vector<ScriptCommand> commands);

  // The commands of the script begun so far, the one in play included.
  std::size_t CommandsBegun() const {
    if (!playback_ || !playback_->begun) return 0;
    return std::min(playback_->current + 1, playback_->commands.size());
  }

  // The script line of the command in play; 0 before the first.
  int CurrentScriptLine() const {
    if (!playback_ || !playback_->begun || playback_->current >= playback_->commands.size()) return 0;
    return playback_->commands[playback_->current].line;
  }

  // Virtual milliseconds since the host was made.
  std::uint64_t ElapsedMs() const { return elapsed_ms_; }

 private:
  HeadlessOptions options_;
  std::uint64_t elapsed_ms_ = 0;
  std::optional<ScriptPlayback> playback_;
};

// "HH:MM:SS.cc" as milliseconds since midnight; none when malformed.
std::optional<std::uint32_t> ParseTimeOfDay(std::string_view text);

}  // namespace platform
