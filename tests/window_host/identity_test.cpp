// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop knows the window by: its class, its icon and its
// smallest size, on SDL's offscreen video driver.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/window_host/screen.h"
#include "platform/window_host/window_icon.h"

namespace {

class WindowIdentity : public ::testing::Test {
 protected:
  void SetUp() override { ::setenv("SDL_VIDEODRIVER", "offscreen", 1); }
  void TearDown() override { platform::CloseWindow(*state_); }
  std::unique_ptr<platform::WindowState> state_ = std::make_unique<platform::WindowState>();
};

std::string DesktopEntryValue(const std::string& key) {
  std::ifstream entry(ALEMBO_DESKTOP_ENTRY);
  for (std::string line; std::getline(entry, line);)
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  return {};
}

// SDL takes the class from its environment when it makes the window, so it
// must be there by then.
TEST_F(WindowIdentity, TheWindowsClassIsTheOneItsDesktopEntryNames) {
  ::unsetenv("SDL_VIDEO_X11_WMCLASS");
  ::unsetenv("SDL_VIDEO_WAYLAND_WMCLASS");
  ASSERT_TRUE(platform::OpenWindow(*state_));
  const std::string wm_class = DesktopEntryValue("StartupWMClass");
  ASSERT_FALSE(wm_class.empty());
  ASSERT_NE(std::getenv("SDL_VIDEO_X11_WMCLASS"), nullptr);
  EXPECT_EQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), wm_class);
  ASSERT_NE(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), nullptr);
  EXPECT_EQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), wm_class);
  EXPECT_EQ(DesktopEntryValue("Icon"), wm_class);
}

TEST_F(WindowIdentity, AClassTheUserSetIsKept) {
  ::setenv("SDL_VIDEO_X11_WMCLASS", "classroom", 1);
  ASSERT_TRUE(platform::OpenWindow(*state_));
  EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), "classroom");
  ::unsetenv("SDL_VIDEO_X11_WMCLASS");
}

TEST_F(WindowIdentity, TheWindowIsNeverSmallerThanTheScreen) {
  ASSERT_TRUE(platform::OpenWindow(*state_));
  int width = 0, height = 0;
  SDL_GetWindowMinimumSize(state_->window, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  SDL_SetWindowSize(state_->window, 320, 200);
  SDL_GetWindowSize(state_->window, &width, &height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
}

// The icon's rows from the top: the oxygen's red in the middle, the
// hydrogens' blue either side, and nothing in the corners.
TEST(WindowIcon, IsTheMoleculeOnATransparentGround) {
  constexpr int side = platform::kWindowIconSide;
  const auto pixel = [](int x, int y) { return &platform::kWindowIconRgba[static_cast<std::size_t>((y * side + x) * 4)]; };
  for (const auto& [x, y] : {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}})
    EXPECT_EQ(pixel(x, y)[3], 0) << x << ", " << y;
  const std::uint8_t* oxygen = pixel(side / 2, side / 2 + 2);
  EXPECT_EQ(oxygen[3], 255);
  EXPECT_GT(oxygen[0], 2 * oxygen[2]);
  for (const int x : {side / 2 - 18, side / 2 + 18}) {
    const std::uint8_t* hydrogen = pixel(x, side / 2 + 2);
    EXPECT_EQ(hydrogen[3], 255) << x;
    EXPECT_GT(hydrogen[2], 2 * hydrogen[0]) << x;
  }
}

}  // namespace
