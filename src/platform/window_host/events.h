// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's events, taken into the keyboard queue and the mouse driver.

#include <optional>

#include "platform/host.h"
#include "platform/window_host/window_state.h"

namespace platform {

// Takes one event; returns the device whose state it changed, if any.
std::optional<InputDevice> TakeEvent(WindowState& state, const SDL_Event& event);

}  // namespace platform
