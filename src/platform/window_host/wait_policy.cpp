#include "platform/window_host/wait_policy.h"

#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/window_host/screen.h"

namespace platform {
namespace {

UnseenChange& Unseen(WindowState& state, InputDevice device) {
  return state.unseen[device == InputDevice::kKeyboard ? 0 : 1];
}

// Counts polls up to kPollsPerPass, which is all the counts are compared with.
void CountPoll(int& polls) { polls = std::min(polls + 1, kPollsPerPass); }

// The program has polled for every change to the devices, or ignores one.
bool AllChangesPolled(WindowState& state, InputDevice device) {
  if (Unseen(state, device).pending) return false;
  return std::all_of(state.unseen.begin(), state.unseen.end(), [](const UnseenChange& change) {
    return !change.pending || change.polls >= kPollsPerPass;
  });
}

}  // namespace

std::optional<std::uint64_t> HeldBackFrameUs(WindowState& state) {
  if (!ScreenChanged(state)) return std::nullopt;
  return state.last_present_us + state.frame_us;
}

PollWait DecidePollWait(WindowState& state, InputDevice device, std::uint64_t now_us) {
  if (!AllChangesPolled(state, device)) return {};
  const std::optional<std::uint64_t> frame_us = HeldBackFrameUs(state);
  const bool clock_due = state.clock_change_us > now_us;
  const bool idle = state.quiet_polls >= kPollsPerPass;
  // While delays pace the program (an animation) they show the frames
  // themselves, and a frame alone must not make a poll wait and slow them.
  const bool paced_by_delays = now_us - state.last_delay_end_us < state.frame_us;
  if (!clock_due && !idle && (paced_by_delays || !frame_us)) return {};
  // Whatever the poll waits for, a frame held back is shown when it is due.
  std::optional<std::uint64_t> until_us = frame_us;
  if (clock_due) until_us = std::min(until_us.value_or(state.clock_change_us), state.clock_change_us);
  return {true, until_us};
}

void NoteChanged(WindowState& state, InputDevice device) {
  Unseen(state, device) = {true, 0};
  state.quiet_polls = 0;
}

void NotePolled(WindowState& state, InputDevice device) {
  Unseen(state, device) = {};
  for (UnseenChange& change : state.unseen)
    if (change.pending) CountPoll(change.polls);
  if (bgi::graphics.visual_changes != state.changes_at_last_poll) {
    state.changes_at_last_poll = bgi::graphics.visual_changes;
    state.quiet_polls = 0;
  }
  CountPoll(state.quiet_polls);
}

}  // namespace platform
