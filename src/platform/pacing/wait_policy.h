// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a poll waits. The program waits as a DOS program does, by polling
// the keyboard and the mouse in tight loops; between two polls that found
// nothing it can only come to show something else by looking at a change:
// input it has not polled for, a frame it drew that is still to be shown,
// or a new time of day. So a poll that took every pending event waits until
// the next of these is due, or for the next event when none is. Every host
// with a display paces the program so.

#include <array>
#include <cstdint>
#include <deque>
#include <optional>

#include "platform/host.h"
#include "platform/pacing/shown_screen.h"

namespace platform {

// How many polls the program gets to come round its loop. A change to one
// device keeps polls of the other from waiting that long, since a loop that
// polls both gets to it within a pass, even with one device polled twice; a
// loop that ignores it (ReadKey waiting while the pointer moves) then waits
// all the same. And the program must have been quiet that long before a
// poll waits with no end, so that a loop just entered gets to read the
// clock, if it does, before its first wait.
inline constexpr int kPollsPerPass = 8;

// A change to one device's state (keys queued, pointer moved, buttons
// changed) that the program has not yet polled that device for.
struct UnseenChange {
  bool pending = false;
  // Polls of the other device since the change.
  int polls = 0;
};

struct Pacing {
  // Presenting: at most once a display frame.
  std::uint64_t frame_us = 16'667;
  std::uint64_t last_present_us = 0;
  // Indexed by InputDevice.
  std::array<UnseenChange, 2> unseen{};
  // When the time of day the program last read changes; 0 until it reads it.
  std::uint64_t clock_change_us = 0;
  // Polls in a row in which the program neither got input, nor read the
  // time, nor changed the screen; and what it had drawn at the last poll.
  int quiet_polls = 0;
  std::uint64_t changes_at_last_poll = 0;
  // When the last Delay ended; a recent one means delays pace the program.
  std::uint64_t last_delay_end_us = 0;
  // Button states waiting their turn (ChangeButtons).
  std::deque<int> waiting_buttons;
};

struct PollWait {
  bool waits = false;
  std::optional<std::uint64_t> until_us;  // none: until the next event
};

// What a poll of device does at now_us, after taking the pending events.
PollWait DecidePollWait(Pacing& pacing, ShownScreen& shown, InputDevice device, std::uint64_t now_us);

// Records an event that changed device's state.
void NoteChanged(Pacing& pacing, InputDevice device);
// Records the end of a poll of device: its changes are the program's now.
// Drawing since the last poll that left the screen as it was shown (a
// window that writes its values again on every pass) keeps the poll quiet.
void NotePolled(Pacing& pacing, ShownScreen& shown, InputDevice device);
// The time of day as DOS tells it (bios_clock.h), read by the program at
// now_us on the host's clock: noted, since the program may next see it
// change at the BIOS clock's next tick.
std::uint32_t ReadTimeOfDay(Pacing& pacing, std::uint64_t now_us);

// The buttons of a host's event. A change reaches the driver only once the
// program has polled the mouse since the change before, so that a quick
// click, down and up in one batch of events as a touchpad's tap gives them,
// is seen as both; the rest wait in order. A loop that ignores the mouse
// gets the last state at once. Returns true when the driver's buttons
// changed now (the caller then notes the change).
bool ChangeButtons(Pacing& pacing, int buttons);
// The buttons as the host last reported them, waiting or not.
int LatestButtons(const Pacing& pacing);
// At the start of a poll: the next button state waiting reaches the driver
// when the program has polled the mouse since the change before.
void DeliverWaitingButtons(Pacing& pacing);

// When the changed screen may next be shown, under the one-frame limit.
std::optional<std::uint64_t> HeldBackFrameUs(const Pacing& pacing, ShownScreen& shown);
// Whether a changed screen may be shown at now_us.
bool PresentDue(const Pacing& pacing, ShownScreen& shown, std::uint64_t now_us);

}  // namespace platform
