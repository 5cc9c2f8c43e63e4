// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit tests' screen: the headless host's virtual clock and a
// 640 x 480 screen painted in a colour the toolkit never uses, with the
// fonts registered, every outtextxy logged and, on request, the screen kept
// at every pause and a key pushed at a chosen time.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/graphics/graphics.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/text_calls.h"
#include "ui/canvas.h"

namespace ui_test {

// Cyan: the toolkit draws in 0, 1, 2, 4, 7, 8, 9, 10, 12, 14 and 15 only.
inline constexpr int kPaper = 3;

using test_support::Paint;
using test_support::Pause;
using test_support::PixelAt;
using test_support::TextCall;

class UiScreen : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh host (and keyboard) whose clock starts at the time of day; it
  // keeps no pauses until a test sets keep_pauses.
  void StartClockAt(std::uint32_t time_of_day_ms);

  std::uint64_t ElapsedMs() const { return host_->ElapsedMs(); }

  std::unique_ptr<test_support::RecordingHost> host_;
  std::vector<TextCall> texts_;  // every outtextxy since SetUp
  std::vector<std::uint32_t> text_times_;  // the time of day of each
};

template <typename Param>
class UiScreenWith : public UiScreen, public ::testing::WithParamInterface<Param> {};

// The colour of a pixel of the screen.
inline int At(int x, int y) { return PixelAt(bgi::graphics.pages[0], x, y); }

// A canvas whose panel is the rectangle, framed in the colour.
Canvas PanelAt(int x, int y, int w, int h, int frame);

// The pixels of the rectangle (x, y)-(x + w - 1, y + h - 1) as rows of
// characters: a hex digit per colour, "." for kPaper.
std::string ArtAt(int x, int y, int w, int h, const bgi::Page* page = nullptr);
// Compares the screen with rows of such characters placed at (x, y), and
// checks that the one-pixel ring round them is still paper.
::testing::AssertionResult ScreenShows(int x, int y, const std::vector<std::string>& rows,
                                       const bgi::Page* page = nullptr);
// A bead drawn straight with the graphics component, for comparison: a
// dark disc of radius 4, its upper half light, a white dot 3 pixels up.
void ReferenceBead(int cx, int cy, int dark, int light);
// Whether two rectangles of the screen hold the same colours.
::testing::AssertionResult SameRegion(int ax, int ay, int bx, int by, int w, int h);
// The pixels the 8 x 8 glyphs of text cover when drawn at (x, y).
std::set<std::pair<int, int>> GlyphInk(int x, int y, std::string_view text);
// Whether every set pixel of the 8 x 8 glyphs of text, drawn at (x, y),
// has the colour.
::testing::AssertionResult GlyphsShow(int x, int y, std::string_view text, int colour);

}  // namespace ui_test
