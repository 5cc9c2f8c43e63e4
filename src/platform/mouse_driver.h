// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse driver behind interrupt 33h: the program calls it with a function
// number in AX, as on DOS; the hosts only report where the host's pointer is
// and which buttons are down.

#include <cstdint>

namespace platform {

struct MouseRegisters {
  std::uint16_t ax = 0;
  std::uint16_t bx = 0;
  std::uint16_t cx = 0;
  std::uint16_t dx = 0;
};

struct MouseDriver {
  bool installed = true;
  // The position the driver reports, always within the ranges.
  int x = 320;
  int y = 240;
  int buttons = 0;  // bit 0 left, bit 1 right
  int min_x = 0;
  int max_x = 639;
  int min_y = 0;
  int max_y = 479;
};

inline MouseDriver mouse_driver;

// Interrupt 33h. Function 0 resets (AX = FFFF and BX = 2 buttons when a driver
// is installed, AX = 0 when not; the pointer goes to the screen's centre and
// the ranges to the whole screen); 3 reads the buttons into BX and the
// position into CX, DX; 7 and 8 set the horizontal and vertical ranges from
// CX to DX. Other functions do nothing.
void CallMouseDriver(MouseRegisters& registers);

// Host side: the host's pointer moved to screen pixel (x, y); the reported
// position is clamped to the ranges.
void MoveHostPointer(int x, int y);
// Host side: the buttons now down.
void SetHostButtons(int buttons);

}  // namespace platform
