// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The host seam: the one place where the program meets the world outside.
// A host shows the framebuffer, takes its keyboard and mouse events into the
// keyboard queue and the mouse driver, waits, and tells the time. The window
// host does this with SDL2; the headless host with a virtual clock and a
// script, for tests and scripted runs. Nothing above this seam knows which.

#include <cstdint>

namespace platform {

enum class InputDevice { kKeyboard, kMouse };

class Host {
 public:
  virtual ~Host() = default;

  // Opens the screen for initgraph; false when there is no display.
  virtual bool OpenScreen() = 0;
  // Closes the screen for closegraph.
  virtual void CloseScreen() = 0;

  // Called each time the program looks for input on one device: takes the
  // host's pending events into the keyboard queue and the mouse driver and
  // shows the screen when it changed. A poll that finds nothing new may wait
  // for the next event or the next moment the program could observe.
  virtual void PollInput(InputDevice device) = 0;

  // Waits delay_ms milliseconds without returning early, showing the screen
  // as it changes so that animations paced by delays are seen.
  virtual void Delay(std::uint32_t delay_ms) = 0;

  // The local time of day in milliseconds since midnight.
  virtual std::uint32_t TimeOfDayMs() = 0;
};

// The host of this run, set before the program starts.
inline Host* host = nullptr;

// Run by a host when the user closes its window; the program ends through it.
inline void (*quit_handler)() = nullptr;

}  // namespace platform
