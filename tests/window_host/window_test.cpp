// The window host in a real window, on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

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

class OffscreenPointer : public OffscreenWindow {
 protected:
  void SetUp() override {
    OffscreenWindow::SetUp();
    ASSERT_TRUE(platform::OpenWindow(*state_));
  }
  void TearDown() override { platform::CloseWindow(*state_); }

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
  static void CallDriver(std::uint16_t function, int cx = 0, int dx = 0) {
    platform::MouseRegisters r;
    r.ax = function;
    r.cx = static_cast<std::uint16_t>(cx);
    r.dx = static_cast<std::uint16_t>(dx);
    platform::CallMouseDriver(r);
  }
  // Where SDL has the system pointer, as a screen pixel.
  ScreenPoint SystemPointer() {
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    return platform::AreaToScreen(x, y, platform::ScreenInWindow(*state_));
  }

  std::unique_ptr<platform::WindowState> state_ = std::make_unique<platform::WindowState>();
};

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
