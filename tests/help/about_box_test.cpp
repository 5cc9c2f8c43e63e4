// SPDX-License-Identifier: GPL-3.0-or-later
// The about box's ring: the orbit turns inside it and is erased in light
// grey, and the black ring must stay whole at every step, as each poll of
// the mouse sees the screen.
#include <gtest/gtest.h>

#include <set>

#include "help/information.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"

namespace {

constexpr int kX = 165, kY = 121;
constexpr int kCentreX = kX + 39, kCentreY = kY + 99;

int BlackAroundTheCentre() {
  int black = 0;
  for (int y = kCentreY - 17; y <= kCentreY + 17; ++y)
    for (int x = kCentreX - 17; x <= kCentreX + 17; ++x) black += bgi::getpixel(x, y) == 0;
  return black;
}

// Counts the black pixels of the ring's square at every mouse poll, the
// orbit's steps between them, and ends the box after two turns.
class RingCountingHost final : public platform::Host {
 public:
  bool OpenScreen() override { return inner_.OpenScreen(); }
  void CloseScreen() override { inner_.CloseScreen(); }
  void PollInput(platform::InputDevice device) override {
    inner_.PollInput(device);
    if (device != platform::InputDevice::kMouse) return;
    counts.insert(BlackAroundTheCentre());
    if (++polls == 32) platform::PushKeyPress({27, 1});
  }
  void Delay(std::uint32_t delay_ms) override { inner_.Delay(delay_ms); }
  std::uint32_t TimeOfDayMs() override { return inner_.TimeOfDayMs(); }

  std::set<int> counts;
  int polls = 0;

 private:
  platform::HeadlessHost inner_;
};

TEST(AboutBox, TheRingStaysWholeWhileTheOrbitTurns) {
  RingCountingHost host;
  ASSERT_TRUE(test_support::OpenHeadlessScreen(host));
  ASSERT_TRUE(test_support::RegisterFonts(1));
  test_support::StartMouse();
  ASSERT_TRUE(test_support::Returns([] { ShowAbout(kX, kY); }));
  ASSERT_EQ(host.polls, 32);
  bgi::setcolor(0);
  bgi::setfillstyle(bgi::kSolidFill, 7);
  bgi::bar(kCentreX - 17, kCentreY - 17, kCentreX + 17, kCentreY + 17);
  bgi::circle(kCentreX, kCentreY, 16);
  EXPECT_EQ(host.counts, std::set<int>{BlackAroundTheCentre()});  // the ring alone, every time
  test_support::CloseHeadlessScreen();
}

}  // namespace
