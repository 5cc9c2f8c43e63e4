// SPDX-License-Identifier: GPL-3.0-or-later
// The window host in a real window, on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/palette.h"

#include "platform/graphics/graphics.h"
#include "platform/mouse_driver.h"
#include "platform/window_host/events.h"
#include "platform/window_host/pointer.h"
#include "platform/window_host/screen.h"
#include "platform/window_host/window_host.h"

namespace {

using platform::InputDevice;
using platform::ScreenPoint;

class OffscreenWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bgi::graphics = bgi::GraphicsState{};
    platform::mouse_driver = platform::MouseDriver{};
  }
  // A mouse driver function, as the program calls it; its registers after.
  static platform::MouseRegisters CallDriver(std::uint16_t function, int cx = 0, int dx = 0) {
    platform::MouseRegisters r;
    r.ax = function;
    r.cx = static_cast<std::uint16_t>(cx);
    r.dx = static_cast<std::uint16_t>(dx);
    platform::CallMouseDriver(r);
    return r;
  }
};

// A window of the host's own, opened for the test and closed after it.
class OpenedWindow : public OffscreenWindow {
 protected:
  void SetUp() override {
    OffscreenWindow::SetUp();
    ASSERT_TRUE(platform::OpenWindow(*state_));
  }
  void TearDown() override { platform::CloseWindow(*state_); }
  std::unique_ptr<platform::WindowState> state_ = std::make_unique<platform::WindowState>();
};

// A frame drawn right after a delay, then only idle polls: the frame is
// shown without any further event. (Were it held back until the next event,
// this test would wait for ever, and the test run's time limit would fail it.)
TEST_F(OffscreenWindow, AFrameDrawnAfterADelayIsShownWhenTheProgramGoesIdle) {
  platform::WindowHost host;
  platform::host = &host;
  ASSERT_TRUE(host.OpenScreen());
  bgi::putpixel(10, 10, 14);
  host.Delay(44);
  bgi::putpixel(11, 10, 14);
  host.PollInput(InputDevice::kMouse);  // shows that pixel, if a frame has passed
  bgi::putpixel(12, 10, 14);            // so this one is held back
  const std::uint64_t shown = host.FramesPresented();
  int polls = 0;
  while (host.FramesPresented() == shown) {
    host.PollInput(InputDevice::kMouse);
    ++polls;
  }
  EXPECT_GT(polls, 0);
  host.CloseScreen();
}

// A touchpad's tap gives the press and the release in one batch of events:
// the program sees the press at one poll of the mouse and the release at
// the next, and the keys behind them are not held up.
TEST_F(OffscreenWindow, AClickInOneBatchOfEventsIsSeenPressedThenReleased) {
  platform::WindowHost host;
  platform::host = &host;
  ASSERT_TRUE(host.OpenScreen());
  CallDriver(0);
  for (const bool down : {true, false}) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&event);
  }
  const auto buttons = [] { return CallDriver(3).bx; };
  // Events of the window's opening may come first, a poll each.
  int polls = 1;
  while (buttons() != 1 && polls < 10) ++polls;
  EXPECT_LT(polls, 10) << "the press was never seen";
  EXPECT_EQ(buttons(), 0) << "the release, at the next poll";
  host.CloseScreen();
}

class OffscreenPointer : public OpenedWindow {
 protected:

  void Focus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    platform::TakeEvent(*state_, event);
  }
  // The system pointer moves onto screen pixel (x, y); then the events that
  // moving it brings are taken, as the host takes them.
  void MoveTo(int x, int y) {
    const ScreenPoint at = platform::ScreenToArea({x, y}, platform::ScreenInWindow(*state_));
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = at.x;
    event.motion.y = at.y;
    platform::TakeEvent(*state_, event);
    TakePending();
  }
  void TakePending() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) platform::TakeEvent(*state_, event);
  }
  // Where SDL has the system pointer, as a screen pixel.
  ScreenPoint SystemPointer() {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return platform::AreaToScreen(x, y, platform::ScreenInWindow(*state_));
  }

};

