#pragma once
// The headless host playing a script, keeping the screen as it is when each
// pause (Delay) begins, so that a test can look at what a pause showed.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script.h"
#include "platform/host.h"

struct Pause {
  std::uint32_t ms;
  bgi::Page screen;
};

class RecordingHost final : public platform::Host {
 public:
  explicit RecordingHost(platform::HeadlessOptions options = {}) : inner_(options) {}
  bool OpenScreen() override { return inner_.OpenScreen(); }
  void CloseScreen() override { inner_.CloseScreen(); }
  void PollInput(platform::InputDevice device) override { inner_.PollInput(device); }
  void Delay(std::uint32_t delay_ms) override {
    pauses.push_back({delay_ms, bgi::graphics.pages[0]});
    inner_.Delay(delay_ms);
  }
  std::uint32_t TimeOfDayMs() override { return inner_.TimeOfDayMs(); }

  void Play(const std::string& script) {
    platform::ParsedScript parsed = platform::ParseScript(script);
    ASSERT_FALSE(parsed.error.has_value()) << parsed.error->message;
    inner_.Play(std::move(parsed.commands));
  }

  std::vector<Pause> pauses;

 private:
  platform::HeadlessHost inner_;
};

inline int PixelAt(const bgi::Page& page, int x, int y) {
  return page.pixels[static_cast<std::size_t>(y * bgi::kScreenWidth + x)];
}
