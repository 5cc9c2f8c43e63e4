// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/keyboard.h"
#include "platform/mouse_driver.h"

namespace {

using platform::KeyPress;

// Tests the keyboard, mouse, clock and random services on a headless host whose time is virtual.
// The services reach the host through the global platform::host, so SetUp points it at this
// fixture's host and empties the keyboard before each test. Mouse ranges live in the driver, not
// in the fixture, which is why the mouse tests reset it themselves with function 0.
class InputServices : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::host = &host_;
    platform::ResetKeyboard();
  }
  platform::HeadlessHost host_;
};

TEST_F(InputServices, ExtendedKeysGiveZeroThenScanCode) {
  // An ordinary key gives its character alone and its scan code 30 is not seen. A zero character
  // takes two reads, 0 and then 59.
  ASSERT_TRUE(platform::PushKeyPress({'a', 30}));
  ASSERT_TRUE(platform::PushKeyPress({0, 59}));  // F1
  std::vector<int> bytes;
  while (platform::KeyPressed()) bytes.push_back(platform::ReadKey());
  EXPECT_EQ(bytes, (std::vector<int>{'a', 0, 59}));
}

TEST_F(InputServices, TypeAheadHoldsFifteenPresses) {
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(platform::PushKeyPress({'x', 0}));
  EXPECT_FALSE(platform::PushKeyPress({'y', 0}));
}

TEST_F(InputServices, KeyPressedPollsTheHostOnlyWhenNothingWaits) {
  const auto before = host_.ElapsedMs();
  EXPECT_FALSE(platform::KeyPressed());
  // An empty queue costs one virtual millisecond per poll, so the clock reveals whether the host
  // was asked.
  EXPECT_EQ(host_.ElapsedMs(), before + 1);
  platform::PushKeyPress({'x', 0});
  EXPECT_TRUE(platform::KeyPressed());
  EXPECT_EQ(host_.ElapsedMs(), before + 1);
}

// As in the DOS mouse interface, ax picks the function: 0 resets, 3 reads the buttons and
// position, 7 and 8 set the horizontal and vertical range from cx and dx.
platform::MouseRegisters Call(std::uint16_t ax, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  platform::MouseRegisters r;
  r.ax = ax;
  r.cx = cx;
  r.dx = dx;
  platform::CallMouseDriver(r);
  return r;
}

TEST_F(InputServices, ResetCentresThePointerAndOpensTheWholeScreen) {
  Call(7, 100, 200);
  platform::MoveHostPointer(150, 150);
  const auto reset = Call(0);
  EXPECT_EQ(reset.ax, 0xFFFF);
  const auto read = Call(3);
  EXPECT_EQ(read.cx, 320);
  EXPECT_EQ(read.dx, 240);
  // Under the earlier range of 100 to 200 this would read as 200, so 639 shows that the reset
  // lifted it.
  platform::MoveHostPointer(639, 479);
  EXPECT_EQ(Call(3).cx, 639);
}

TEST_F(InputServices, RangesClampTheReportedPosition) {
  Call(0);
  platform::MoveHostPointer(10, 470);
  Call(7, 109, 354);  // set in either order
  Call(8, 354, 109);
  auto r = Call(3);
  EXPECT_EQ(r.cx, 109);
  EXPECT_EQ(r.dx, 354);
  platform::MoveHostPointer(200, 200);
  r = Call(3);
  EXPECT_EQ(r.cx, 200);
  EXPECT_EQ(r.dx, 200);
  platform::SetHostButtons(3);
  EXPECT_EQ(Call(3).bx, 3);
}

TEST_F(InputServices, WithoutADriverTheResetReadsZero) {
  platform::HeadlessHost no_mouse({.mouse_present = false});
  platform::host = &no_mouse;
  EXPECT_EQ(Call(0).ax, 0);
  // The driver's state outlives this test, so its flag is put back for those that follow.
  platform::mouse_driver.installed = true;
}

TEST_F(InputServices, TimeOfDayStartsAtNineAndFollowsTheVirtualClock) {
  platform::Delay(3'723'070);  // 1 h 2 min 3.07 s
  const platform::TimeOfDay t = platform::GetTime();
  EXPECT_EQ(t.hour, 10);
  EXPECT_EQ(t.minute, 2);
  EXPECT_EQ(t.second, 3);
  EXPECT_EQ(t.hundredths, 7);
}

TEST_F(InputServices, RandomStaysInRangeAndRepeatsForOneSeed) {
  platform::Randomize();
  std::vector<std::uint32_t> first;
  for (int i = 0; i < 1000; ++i) first.push_back(platform::Random(7));
  for (std::uint32_t n : first) EXPECT_LT(n, 7u);
  EXPECT_NE(std::count(first.begin(), first.end(), first[0]), 1000);
  // The virtual clock has not moved since the first call, so the seed is the same and the draws
  // repeat.
  platform::Randomize();
  for (std::uint32_t n : first) EXPECT_EQ(platform::Random(7), n);
}

}  // namespace
