// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_host/pointer.h"

#include "platform/mouse_driver.h"
#include "platform/window_host/screen.h"

namespace platform {
namespace {

// Turns window positions into driver motion and warps the system pointer when the two part.
// system_pointer holds its last place in screen pixels, empty while outside the window;
// driver_pointer holds the driver's position as last seen here, by which FollowDriverPointer tells
// the driver's own moves.
ScreenPoint DriverPointer() { return {mouse_driver.x, mouse_driver.y}; }

bool SamePoint(ScreenPoint a, ScreenPoint b) { return a.x == b.x && a.y == b.y; }

// Only a focused window may move the user's pointer, and only while it is
// over the window.
bool MayMoveSystemPointer(const WindowState& state) {
  return state.window != nullptr && state.has_focus && state.system_pointer.has_value();
}

void PutSystemPointerOnDriverPointer(WindowState& state) {
  const ScreenPoint to = ScreenToArea(DriverPointer(), ScreenInWindow(state));
  SDL_WarpMouseInWindow(state.window, to.x, to.y);
  // Set at once, so that the motion event the warp causes counts as no movement.
  state.system_pointer = DriverPointer();
}

}  // namespace

bool SystemPointerMoved(WindowState& state, int x, int y) {
  const ScreenPoint before = DriverPointer();
  const ScreenPoint to = AreaToScreen(x, y, ScreenInWindow(state));
  if (state.has_focus && state.system_pointer)
    MoveHostPointer(before.x + to.x - state.system_pointer->x, before.y + to.y - state.system_pointer->y);
  else
    MoveHostPointer(to.x, to.y);
  // Must follow the move above, which needs the old place: from 300 to 305, a driver at 100 is
  // sent to 105.
  state.system_pointer = to;
  const bool moved = !SamePoint(DriverPointer(), before);
  if (moved && !SamePoint(DriverPointer(), to) && MayMoveSystemPointer(state)) PutSystemPointerOnDriverPointer(state);
  // Otherwise FollowDriverPointer would take this motion for the driver's own.
  state.driver_pointer = DriverPointer();
  return moved;
}

void SystemPointerLeft(WindowState& state) { state.system_pointer.reset(); }

void FollowDriverPointer(WindowState& state) {
  if (SamePoint(DriverPointer(), state.driver_pointer)) return;
  state.driver_pointer = DriverPointer();
  if (MayMoveSystemPointer(state) && !SamePoint(DriverPointer(), *state.system_pointer))
    PutSystemPointerOnDriverPointer(state);
}

}  // namespace platform
