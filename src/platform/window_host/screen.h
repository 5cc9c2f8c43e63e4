#pragma once
// The window, its renderer and the texture the screen is shown through.

#include <cstdint>

#include "platform/window_host/layout.h"
#include "platform/window_host/window_state.h"

namespace platform {

// Starts SDL's video and opens the window; false when there is no display.
bool OpenWindow(WindowState& state);
// Closes the window and stops SDL's video.
void CloseWindow(WindowState& state);

// True when the window shows something other than the screen. Drawing that
// left every pixel as it was counts as no change: blink loops draw the same
// caret again on every pass.
bool ScreenChanged(WindowState& state);
// Shows the visual page, letterboxed at the largest whole scale.
void Present(WindowState& state, std::uint64_t now_us);

// Where the screen lies in the window, in window coordinates.
PixelRect ScreenInWindow(const WindowState& state);
// Between a window and the desktop's full screen.
void ToggleFullScreen(WindowState& state);
// The display's frame time, for the window's display.
void MeasureFrame(WindowState& state);

}  // namespace platform
