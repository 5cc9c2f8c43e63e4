#pragma once
// The window host's state in one record, shared by its own files only: it
// holds SDL's objects, which nothing above the host seam may see.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <optional>

#include "platform/graphics/graphics.h"
#include "platform/window_host/layout.h"

namespace platform {

// A rectangle of the screen, its corners included.
struct ScreenRect {
  int x1, y1, x2, y2;
};

}  // namespace platform

namespace platform {

// A change to one device's state (keys queued, pointer moved, buttons
// changed) that the program has not yet polled that device for.
struct UnseenChange {
  bool pending = false;
  // Polls of the other device since the change.
  int polls = 0;
};

struct WindowState {
  SDL_Window* window = nullptr;
  // The window's surface as last presented to; SDL makes a new one after a
  // resize. Owned by the window.
  SDL_Surface* surface = nullptr;
  // The 16 colours in the surface's pixel format.
  std::array<std::uint32_t, 16> surface_colours{};

  // Presenting: at most once a display frame, only when something changed.
  std::uint64_t frame_us = 16'667;
  std::uint64_t last_present_us = 0;
  bgi::Page shown{};  // the screen as last shown
  int shown_background = 0;  // the colour that colour 0 showed as
  int shown_visual_page = 0;
  std::uint64_t shown_changes = 0;  // bgi::graphics.visual_changes when last shown
  std::uint64_t differs_at_changes = 0;  // visual_changes when found to differ from shown
  std::optional<ScreenRect> differing;    // where it differed then
  bgi::DrawnRect unshown;                  // where drawing wrote since the last present
  bool window_needs_screen = false;  // exposed or resized since last shown
  std::uint64_t frames_presented = 0;

  // Indexed by InputDevice.
  std::array<UnseenChange, 2> unseen{};
  // When the time of day the program last read changes; 0 until it reads it.
  std::uint64_t clock_change_us = 0;
  // Polls in a row in which the program neither got input, nor read the
  // time, nor drew on the screen; and what it had drawn at the last poll.
  int quiet_polls = 0;
  std::uint64_t changes_at_last_poll = 0;
  // When the display was last asked for its events.
  std::uint64_t last_pump_us = 0;
  // When the last Delay ended; a recent one means delays pace the program.
  std::uint64_t last_delay_end_us = 0;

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
