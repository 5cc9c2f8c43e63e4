// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll bar: rails, trough, arrows and thumb.
#include <gtest/gtest.h>

#include "tests/ui/ui_screen.h"
#include "ui/scroll_bar.h"

namespace ui_test {
namespace {

// A bar at (300, 100), 100 long: the thumb runs from t = 0 to 46.
constexpr int kX = 300, kY = 100, kLength = 100;

class ScrollBars : public UiScreen {
 protected:
  void SetUp() override {
    UiScreen::SetUp();
    SetScrollBar(bar_, kX, kY, kLength);
  }
  ScrollBar bar_;
};

// Colours down a column of the buttons' faces, right of the triangles.
std::vector<int> FaceColumn(int from, int to) {
  std::vector<int> colours;
  for (int y = from; y <= to; ++y) colours.push_back(At(kX + 16, y));
  return colours;
}

TEST_F(ScrollBars, SetScrollBarStoresPlaceAndLength) {
  EXPECT_EQ(bar_.BarX, kX);
  EXPECT_EQ(bar_.BarY, kY);
  EXPECT_EQ(bar_.Length, kLength);
}

TEST_F(ScrollBars, WithoutThumbTheTroughIsEmptyBetweenTheArrows) {
  DrawScrollBar(bar_, 20, 1, 0, 0, 0);
  DrawScrollBar(bar_, 20, 0, 0, 0, 0);
  for (int y = kY + 19; y <= kY + kLength - 19; ++y)
    for (int x = kX + 1; x <= kX + 20; ++x) ASSERT_EQ(At(x, y), 7) << x << "," << y;
  // The rails run the whole length; the arrows' edges close the trough.
  for (int y = kY; y <= kY + kLength; ++y) {
    ASSERT_EQ(At(kX, y), 0) << y;
    ASSERT_EQ(At(kX + 21, y), 0) << y;
  }
  EXPECT_EQ(At(kX + 16, kY + 18), 0);
  EXPECT_EQ(At(kX + 16, kY + kLength - 18), 0);
  EXPECT_EQ(At(kX - 1, kY + 50), kPaper);
  EXPECT_EQ(At(kX + 22, kY + 50), kPaper);
  EXPECT_EQ(At(kX + 16, kY - 1), kPaper);
  EXPECT_EQ(At(kX + 16, kY + kLength + 1), kPaper);
}

TEST_F(ScrollBars, ArrowsAreButtonsWithTriangles) {
  DrawScrollBar(bar_, 0, 0, 0, 0, 0);
  const std::vector<TextCall> expected = {{307, 105, 0, 0, 1, 0, "\x1e"}, {307, 187, 0, 0, 1, 0, "\x1f"}};
  EXPECT_EQ(texts_, expected);
  EXPECT_TRUE(GlyphsShow(307, 105, "\x1e", 0));
  EXPECT_TRUE(GlyphsShow(307, 187, "\x1f", 0));
  // Upper arrow (300, 100), 21 by 18; lower (300, 182).
  const std::vector<int> up = {0, 15, 15, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 8, 8, 0};
  EXPECT_EQ(FaceColumn(kY, kY + 18), up);
  EXPECT_EQ(At(kX + 1, kY + 1), 15);
  EXPECT_EQ(At(kX + 20, kY + 1), 8);
  EXPECT_EQ(At(kX + 1, kY + 83), 15);
  EXPECT_EQ(At(kX + 20, kY + 99), 8);
  EXPECT_EQ(FaceColumn(kY + 82, kY + 100), up);
}

TEST_F(ScrollBars, ThumbTouchesTheUpperArrowAtZeroAndTheLowerAtLengthLess54) {
  DrawScrollBar(bar_, 0, 1, 0, 0, 0);
  // Arrow edge, then at once the thumb's light edge; trough after its foot.
  EXPECT_EQ(FaceColumn(kY + 17, kY + 20), (std::vector<int>{8, 0, 15, 15}));
  EXPECT_EQ(FaceColumn(kY + 34, kY + 38), (std::vector<int>{8, 8, 0, 7, 7}));
  DrawScrollBar(bar_, kLength - 54, 1, 0, 0, 0);
  EXPECT_EQ(FaceColumn(kY + 62, kY + 66), (std::vector<int>{7, 7, 0, 15, 15}));
  EXPECT_EQ(FaceColumn(kY + 80, kY + 84), (std::vector<int>{8, 8, 0, 15, 15}));
  // The first thumb is gone.
  EXPECT_EQ(FaceColumn(kY + 19, kY + 37), std::vector<int>(19, 7));
}

TEST_F(ScrollBars, ThumbDrawnAloneLeavesTheOldOneUntilTheBarIsRedrawn) {
  DrawScrollBar(bar_, 0, 1, 0, 0, 0);
  DrawScrollThumb(bar_, 30);
  EXPECT_EQ(At(kX + 16, kY + 19), 15);  // old thumb's light edge
  EXPECT_EQ(At(kX + 16, kY + 36), 0);   // and its foot
  EXPECT_EQ(At(kX + 16, kY + 48), 0);   // new thumb's head at 100 + 18 + 30
  EXPECT_EQ(At(kX + 16, kY + 49), 15);
  EXPECT_EQ(At(kX + 16, kY + 66), 0);
  EXPECT_EQ(At(kX + 16, kY + 67), 7);
  DrawScrollBar(bar_, 30, 1, 0, 0, 0);
  EXPECT_EQ(FaceColumn(kY + 19, kY + 47), std::vector<int>(29, 7));
  EXPECT_EQ(At(kX + 16, kY + 49), 15);
}

TEST_F(ScrollBars, DrawingTakes44MsAButtonAndShowsEachPress) {
  struct Case {
    int with_thumb, up, down, thumb;
    std::uint64_t ms;
  };
  const Case cases[] = {{1, 0, 0, 0, 132}, {0, 0, 0, 0, 88}, {1, 1, 0, 0, 132},
                        {1, 0, 0, 1, 132}, {0, 0, 1, 0, 88}};
  for (const Case& c : cases) {
    host_->pauses.clear();
    host_->keep_pauses = true;
    const std::uint64_t before = ElapsedMs();
    DrawScrollBar(bar_, 10, c.with_thumb, c.up, c.down, c.thumb);
    EXPECT_EQ(ElapsedMs() - before, c.ms);
    // Pauses in order: thumb (if drawn), upper arrow, lower arrow; the top
    // left of each shows dark while it is pressed.
    std::vector<int> seen;
    for (const Pause& p : host_->pauses) seen.push_back(static_cast<int>(p.ms));
    EXPECT_EQ(seen, std::vector<int>(c.with_thumb ? 3 : 2, 44));
    std::size_t i = 0;
    if (c.with_thumb) {
      EXPECT_EQ(PixelAt(host_->pauses[i++].screen, kX + 1, kY + 29), c.thumb ? 8 : 15);
    }
    EXPECT_EQ(PixelAt(host_->pauses[i++].screen, kX + 1, kY + 1), c.up ? 8 : 15);
    EXPECT_EQ(PixelAt(host_->pauses[i++].screen, kX + 1, kY + 83), c.down ? 8 : 15);
    EXPECT_EQ(At(kX + 1, kY + 1), 15);
  }
  // The thumb alone is never pressed.
  host_->pauses.clear();
  const std::uint64_t before = ElapsedMs();
  DrawScrollThumb(bar_, 5);
  EXPECT_EQ(ElapsedMs() - before, 44u);
  ASSERT_EQ(host_->pauses.size(), 1u);
  EXPECT_EQ(PixelAt(host_->pauses[0].screen, kX + 1, kY + 24), 15);
}

}  // namespace
}  // namespace ui_test
