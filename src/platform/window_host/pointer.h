// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system pointer and the mouse driver's. A PC mouse reports motion, so
// the driver moves its pointer from where it last clamped it; the window's
// pointer is absolute. While the window has the focus, motion over it moves
// the driver's pointer by as much as the hidden system pointer moved, and
// whenever the driver's pointer moves to where the system pointer is not (a
// clamp to its range, a reset to the centre), the system pointer is put
// there, so that the two stay together. Pushing on at the edge of a range
// moves the system pointer alone, so it can still leave the window.

#include "platform/window_host/window_state.h"

namespace platform {

// The system pointer moved to window point (x, y); true when the position
// the driver reports changed.
bool SystemPointerMoved(WindowState& state, int x, int y);

// The system pointer left the window: its next motion places the driver's
// pointer where it comes in.
void SystemPointerLeft(WindowState& state);

// Puts the system pointer where the driver put its own (a reset, a clamp to
// a new range), when the driver moved it since the host last looked.
void FollowDriverPointer(WindowState& state);

}  // namespace platform
