// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "app/shutdown.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/program_exit.h"
#include "tests/support/headless_screen.h"

namespace {

// Runs ShutDown alone on a headless screen and catches the ProgramExit it ends with, so that the
// clock, the page and the graphics state can be checked afterwards.
TEST(ShutDown, WipesTheScreenToBlackIn240StepsOfTwoMilliseconds) {
  platform::HeadlessHost host;
  ASSERT_TRUE(test_support::OpenHeadlessScreen(host));
  auto& pixels = bgi::graphics.pages[0].pixels;
  // Starts with no black pixel, so that one missed by the wipe would fail the check for zero
  // below.
  std::fill(pixels.begin(), pixels.end(), std::uint8_t{15});
  const auto before = host.ElapsedMs();
  try {
    ShutDown();
  } catch (const platform::ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
  }
  EXPECT_EQ(host.ElapsedMs() - before, 240u * 2u);
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; }));
  EXPECT_FALSE(bgi::graphics.open);
}

}  // namespace
