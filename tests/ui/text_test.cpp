// SPDX-License-Identifier: GPL-3.0-or-later
// Plain, shadowed, typed and blinking text, and the texts the toolkit makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "platform/graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/text/mazovia.h"
#include "tests/ui/ui_screen.h"
#include "ui/clock_text.h"
#include "ui/text.h"
#include "ui/text_effects.h"
#include "ui/yes_no_text.h"

namespace ui_test {
namespace {

using Text = UiScreen;

// Checks how text is drawn and timed: plain, shadowed, typed letter by letter and blinking, along
// with the clock and yes/no strings. The fixture records each text call with its place, style and
// colour in texts_ and its time in text_times_, and the host keeps the pauses, so tests can
// compare the order of calls, the elapsed time and the pixels. Tests that depend on the time of
// day set it with StartClockAt, using milliseconds since midnight from TimeOfDay.
constexpr std::uint32_t TimeOfDay(int h, int m, int s, int hundredths) {
  // For example 12:00:00.80 gives 43,200,000 + 800 = 43,200,800. The last moment of a day,
  // 86,399,990, still fits an int.
  return static_cast<std::uint32_t>(((h * 60 + m) * 60 + s) * 1000 + hundredths * 10);
}

TEST_F(Text, DrawTextUsesTheCurrentStyleAndColour) {
  SetTextStyleColour(0, 0, 2, 4);
  DrawText(10, 20, "Ab");
  // Setting the style alone keeps the colour, so the second text is still drawn in 4.
  SetTextStyle(0, 0, 1);
  DrawText(10, 40, "Cd");
  const std::vector<TextCall> expected = {{10, 20, 0, 0, 2, 4, "Ab"}, {10, 40, 0, 0, 1, 4, "Cd"}};
  EXPECT_EQ(texts_, expected);
  EXPECT_TRUE(GlyphsShow(10, 40, "Cd", 4));
}

TEST_F(Text, ShadowTextIsDarkGreyTwoPixelsRightAndDownUnderTheText) {
  SetTextStyle(0, 0, 1);
  DrawShadowText(100, 100, 14, "Ab");
  // The shadow has to be drawn first, or it would cover parts of the letters.
  const std::vector<TextCall> expected = {{102, 102, 0, 0, 1, 8, "Ab"}, {100, 100, 0, 0, 1, 14, "Ab"}};
  EXPECT_EQ(texts_, expected);
  EXPECT_TRUE(GlyphsShow(100, 100, "Ab", 14));
  std::set<std::pair<int, int>> shadow_only;
  const auto shadow = GlyphInk(102, 102, "Ab"), text = GlyphInk(100, 100, "Ab");
  // Pixels shared by both belong to the text, so only ink of the shadow that the text does not
  // cover can be tested for grey.
  std::set_difference(shadow.begin(), shadow.end(), text.begin(), text.end(),
                      std::inserter(shadow_only, shadow_only.end()));
  // Without this the loop below could pass on an empty set.
  ASSERT_GT(shadow_only.size(), 10u);
  for (const auto& [x, y] : shadow_only) EXPECT_EQ(At(x, y), 8) << x << "," << y;
  EXPECT_EQ(bgi::getcolor(), 14);
}

TEST_F(Text, TypeTextDrawsOneMoreLetterEvery43Ms) {
  SetTextStyle(0, 0, 1);
  host_->keep_pauses = true;
  // Mazovia holds the accented letter in one byte, so the word is five characters and a prefix of
  // i + 1 bytes is i + 1 letters.
  const ShortText text = "Wodór"_mz;
  TypeText(50, 60, 14, text);
  EXPECT_EQ(ElapsedMs(), 5u * 43u);
  ASSERT_EQ(texts_.size(), 5u);
  ASSERT_EQ(host_->pauses.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    // Each step draws the whole text so far again from the same x, not just the new letter.
    EXPECT_EQ(texts_[i], (TextCall{50, 60, 0, 0, 1, 14, text.String().substr(0, i + 1)}));
    EXPECT_EQ(host_->pauses[i].ms, 43u);
    // At each pause the letters so far show, the next cell is still empty.
    const int next = 50 + 8 * static_cast<int>(i + 1);
    // With i = 0, next is 58: the cell at 50 must hold ink and the one at 58 must match the blank
    // corner of the screen.
    EXPECT_NE(ArtAt(next - 8, 60, 8, 8, &host_->pauses[i].screen), ArtAt(0, 0, 8, 8));
    EXPECT_EQ(ArtAt(next, 60, 8, 8, &host_->pauses[i].screen), ArtAt(0, 0, 8, 8));
  }
  EXPECT_TRUE(GlyphsShow(50, 60, text, 14));
}

TEST_F(Text, TypeTextOfNothingDrawsNothingAndTakesNoTime) {
  TypeText(50, 60, 14, "");
  EXPECT_EQ(ElapsedMs(), 0u);
  EXPECT_TRUE(texts_.empty());
}

// Hundredths below ten keep a single digit, so 7 hundredths read ".7" while 50 read ".50". The
// blinking tests below count on the same reading.
TEST_F(Text, ClockTextPadsAllButTheHundredths) {
  struct Case {
    std::uint32_t time;
    const char* text;
  };
  const Case cases[] = {
      {TimeOfDay(9, 5, 3, 7), "09:05:03.7"},    {TimeOfDay(0, 0, 0, 0), "00:00:00.0"},
      {TimeOfDay(23, 59, 59, 99), "23:59:59.99"}, {TimeOfDay(12, 34, 56, 50), "12:34:56.50"},
      {TimeOfDay(10, 10, 10, 9), "10:10:10.9"},
  };
  for (const Case& c : cases) {
    StartClockAt(c.time);
    EXPECT_EQ(ClockText().String(), c.text);
  }
}

TEST_F(Text, YesNoText) {
  EXPECT_EQ(YesNoText(true).String(), "Yes");
  EXPECT_EQ(YesNoText(false).String(), "No");
}

// The text is drawn once in its first colour even though a key is waiting, and the key stays in
// the buffer for the caller to read.
TEST_F(Text, BlinkTextReturnsAtOnceWhenAKeyIsWaitingAndLeavesIt) {
  SetTextStyle(0, 0, 1);
  platform::PushKeyPress({'q', 16});
  BlinkText(30, 40, 15, 4, "Menu");
  EXPECT_EQ(ElapsedMs(), 0u);
  const std::vector<TextCall> expected = {{30, 40, 0, 0, 1, 15, "Menu"}};
  EXPECT_EQ(texts_, expected);
  ASSERT_TRUE(platform::KeyPressed());
  EXPECT_EQ(platform::ReadKey(), 'q');
}

// The start is a time of day in milliseconds, while the key's time counts from that start.
struct BlinkCase {
  std::uint32_t start;
  std::uint64_t key_at_ms;
  int last_colour;
  bool blinked;  // drawn in colour 2 at least once
};
void PrintTo(const BlinkCase& c, std::ostream* out) {
  *out << "from " << c.start << " ms, key after " << c.key_at_ms << " ms";
}

using Blink = UiScreenWith<BlinkCase>;

TEST_P(Blink, TurnsToColour2AtNineAndBackAtFour) {
  const BlinkCase& c = GetParam();
  StartClockAt(c.start);
  host_->key_at_ms = c.key_at_ms;
  SetTextStyle(0, 0, 1);
  BlinkText(30, 40, 15, 4, "Menu");
  EXPECT_EQ(ElapsedMs(), c.key_at_ms);
  ASSERT_TRUE(platform::KeyPressed());
  EXPECT_EQ(platform::ReadKey(), 'a');
  ASSERT_FALSE(texts_.empty());
  EXPECT_EQ(texts_.front().colour, 15);
  bool blinked = false;
  // The first draw is skipped because it happens at whatever time the call is made; later ones
  // must fall on a nine or a four.
  for (std::size_t i = 1; i < texts_.size(); ++i) {
    const std::uint32_t hundredths = text_times_[i] / 10 % 100;
    // This is the first character after the point as the clock text shows it: 90 hundredths give
    // 9, and so do 9 hundredths. A change at .04 or .09 therefore passes as well as one at .40 or
    // .90.
    const std::uint32_t tenth_character = hundredths < 10 ? hundredths : hundredths / 10;
    EXPECT_EQ(tenth_character, texts_[i].colour == 4 ? 9u : 4u) << "at " << text_times_[i];
    blinked = blinked || texts_[i].colour == 4;
  }
  EXPECT_EQ(blinked, c.blinked);
  EXPECT_EQ(texts_.back().colour, c.last_colour);
  EXPECT_TRUE(GlyphsShow(30, 40, "Menu", c.last_colour));
}

// The third case starts at .10, just past the one-digit nine at .09, and ends before .90, so the
// second colour never appears.
INSTANTIATE_TEST_SUITE_P(
    Times, Blink,
    ::testing::Values(BlinkCase{TimeOfDay(12, 0, 0, 80), 150, 4, true},   // ends at .95
                      BlinkCase{TimeOfDay(12, 0, 0, 80), 700, 15, true},  // .90 red, 1.40 white again
                      BlinkCase{TimeOfDay(12, 0, 0, 10), 500, 15, false},  // to .60: a four, no nine
                      BlinkCase{TimeOfDay(12, 0, 0, 5), 100, 4, true}));    // .09 reads "9" too

}  // namespace
}  // namespace ui_test
