// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pacing/wait_policy.h"

#include <algorithm>

#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/pacing/bios_clock.h"

namespace platform {
namespace {

UnseenChange& Unseen(Pacing& pacing, InputDevice device) {
  return pacing.unseen[device == InputDevice::kKeyboard ? 0 : 1];
}

// Counts polls up to kPollsPerPass, which is all the counts are compared with.
void CountPoll(int& polls) { polls = std::min(polls + 1, kPollsPerPass); }

// The program has not yet polled the mouse since its last change, and polls
// it: a loop that ignores the mouse does not hold its changes back.
bool MouseChangeUnseen(Pacing& pacing) {
  const UnseenChange& change = Unseen(pacing, InputDevice::kMouse);
  return change.pending && change.polls < kPollsPerPass;
}

// The program has polled for every change to the devices, or ignores one.
bool AllChangesPolled(Pacing& pacing, InputDevice device) {
  if (Unseen(pacing, device).pending || !pacing.waiting_buttons.empty()) return false;
  return std::all_of(pacing.unseen.begin(), pacing.unseen.end(), [](const UnseenChange& change) {
    return !change.pending || change.polls >= kPollsPerPass;
  });
}

}  // namespace

std::optional<std::uint64_t> HeldBackFrameUs(const Pacing& pacing, ShownScreen& shown) {
  if (!ScreenChanged(shown)) return std::nullopt;
  return pacing.last_present_us + pacing.frame_us;
}

bool PresentDue(const Pacing& pacing, ShownScreen& shown, std::uint64_t now_us) {
  // The clock first: comparing the screen costs more.
  return now_us - pacing.last_present_us >= pacing.frame_us && ScreenChanged(shown);
}

PollWait DecidePollWait(Pacing& pacing, ShownScreen& shown, InputDevice device, std::uint64_t now_us) {
  if (!AllChangesPolled(pacing, device)) return {};
  const std::optional<std::uint64_t> frame_us = HeldBackFrameUs(pacing, shown);
  const bool clock_due = pacing.clock_change_us > now_us;
  const bool idle = pacing.quiet_polls >= kPollsPerPass;
  // While delays pace the program (an animation) they show the frames
  // themselves, and a frame alone must not make a poll wait and slow them.
  const bool paced_by_delays = now_us - pacing.last_delay_end_us < pacing.frame_us;
  if (!clock_due && !idle && (paced_by_delays || !frame_us)) return {};
  // Whatever the poll waits for, a frame held back is shown when it is due.
  std::optional<std::uint64_t> until_us = frame_us;
  if (clock_due) until_us = std::min(until_us.value_or(pacing.clock_change_us), pacing.clock_change_us);
  return {true, until_us};
}

void NoteChanged(Pacing& pacing, InputDevice device) {
  Unseen(pacing, device) = {true, 0};
  pacing.quiet_polls = 0;
}

bool ChangeButtons(Pacing& pacing, int buttons) {
  if (buttons == LatestButtons(pacing)) return false;
  if (MouseChangeUnseen(pacing)) {
    pacing.waiting_buttons.push_back(buttons);
    return false;
  }
  SetHostButtons(buttons);
  return true;
}

int LatestButtons(const Pacing& pacing) {
  return pacing.waiting_buttons.empty() ? mouse_driver.buttons : pacing.waiting_buttons.back();
}

void DeliverWaitingButtons(Pacing& pacing) {
  if (pacing.waiting_buttons.empty() || MouseChangeUnseen(pacing)) return;
  // The program has seen the change before, or ignores the mouse and gets
  // the last state at once.
  const bool ignored = Unseen(pacing, InputDevice::kMouse).pending;
  SetHostButtons(ignored ? pacing.waiting_buttons.back() : pacing.waiting_buttons.front());
  if (ignored)
    pacing.waiting_buttons.clear();
  else
    pacing.waiting_buttons.pop_front();
  NoteChanged(pacing, InputDevice::kMouse);
}

void NotePolled(Pacing& pacing, ShownScreen& shown, InputDevice device) {
  Unseen(pacing, device) = {};
  for (UnseenChange& change : pacing.unseen)
    if (change.pending) CountPoll(change.polls);
  if (bgi::graphics.visual_changes != pacing.changes_at_last_poll) {
    pacing.changes_at_last_poll = bgi::graphics.visual_changes;
    if (ScreenChanged(shown)) pacing.quiet_polls = 0;
  }
  CountPoll(pacing.quiet_polls);
}

std::uint32_t ReadTimeOfDay(Pacing& pacing, std::uint64_t now_us) {
  const std::uint32_t local_ms = LocalMsSinceMidnight();
  pacing.clock_change_us = now_us + MsToNextBiosTick(local_ms) * 1000ull;
  pacing.quiet_polls = 0;
  return BiosTimeOfDayMs(local_ms);
}

}  // namespace platform
