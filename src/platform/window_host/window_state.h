#pragma once
// The window host's state in one record, shared by its own files only: it
// holds SDL's objects, which nothing above the host seam may see.

#include <SDL.h>

#include <array>
#include <cstdint>

namespace platform {

// What the program can look at: the two input devices and the clock.
enum class Source { kKeyboard, kMouse, kClock };

// A change the program has not yet looked at: keys queued or the pointer or
// buttons changed (seen when that device is polled), or the time of day it
// last read moved on (seen when it reads the time again).
struct UnseenChange {
  bool pending = false;
  // Polls of the devices since the change.
  int polls = 0;
};

struct WindowState {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  // The 16 colours in the texture's pixel format.
  std::array<std::uint32_t, 16> texture_colours{};

  // Presenting: at most once a display frame, only when something changed.
  std::uint64_t frame_us = 16'667;
  std::uint64_t last_present_us = 0;
  std::uint64_t shown_changes = 0;  // bgi::graphics.visual_changes when last shown
  bool window_needs_screen = false;  // exposed or resized since last shown
  std::uint64_t frames_presented = 0;

  // Indexed by Source.
  std::array<UnseenChange, 3> unseen{};
  // When the time of day the program last read changes; 0 when it has not
  // read the time since the last change.
  std::uint64_t clock_change_us = 0;

  int buttons = 0;
  // The text input that follows a key down belongs to that key; dropped when
  // the key gave its press at once.
  bool drop_next_text = false;
  // The user closed the window and the program is ending.
  bool quitting = false;
};

}  // namespace platform
