// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The web host: the program in a browser tab, built with Emscripten. The
// screen is shown in a 640 x 480 canvas, which the page scales by whole
// factors; keys arrive as the PC BIOS queued them (web_keys.h), the mouse
// in screen pixels by the driver's rules, the time from the browser's
// clock. The program's own loops stay as they are: a poll that finds
// nothing, and every Delay, yield to the browser until the next event or
// the next moment due (Asyncify), so an idle tab costs next to nothing.

#include <cstdint>

#include "platform/host.h"
#include "platform/pacing/shown_screen.h"
#include "platform/pacing/wait_policy.h"

namespace platform {

class WebHost final : public Host {
 public:
  bool OpenScreen() override;
  void CloseScreen() override;
  void PollInput(InputDevice device) override;
  void Delay(std::uint32_t delay_ms) override;
  // Advances in the BIOS clock's ticks, about 18.2 a second, as on DOS.
  std::uint32_t TimeOfDayMs() override;

 private:
  void TakePendingEvents();
  void PresentIfDue();
  void Present(std::uint64_t now_us);

  ShownScreen shown_;
  Pacing pacing_;
  bool open_ = false;
};

}  // namespace platform
