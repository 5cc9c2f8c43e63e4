// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless host keeping the screen as it is when each pause (Delay)
// begins, so that a test can look at what a pause showed.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/host.h"

namespace test_support {

struct Pause {
  std::uint32_t ms;
  bgi::Page screen;  // as it was when the pause began
};

class RecordingHost final : public platform::Host {
 public:
  explicit RecordingHost(platform::HeadlessOptions options = {}) : inner_(options) {}
  bool OpenScreen() override { return inner_.OpenScreen(); }
  void CloseScreen() override { inner_.CloseScreen(); }
  void PollInput(platform::InputDevice device) override;
  void Delay(std::uint32_t delay_ms) override;
  std::uint32_t TimeOfDayMs() override { return inner_.TimeOfDayMs(); }

  // Plays the script from the next poll; a test failure when it does not parse.
  void Play(const std::string& script);
  std::uint64_t ElapsedMs() const { return inner_.ElapsedMs(); }
  // How long each pause kept was.
  std::vector<std::uint32_t> PauseLengths() const;

  // Pauses are kept while this is set.
  bool keep_pauses = true;
  std::vector<Pause> pauses;
  // When set, the key 'a' is pushed at the first keyboard poll from then on.
  std::optional<std::uint64_t> key_at_ms;

 private:
  platform::HeadlessHost inner_;
};

}  // namespace test_support