// The window's pixels as presented, compared with the page they show: the
// screen scaled into its place, black around it. Returns the first pixel
// that differs, if any.
std::optional<ScreenPoint> FirstWrongPixel(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr || surface->format->BytesPerPixel != 4) return ScreenPoint{-1, -1};
  const platform::PixelRect fit = platform::FitScreen(surface->w, surface->h);
  const auto palette = platform::ShownPalette(bgi::graphics.background);
  const bgi::Page& page = bgi::graphics.pages[static_cast<std::size_t>(bgi::graphics.visual_page)];
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                             y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      std::uint32_t expected = SDL_MapRGB(surface->format, 0, 0, 0);
      if (x >= fit.x && x < fit.x + fit.width && y >= fit.y && y < fit.y + fit.height) {
        const ScreenPoint at = platform::AreaToScreen(x, y, fit);
        const platform::Rgb rgb = palette[page.pixels[static_cast<std::size_t>(at.y * bgi::kScreenWidth + at.x)]];
        expected = SDL_MapRGB(surface->format, rgb.red, rgb.green, rgb.blue);
      }
      if (row[x] != expected) return ScreenPoint{x, y};
    }
  }
  return std::nullopt;
}

class OffscreenPresents : public OpenedWindow {
 protected:
  void PresentAndCompare(const char* after) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) platform::TakeEvent(*state_, event);
    platform::Present(*state_, 0);
    const auto wrong = FirstWrongPixel(state_->window);
    EXPECT_FALSE(wrong.has_value()) << after << ": window pixel " << wrong->x << "," << wrong->y;
  }
};

TEST_F(OffscreenPresents, TheWindowShowsThePageAfterEveryKindOfChange) {
  bgi::setfillstyle(bgi::kSolidFill, 1);
  bgi::bar(0, 0, 639, 479);
  PresentAndCompare("the first frame");
  bgi::putpixel(319, 239, 14);
  PresentAndCompare("one pixel");
  bgi::setfillstyle(bgi::kInterleaveFill, 12);
  bgi::bar(100, 50, 540, 400);
  PresentAndCompare("a large bar");
  bgi::putpixel(0, 0, 15);
  bgi::putpixel(639, 479, 15);
  PresentAndCompare("two far corners");
  SDL_SetWindowSize(state_->window, 1000, 700);
  bgi::putpixel(5, 5, 10);
  PresentAndCompare("a resize");
  platform::ToggleFullScreen(*state_);
  PresentAndCompare("full screen");
  bgi::setbkcolor(3);
  PresentAndCompare("a new background colour");
  bgi::setvisualpage(1);
  PresentAndCompare("a page flip");
}

struct PastTheRangeCase {
  const char* name;
  bool focused;
  int back_at_x;  // the driver's x after 300, 409, 600, 500
};

const PastTheRangeCase kPastTheRangeCases[] = {
    // On a PC, motion is relative to the clamped position: back 100 is 100.
    {"focused: motion goes on from the edge", true, 309},
    // Without the focus the user's pointer is never moved: it is absolute.
    {"not focused: the pointer stands where it is", false, 409},
};

TEST_F(OffscreenPointer, MovingPastTheRangeAndBackLosesNoMotion) {
  for (const PastTheRangeCase& c : kPastTheRangeCases) {
    SCOPED_TRACE(c.name);
    platform::mouse_driver = platform::MouseDriver{};
    state_->system_pointer.reset();
    Focus(c.focused);
    MoveTo(300, 200);
    CallDriver(7, 163, 409);  // the exit question's range
    MoveTo(409, 200);
    EXPECT_EQ(platform::mouse_driver.x, 409);
    MoveTo(600, 200);
    EXPECT_EQ(platform::mouse_driver.x, 409);
    MoveTo(500, 200);
    EXPECT_EQ(platform::mouse_driver.x, c.back_at_x);
    if (c.focused) {
      EXPECT_EQ(SystemPointer().x, 309) << "the system pointer is put under the drawn one";
      MoveTo(310, 201);
      EXPECT_EQ(platform::mouse_driver.x, 310);
      EXPECT_EQ(platform::mouse_driver.y, 201);
    }
    CallDriver(7, 0, 639);
  }
}

TEST_F(OffscreenPointer, AResetPutsTheSystemPointerAtTheCentre) {
  Focus(true);
  MoveTo(100, 50);
  ASSERT_EQ(platform::mouse_driver.x, 100);
  CallDriver(0);
  platform::FollowDriverPointer(*state_);
  TakePending();
  EXPECT_EQ(SystemPointer().x, 320);
  EXPECT_EQ(SystemPointer().y, 240);
  MoveTo(330, 250);
  EXPECT_EQ(platform::mouse_driver.x, 330);
  EXPECT_EQ(platform::mouse_driver.y, 250);
}

TEST_F(OffscreenPointer, ANewRangePullsTheSystemPointerIn) {
  Focus(true);
  MoveTo(600, 400);
  CallDriver(7, 163, 409);
  CallDriver(8, 174, 255);
  platform::FollowDriverPointer(*state_);
  TakePending();
  EXPECT_EQ(SystemPointer().x, 409);
  EXPECT_EQ(SystemPointer().y, 255);
}

}  // namespace
