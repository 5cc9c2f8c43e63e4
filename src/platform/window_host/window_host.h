#pragma once
// The window host: the program in an SDL2 window, the 640 x 480 screen
// scaled by a whole factor, keys as the PC BIOS queued them, the mouse in
// screen pixels.
//
// The program waits as a DOS program does, by polling the keyboard and the
// mouse in tight loops. A poll that finds nothing new, when every change has
// been polled for, waits on the window's events until the next thing due: a
// frame held back by the one-frame limit, or, if the program read the time
// of day since it last waited, the next moment the time of day changes. A
// loop that never reads the time waits for the next event, so an idle
// program costs nothing.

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
