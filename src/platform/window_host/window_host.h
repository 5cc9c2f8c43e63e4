// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window host: the program in an SDL2 window, the 640 x 480 screen
// scaled by a whole factor, keys as the PC BIOS queued them, the mouse in
// screen pixels.
//
// The program polls the keyboard and the mouse in tight loops, as a DOS
// program does; the host makes those loops sleep (see wait_policy.h), so an
// idle program costs nothing.

#include <cstdint>
#include <memory>

#include "platform/host.h"

namespace platform {

struct WindowState;

class WindowHost final : public Host {
 public:
  WindowHost();
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  bool OpenScreen() override;
  void CloseScreen() override;
  void PollInput(InputDevice device) override;
  void Delay(std::uint32_t delay_ms) override;
  // Advances in the BIOS clock's ticks, about 18.2 a second, as on DOS.
  std::uint32_t TimeOfDayMs() override;

  // Frames shown since the host was made.
  std::uint64_t FramesPresented() const;

 private:
  std::unique_ptr<WindowState> state_;
};

}  // namespace platform
