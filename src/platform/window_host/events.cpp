// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window_host/events.h"

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/window_host/keys.h"
#include "platform/window_host/pointer.h"
#include "platform/window_host/screen.h"

namespace platform {
namespace {

// Held keys come again at the system's repeat rate, and are taken again as
// the BIOS took its repeats; only F11 toggles once per press.
std::optional<InputDevice> KeyWentDown(WindowState& state, const SDL_KeyboardEvent& key) {
  if (key.keysym.sym == SDLK_F11 && key.repeat == 0) ToggleFullScreen(state);
  const KeyDown down = TranslateKeyDown(key.keysym.sym, key.keysym.scancode, key.keysym.mod);
  // SDL sends a key's text as a separate event. Space, for one, is queued here as a control key,
  // and its text " " would queue it a second time if TextTyped did not drop it.
  state.drop_next_text = !down.types_text;
  if (down.press && PushKeyPress(*down.press)) return InputDevice::kKeyboard;
  return std::nullopt;
}

std::optional<InputDevice> TextTyped(WindowState& state, const char* text) {
  // The flag covers one text event only, so it is cleared as it is used.
  if (state.drop_next_text) {
    state.drop_next_text = false;
    return std::nullopt;
  }
  bool queued = false;
  // PushKeyPress stands before the || so that it runs for each press; the other way round, the
  // first success would keep the rest of the text from being queued.
  for (const KeyPress& press : TranslateText(text)) queued = PushKeyPress(press) || queued;
  return queued ? std::optional(InputDevice::kKeyboard) : std::nullopt;
}

std::optional<InputDevice> PointerMoved(WindowState& state, const SDL_MouseMotionEvent& motion) {
  if (SystemPointerMoved(state, motion.x, motion.y)) return InputDevice::kMouse;
  return std::nullopt;
}

std::optional<InputDevice> ButtonChanged(WindowState& state, const SDL_MouseButtonEvent& button) {
  // The driver knows two buttons: bit 0 left, bit 1 right.
  const int bit = button.button == SDL_BUTTON_LEFT ? 1 : button.button == SDL_BUTTON_RIGHT ? 2 : 0;
  // An event names one button, the driver wants the state of both. With left held (1), pressing
  // right gives 1 | 2 = 3, and releasing left then gives 3 & ~1 = 2. Other buttons have bit 0 and
  // change nothing.
  const int held = LatestButtons(state.pacing);
  const int buttons = button.state == SDL_PRESSED ? held | bit : held & ~bit;
  const bool moved = SystemPointerMoved(state, button.x, button.y);
  // Called before the test below, not inside it, so that a move never skips the button change.
  const bool changed = ChangeButtons(state.pacing, buttons);
  if (!moved && !changed) return std::nullopt;
  return InputDevice::kMouse;
}

// Ends the program through its quit handler, once: the handler's closing
// screen waits in Delay, which takes events, and so further closes, again.
void WindowClosed(WindowState& state) {
  // Without a handler the close is ignored and quitting stays false, so a later close can still
  // work. The flag must be set before the call, since the handler can come back here before it
  // returns.
  if (state.quitting || quit_handler == nullptr) return;
  state.quitting = true;
  quit_handler();
}

void WindowChanged(WindowState& state, const SDL_WindowEvent& window) {
  switch (window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      // The pointer's mapping and the drawing both use the measured size, so it is renewed before
      // the next present.
      MeasureWindow(state);
      state.shown.needs_whole = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      state.has_focus = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      state.has_focus = false;
      break;
    case SDL_WINDOWEVENT_LEAVE:
      SystemPointerLeft(state);
      break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      // Another display may refresh at another rate, and the frame time follows it.
      MeasureFrame(state);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      WindowClosed(state);
      break;
    default:
      break;
  }
}

}  // namespace

std::optional<InputDevice> TakeEvent(WindowState& state, const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      return KeyWentDown(state, event.key);
    case SDL_KEYUP:
      // A control key such as Up brings no text to use up the flag; left set, it would swallow
      // text that comes later without a key of its own.
      state.drop_next_text = false;
      return std::nullopt;
    case SDL_TEXTINPUT:
      return TextTyped(state, event.text.text);
    case SDL_MOUSEMOTION:
      return PointerMoved(state, event.motion);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return ButtonChanged(state, event.button);
    case SDL_WINDOWEVENT:
      WindowChanged(state, event.window);
      return std::nullopt;
    case SDL_QUIT:
      // Closing the last window can bring both SDL_WINDOWEVENT_CLOSE and SDL_QUIT; the quitting
      // flag makes them one.
      WindowClosed(state);
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace platform
