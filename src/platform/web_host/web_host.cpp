// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web_host/web_host.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "platform/keyboard.h"
#include "platform/mouse_driver.h"
#include "platform/palette.h"
#include "platform/web_host/web_keys.h"

// The page's side (page/alembo.js keeps the queue of events and wakes a
// wait when one comes).
EM_JS(void, alembo_open_canvas, (), { Module.alembo.open(); });
// slice copies the w * h * 4 bytes out of the heap, so what the page gets outlives Present's
// buffer, which is freed when Present returns.
EM_JS(void, alembo_put_pixels, (const std::uint8_t* rgba, int x, int y, int w, int h),
      { Module.alembo.put(HEAPU8.slice(rgba, rgba + w * h * 4), x, y, w, h); });
// Fills the event record: kind (0 none, 1 key, 2 mouse, 3 screen lost),
// then for a key its modifiers and the code and key texts, for the mouse
// its screen position and buttons.
EM_JS(int, alembo_next_event, (int* numbers, char* code, char* key, int text_size), {
  const e = Module.alembo.next();
  if (!e) return 0;
  if (e.kind === 1) {
    // The pointer is a byte address while HEAP32 counts in 4-byte ints, so >> 2 turns one into the
    // other.
    HEAP32[numbers >> 2] = e.mods;
    // text_size includes the closing zero: a longer text is cut to fit, and the C++ side can read
    // the buffer as a C string either way.
    stringToUTF8(e.code, code, text_size);
    stringToUTF8(e.key, key, text_size);
  } else if (e.kind === 2) {
    HEAP32[numbers >> 2] = e.x;
    HEAP32[(numbers >> 2) + 1] = e.y;
    HEAP32[(numbers >> 2) + 2] = e.buttons;
  }
  return e.kind;
});
EM_ASYNC_JS(void, alembo_wait, (double timeout_ms), { await Module.alembo.wait(timeout_ms); });

namespace platform {
namespace {

constexpr int kWidth = bgi::kScreenWidth;
constexpr int kTextSize = 32;

std::uint64_t NowUs() { return static_cast<std::uint64_t>(emscripten_get_now() * 1000.0); }

// A moment already past gives 0, where the unsigned difference would wrap to a huge wait. With now
// 5000 and until 21000 the result is 16.0 ms.
double TimeoutMs(std::uint64_t now_us, std::uint64_t until_us) {
  return until_us > now_us ? static_cast<double>(until_us - now_us) / 1000.0 : 0.0;
}

}  // namespace

bool WebHost::OpenScreen() {
  if (!open_) alembo_open_canvas();
  open_ = true;
  // Opening again redraws everything, and at once: Present is called directly, past the pacing
  // that PresentIfDue keeps.
  shown_.needs_whole = true;
  Present(NowUs());
  return true;
}

// From here on PresentIfDue shows nothing, though PollInput and Delay still take events and wait.
void WebHost::CloseScreen() { open_ = false; }

void WebHost::TakePendingEvents() {
  std::array<int, 4> numbers{};
  std::array<char, kTextSize> code{};
  std::array<char, kTextSize> key{};
  for (;;) {
    const int kind = alembo_next_event(numbers.data(), code.data(), key.data(), kTextSize);
    if (kind == 0) return;
    if (kind == 1) {
      // The bits fill WebModifiers in its field order, shift, ctrl, alt, alt_graph: 5 is shift
      // with alt.
      const WebModifiers modifiers{(numbers[0] & 1) != 0, (numbers[0] & 2) != 0, (numbers[0] & 4) != 0,
                                   (numbers[0] & 8) != 0};
      if (const auto press = TranslateWebKey(code.data(), key.data(), modifiers)) {
        PushKeyPress(*press);
        NoteChanged(pacing_, InputDevice::kKeyboard);
      }
    } else if (kind == 2) {
      MoveHostPointer(numbers[0], numbers[1]);
      ChangeButtons(pacing_, numbers[2]);
      NoteChanged(pacing_, InputDevice::kMouse);
    } else if (kind == 3) {
      shown_.needs_whole = true;
    }
  }
}

void WebHost::Present(std::uint64_t now_us) {
  const bool whole = NeedsWholeScreen(shown_);
  const std::optional<ScreenRect> changed = TakeScreenToShow(shown_, whole);
  // Noted even when nothing changed, so this look at the screen counts as the last present too.
  pacing_.last_present_us = now_us;
  if (!changed) return;
  const std::array<Rgb, 16> palette = ShownPalette(bgi::graphics.background);
  // Both corners belong to the rectangle: x1 = 10 and x2 = 19 make w = 10.
  const int w = changed->x2 - changed->x1 + 1, h = changed->y2 - changed->y1 + 1;
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
  std::uint8_t* out = rgba.data();
  for (int y = changed->y1; y <= changed->y2; ++y)
    for (int x = changed->x1; x <= changed->x2; ++x) {
      const Rgb& c = palette[shown_.page.pixels[static_cast<std::size_t>(y * kWidth + x)] & 15];
      *out++ = c.red;
      *out++ = c.green;
      *out++ = c.blue;
      *out++ = 255;
    }
  alembo_put_pixels(rgba.data(), changed->x1, changed->y1, w, h);
}

void WebHost::PresentIfDue() {
  const std::uint64_t now_us = NowUs();
  if (open_ && PresentDue(pacing_, shown_, now_us)) Present(now_us);
}

void WebHost::PollInput(InputDevice device) {
  DeliverWaitingButtons(pacing_);
  TakePendingEvents();
  PresentIfDue();
  const PollWait wait = DecidePollWait(pacing_, shown_, device, NowUs());
  // After a wait the events are taken once more before returning, so that the caller finds in this
  // same poll what woke it.
  if (wait.waits) {
    // -1 stands for a wait without a deadline.
    alembo_wait(wait.until_us ? TimeoutMs(NowUs(), *wait.until_us) : -1.0);
    TakePendingEvents();
    PresentIfDue();
  }
  NotePolled(pacing_, shown_, device);
}

void WebHost::Delay(std::uint32_t delay_ms) {
  // The ull makes the product 64-bit: in 32 bits a delay above 4294967 ms would wrap.
  const std::uint64_t end_us = NowUs() + delay_ms * 1000ull;
  for (;;) {
    TakePendingEvents();
    PresentIfDue();
    const std::uint64_t now_us = NowUs();
    // Tested only after events and frame, so even a delay of 0 takes both once.
    if (now_us >= end_us) break;
    // A frame held back by the pacing may fall due before the delay ends. Waking for it, or for an
    // event, only starts another round, which waits out the rest.
    const std::uint64_t wake_us = std::min(end_us, HeldBackFrameUs(pacing_, shown_).value_or(end_us));
    alembo_wait(TimeoutMs(now_us, wake_us));
  }
  pacing_.last_delay_end_us = NowUs();
}

std::uint32_t WebHost::TimeOfDayMs() { return ReadTimeOfDay(pacing_, NowUs()); }

}  // namespace platform
