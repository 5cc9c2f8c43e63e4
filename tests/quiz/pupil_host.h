// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pupil at the keyboard: the headless host, whose keyboard polls type the
// answers a test gives, each worked out only when the program asks for it
// (the right answer of a question is known once it is drawn). When the
// answers run out the host throws ScriptEnded, as a script's end does.

#include <deque>
#include <functional>
#include <string>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_player.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"

namespace quiz_test {

// The key presses of one answer.
using Answer = std::function<std::vector<platform::KeyPress>()>;

// Typed text, then Enter.
inline std::vector<platform::KeyPress> TypedLine(std::string_view mazovia_text) {
  std::vector<platform::KeyPress> keys;
  for (const char c : mazovia_text) keys.push_back({static_cast<std::uint8_t>(c), platform::ScanCodeOf(c)});
  keys.push_back({13, 28});
  return keys;
}

inline Answer Key(char c) {
  return [c] { return std::vector<platform::KeyPress>{{static_cast<std::uint8_t>(c), platform::ScanCodeOf(c)}}; };
}

class PupilHost final : public platform::Host {
 public:
  explicit PupilHost(platform::HeadlessOptions options = {}) : inner_(options) {}
  bool OpenScreen() override { return inner_.OpenScreen(); }
  void CloseScreen() override { inner_.CloseScreen(); }
  void PollInput(platform::InputDevice device) override {
    inner_.PollInput(device);
    if (device != platform::InputDevice::kKeyboard || !platform::KeyboardEmpty()) return;
    while (keys_.empty()) {
      if (answers_.empty()) throw platform::ScriptEnded{};
      const auto keys = answers_.front()();
      answers_.pop_front();
      keys_.insert(keys_.end(), keys.begin(), keys.end());
    }
    platform::PushKeyPress(keys_.front());
    keys_.pop_front();
  }
  // Keeps the screen as each pause of 999 ms begins: a reaction's face.
  void Delay(std::uint32_t delay_ms) override {
    if (delay_ms == 999) reactions.push_back(bgi::graphics.pages[0]);
    inner_.Delay(delay_ms);
  }
  std::uint32_t TimeOfDayMs() override { return inner_.TimeOfDayMs(); }

  void Answer(quiz_test::Answer answer) { answers_.push_back(std::move(answer)); }
  std::vector<bgi::Page> reactions;

 private:
  platform::HeadlessHost inner_;
  std::deque<quiz_test::Answer> answers_;
  std::deque<platform::KeyPress> keys_;
};

}  // namespace quiz_test
