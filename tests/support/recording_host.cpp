// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/recording_host.h"

#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "tests/support/headless_screen.h"

namespace test_support {

// Forwards to an inner headless host, copying page 0 before each kept delay and pushing one timed
// key press.
void RecordingHost::PollInput(platform::InputDevice device) {
  inner_.PollInput(device);
  if (key_at_ms && device == platform::InputDevice::kKeyboard && inner_.ElapsedMs() >= *key_at_ms) {
    platform::PushKeyPress({'a', 30});
    // Reset so that the key is pushed once; a test may set a new time afterwards.
    key_at_ms.reset();
  }
}

void RecordingHost::Delay(std::uint32_t delay_ms) {
  // The copy comes before the inner delay, so it shows the screen the pause began with.
  if (keep_pauses) pauses.push_back({delay_ms, bgi::graphics.pages[0]});
  inner_.Delay(delay_ms);
}

void RecordingHost::Play(const std::string& script) { EXPECT_TRUE(PlayScript(inner_, script)); }

std::vector<std::uint32_t> RecordingHost::PauseLengths() const {
  std::vector<std::uint32_t> lengths;
  for (const Pause& pause : pauses) lengths.push_back(pause.ms);
  return lengths;
}

}  // namespace test_support
