#include "platform/window_host/window_host.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/window_host/bios_clock.h"
#include "platform/window_host/events.h"
#include "platform/window_host/screen.h"
#include "platform/window_host/window_state.h"

namespace platform {
namespace {

// How many polls a change may keep from waiting before the program looks at
// it. A loop that polls both devices and reads the clock gets to each within
// a pass, even with a device polled twice; a loop that ignores one (ReadKey
// waiting for a key while the pointer moves, or a clock read once) then
// waits all the same.
constexpr int kPollsUntilIgnored = 8;

std::uint64_t NowUs() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

// A wait until wake_us, in whole milliseconds rounded up: never too short.
int TimeoutMs(std::uint64_t now_us, std::uint64_t wake_us) {
  if (wake_us <= now_us) return 0;
  return static_cast<int>((wake_us - now_us + 999) / 1000);
}

Source SourceOf(InputDevice device) {
  return device == InputDevice::kKeyboard ? Source::kKeyboard : Source::kMouse;
}

UnseenChange& Unseen(WindowState& state, Source source) {
  return state.unseen[static_cast<std::size_t>(source)];
}

void Changed(WindowState& state, Source source) { Unseen(state, source) = {true, 0}; }

void Take(WindowState& state, const SDL_Event& event) {
  if (const auto device = TakeEvent(state, event)) Changed(state, SourceOf(*device));
}

void TakePendingEvents(WindowState& state) {
  SDL_Event event;
  while (state.window != nullptr && SDL_PollEvent(&event) != 0) Take(state, event);
}

// The time of day the program read has moved on.
void NoteClock(WindowState& state) {
  if (state.clock_change_us != 0 && NowUs() >= state.clock_change_us) {
    state.clock_change_us = 0;
    Changed(state, Source::kClock);
  }
}

// The one-frame limit: a changed screen is shown when a frame has passed
// since the last present, so input after an idle spell shows at once.
void PresentIfDue(WindowState& state) {
  if (state.window == nullptr || !ScreenChanged(state)) return;
  const std::uint64_t now_us = NowUs();
  if (now_us - state.last_present_us >= state.frame_us) Present(state, now_us);
}

// When the changed screen may next be shown.
std::optional<std::uint64_t> HeldBackFrameUs(const WindowState& state) {
  if (!ScreenChanged(state)) return std::nullopt;
  return state.last_present_us + state.frame_us;
}

// Between two polls that found nothing, the program can only come to show
// something else by looking at a change: so a poll may wait when the
// program has looked at every change, or evidently ignores it.
bool MayWait(WindowState& state, InputDevice device) {
  if (Unseen(state, SourceOf(device)).pending) return false;
  return std::all_of(state.unseen.begin(), state.unseen.end(), [](const UnseenChange& change) {
    return !change.pending || change.polls >= kPollsUntilIgnored;
  });
}

void Polled(WindowState& state, InputDevice device) {
  Unseen(state, SourceOf(device)) = {};
  for (UnseenChange& change : state.unseen)
    if (change.pending) ++change.polls;
}

// Waits for the next event, or until the next thing due: the frame held
// back, the change of the time of day the program read.
void WaitForNextDue(WindowState& state) {
  std::optional<std::uint64_t> wake_us = HeldBackFrameUs(state);
  if (state.clock_change_us != 0) wake_us = std::min(wake_us.value_or(state.clock_change_us), state.clock_change_us);
  SDL_Event event;
  const int got =
      wake_us ? SDL_WaitEventTimeout(&event, TimeoutMs(NowUs(), *wake_us)) : SDL_WaitEvent(&event);
  if (got != 0) Take(state, event);
  TakePendingEvents(state);
  PresentIfDue(state);
  NoteClock(state);
}

}  // namespace

WindowHost::WindowHost() : state_(std::make_unique<WindowState>()) {}

WindowHost::~WindowHost() { CloseScreen(); }

bool WindowHost::OpenScreen() {
  WindowState& state = *state_;
  if (state.window != nullptr) return true;
  if (!OpenWindow(state)) return false;
  state.unseen = {};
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
  TakePendingEvents(state);
  PresentIfDue(state);
  NoteClock(state);
  if (state.window != nullptr && MayWait(state, device)) WaitForNextDue(state);
  Polled(state, device);
}

void WindowHost::Delay(std::uint32_t delay_ms) {
  WindowState& state = *state_;
  const std::uint64_t end_us = NowUs() + delay_ms * 1000ull;
  for (;;) {
    TakePendingEvents(state);
    PresentIfDue(state);
    const std::uint64_t now_us = NowUs();
    if (now_us >= end_us) return;
    if (state.window == nullptr) {
      SDL_Delay(static_cast<Uint32>(TimeoutMs(now_us, end_us)));
      continue;
    }
    const std::uint64_t wake_us = std::min(end_us, HeldBackFrameUs(state).value_or(end_us));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, TimeoutMs(now_us, wake_us)) != 0) Take(state, event);
  }
}

std::uint32_t WindowHost::TimeOfDayMs() {
  WindowState& state = *state_;
  const std::uint32_t local_ms = LocalMsSinceMidnight();
  Unseen(state, Source::kClock) = {};
  state.clock_change_us = NowUs() + MsToNextBiosTick(local_ms) * 1000ull;
  return BiosTimeOfDayMs(local_ms);
}

std::uint64_t WindowHost::FramesPresented() const { return state_->frames_presented; }

}  // namespace platform
