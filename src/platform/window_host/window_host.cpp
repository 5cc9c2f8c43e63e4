// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_host/window_host.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/failure_report.h"
#include "platform/window_host/events.h"
#include "platform/window_host/pointer.h"
#include "platform/window_host/screen.h"
#include "platform/pacing/wait_policy.h"
#include "platform/window_host/window_state.h"

namespace platform {
namespace {

std::uint64_t NowUs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

// A wait until wake_us, in whole milliseconds rounded up: never too short.
int TimeoutMs(std::uint64_t now_us, std::uint64_t wake_us) {
  if (wake_us <= now_us) return 0;
  return static_cast<int>(std::min<std::uint64_t>((wake_us - now_us + 999) / 1000, INT32_MAX));
}

void Take(WindowState& state, const SDL_Event& event) {
  if (const auto device = TakeEvent(state, event)) NoteChanged(state.pacing, *device);
}

// Asking the display for its events costs more than the program's polls
// between two waits can use: the display is asked at most once a
// millisecond, and a wait, which asks it itself, counts as asking.
constexpr std::uint64_t kPumpUs = 1000;

void TakePendingEvents(WindowState& state) {
  FollowDriverPointer(state);
  if (state.window == nullptr) return;
  const std::uint64_t now_us = NowUs();
  if (now_us - state.last_pump_us >= kPumpUs) {
    SDL_PumpEvents();
    state.last_pump_us = now_us;
  }
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Take(state, event);
}

// The one-frame limit: a changed screen is shown when a frame has passed
// since the last present, so input after an idle spell shows at once.
void PresentIfDue(WindowState& state) {
  if (state.window == nullptr) return;
  const std::uint64_t now_us = NowUs();
  if (PresentDue(state.pacing, state.shown, now_us)) Present(state, now_us);
}

}  // namespace

// A windowed program on Windows has no console to tell its failures in.
WindowHost::WindowHost() : state_(std::make_unique<WindowState>()) { AlsoReportFailuresInMessageBoxes(); }

WindowHost::~WindowHost() { CloseScreen(); }

bool WindowHost::OpenScreen() {
  WindowState& state = *state_;
  if (state.window != nullptr) return true;
  if (!OpenWindow(state)) return false;
  state.pacing.unseen = {};
  state.pacing.quiet_polls = 0;
  state.has_focus = (SDL_GetWindowFlags(state.window) & SDL_WINDOW_INPUT_FOCUS) != 0;
  state.system_pointer.reset();
  state.drop_next_text = false;
  // Setting the mode shows a blank screen at once, before the first drawing.
  Present(state, NowUs());
  return true;
}

void WindowHost::CloseScreen() {
  if (state_->window != nullptr) CloseWindow(*state_);
}

void WindowHost::PollInput(InputDevice device) {
  WindowState& state = *state_;
  DeliverWaitingButtons(state.pacing);
  TakePendingEvents(state);
  PresentIfDue(state);
  const PollWait wait = DecidePollWait(state.pacing, state.shown, device, NowUs());
  if (state.window != nullptr && wait.waits) {
    SDL_Event event;
    const int got = wait.until_us ? SDL_WaitEventTimeout(&event, TimeoutMs(NowUs(), *wait.until_us))
                                  : SDL_WaitEvent(&event);
    state.last_pump_us = NowUs();
    if (got != 0) Take(state, event);
    TakePendingEvents(state);
    PresentIfDue(state);
  }
  NotePolled(state.pacing, state.shown, device);
}

void WindowHost::Delay(std::uint32_t delay_ms) {
  WindowState& state = *state_;
  const std::uint64_t end_us = NowUs() + delay_ms * 1000ull;
  for (;;) {
    TakePendingEvents(state);
    PresentIfDue(state);
    const std::uint64_t now_us = NowUs();
    if (now_us >= end_us) break;
    if (state.window == nullptr) {
      SDL_Delay(static_cast<Uint32>(TimeoutMs(now_us, end_us)));
      continue;
    }
    const std::uint64_t wake_us = std::min(end_us, HeldBackFrameUs(state.pacing, state.shown).value_or(end_us));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, TimeoutMs(now_us, wake_us)) != 0) Take(state, event);
    state.last_pump_us = NowUs();
  }
  state.pacing.last_delay_end_us = NowUs();
}

std::uint32_t WindowHost::TimeOfDayMs() { return ReadTimeOfDay(state_->pacing, NowUs()); }

std::uint64_t WindowHost::FramesPresented() const { return state_->frames_presented; }

}  // namespace platform
