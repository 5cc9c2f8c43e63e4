// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window host's state in one record, shared by its own files only: it
// holds SDL's objects, which nothing above the host seam may see.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/pacing/shown_screen.h"
#include "platform/pacing/wait_policy.h"
#include "platform/window_host/layout.h"

namespace platform {

struct WindowState {
  SDL_Window* window = nullptr;
  // The window's surface as last presented to; SDL makes a new one after a
  // resize. Owned by the window.
  SDL_Surface* surface = nullptr;
  // The 16 colours in the surface's pixel format.
  std::array<std::uint32_t, 16> surface_colours{};
  // The window's size in pixels as the display has it (screen.h,
  // MeasureWindow), taken again after every change of the window.
  int window_width = 0;
  int window_height = 0;

  // What the window shows, and when the program's polls wait.
  ShownScreen shown;
  Pacing pacing;
  std::uint64_t frames_presented = 0;

  // When the display was last asked for its events.
  std::uint64_t last_pump_us = 0;

  // The pointer (pointer.h): the system pointer's screen pixel while it is
  // over the window, and the driver's position as the host last saw it.
  std::optional<ScreenPoint> system_pointer;
  ScreenPoint driver_pointer{320, 240};
  bool has_focus = false;

  // The text input that follows a key down belongs to that key; dropped when
  // the key gave its press at once.
  bool drop_next_text = false;
  // The user closed the window and the program is ending.
  bool quitting = false;
};

}  // namespace platform
