#pragma once
// When a poll waits. The program waits as a DOS program does, by polling
// the keyboard and the mouse in tight loops; between two polls that found
// nothing it can only come to show something else by looking at a change:
// input it has not polled for, a frame it drew that is still to be shown,
// or a new time of day. So a poll that took every pending event waits until
// the next of these is due, or for the next event when none is.

#include <cstdint>
#include <optional>

#include "platform/host.h"
#include "platform/window_host/window_state.h"

namespace platform {

// How many polls the program gets to come round its loop. A change to one
// device keeps polls of the other from waiting that long, since a loop that
// polls both gets to it within a pass, even with one device polled twice; a
// loop that ignores it (ReadKey waiting while the pointer moves) then waits
// all the same. And the program must have been quiet that long before a
// poll waits with no end, so that a loop just entered gets to read the
// clock, if it does, before its first wait.
inline constexpr int kPollsPerPass = 8;

struct PollWait {
  bool waits = false;
  std::optional<std::uint64_t> until_us;  // none: until the next event
};

// What a poll of device does at now_us, after taking the pending events.
PollWait DecidePollWait(WindowState& state, InputDevice device, std::uint64_t now_us);

// Records an event that changed device's state.
void NoteChanged(WindowState& state, InputDevice device);
// Records the end of a poll of device: its changes are the program's now.
void NotePolled(WindowState& state, InputDevice device);

// When the changed screen may next be shown, under the one-frame limit.
std::optional<std::uint64_t> HeldBackFrameUs(WindowState& state);

}  // namespace platform
