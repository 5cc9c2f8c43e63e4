// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window and the surface the screen is shown on. A present converts
// and scales only the rectangle that changed since the last one and hands
// only that part of the window to the display; the whole screen goes after
// a resize, an exposure, full screen, a new background colour or a page
// flip.

#include <cstdint>
#include <optional>

#include "platform/window_host/layout.h"
#include "platform/window_host/window_state.h"

namespace platform {

// Starts SDL's video and opens the window; false when there is no display,
// after one line on stderr that says why.
bool OpenWindow(WindowState& state);
// Closes the window and stops SDL's video.
void CloseWindow(WindowState& state);

// Shows the visual page, letterboxed at the largest whole scale.
void Present(WindowState& state, std::uint64_t now_us);

// Takes the window's size from the display. SDL's own record of it can be
// wrong: without a window manager a full screen request is never carried
// out, yet SDL takes the window for the desktop's size from then on.
void MeasureWindow(WindowState& state);
// Where the screen lies in the window, in window coordinates.
PixelRect ScreenInWindow(const WindowState& state);
// Between a window and the desktop's full screen.
void ToggleFullScreen(WindowState& state);
// The display's frame time, for the window's display.
void MeasureFrame(WindowState& state);

}  // namespace platform
