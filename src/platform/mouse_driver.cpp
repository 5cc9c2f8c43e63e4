// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mouse_driver.h"

#include <algorithm>

#include "platform/host.h"

namespace platform {
namespace {

void Clamp() {
  mouse_driver.x = std::clamp(mouse_driver.x, mouse_driver.min_x, mouse_driver.max_x);
  mouse_driver.y = std::clamp(mouse_driver.y, mouse_driver.min_y, mouse_driver.max_y);
}

// Functions 7 and 8 take the limits in either order, as the DOS driver does.
void SetRange(int& low, int& high, std::uint16_t a, std::uint16_t b) {
  const int first = static_cast<std::int16_t>(a);
  const int second = static_cast<std::int16_t>(b);
  low = std::min(first, second);
  high = std::max(first, second);
  Clamp();
}

}  // namespace

void CallMouseDriver(MouseRegisters& r) {
  // Without a driver the interrupt returns at once and the registers stay
  // as they were: a reset reads AX = 0, "no driver".
  if (!mouse_driver.installed) return;
  switch (r.ax) {
    case 0: {  // reset driver and read status: position and ranges as installed
      const int buttons = mouse_driver.buttons;
      mouse_driver = MouseDriver{};
      mouse_driver.buttons = buttons;
      r.ax = 0xFFFF;
      r.bx = 2;
      break;
    }
    case 3:  // position and button status
      host->PollInput(InputDevice::kMouse);
      r.bx = static_cast<std::uint16_t>(mouse_driver.buttons);
      r.cx = static_cast<std::uint16_t>(mouse_driver.x);
      r.dx = static_cast<std::uint16_t>(mouse_driver.y);
      break;
    case 7:  // horizontal limits
      SetRange(mouse_driver.min_x, mouse_driver.max_x, r.cx, r.dx);
      break;
    case 8:  // vertical limits
      SetRange(mouse_driver.min_y, mouse_driver.max_y, r.cx, r.dx);
      break;
    default:
      break;
  }
}

void MoveHostPointer(int x, int y) {
  mouse_driver.x = x;
  mouse_driver.y = y;
  Clamp();
}

void SetHostButtons(int buttons) { mouse_driver.buttons = buttons; }

}  // namespace platform
