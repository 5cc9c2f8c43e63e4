#pragma once
// The headless host: the same program with a virtual clock, for tests and
// scripted runs. Delay advances the clock at once; every input poll advances
// it by 1 ms. Nothing is shown; the framebuffer can be written as PNG.

#include <cstdint>

#include "platform/host.h"

namespace platform {

struct HeadlessOptions {
  bool mouse_present = true;
  std::uint32_t start_time_of_day_ms = 9u * 3600u * 1000u;  // 09:00:00.00
};

class HeadlessHost final : public Host {
 public:
  explicit HeadlessHost(HeadlessOptions options = {});

  bool OpenScreen() override;
  void CloseScreen() override;
  void PollInput(InputDevice device) override;
  void Delay(std::uint32_t delay_ms) override;
  std::uint32_t TimeOfDayMs() override;

  // Virtual milliseconds since the host was made.
  std::uint64_t ElapsedMs() const { return elapsed_ms_; }

 private:
  HeadlessOptions options_;
  std::uint64_t elapsed_ms_ = 0;
};

}  // namespace platform
