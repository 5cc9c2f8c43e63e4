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
  std::optional<std::uint64_t> due_us;
  // A frame held back is due, unless delays pace the program (an
  // animation): they show it themselves, and a poll must not slow them.
  if (now_us - state.last_delay_end_us >= state.frame_us) due_us = HeldBackFrameUs(state);
  if (state.clock_change_us > now_us)
    due_us = std::min(due_us.value_or(state.clock_change_us), state.clock_change_us);
  if (due_us) return {true, due_us};
  return {state.quiet_polls >= kPollsPerPass, std::nullopt};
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
