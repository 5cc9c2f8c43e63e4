// SPDX-License-Identifier: GPL-3.0-or-later
// Hot-key labels, buttons, the focus bead and the spin buttons.
#include <gtest/gtest.h>

#include <functional>

#include "platform/graphics/graphics.h"
#include "tests/ui/ui_screen.h"
#include "ui/buttons.h"
#include "ui/hot_key_label.h"

namespace ui_test {
namespace {

using Buttons = UiScreen;

// Each string is one row of pixels and each digit a colour in hexadecimal: 0 black, 7 light grey,
// 8 dark grey, F white. Width 9 and height 7 make 10 by 8 pixels, since both edges belong to the
// button.
const std::vector<std::string> kRaisedButton = {"0000000000", "0FFFFFFF80", "0FFFFFF880", "0FF7777880",
                                                "0FF7777880", "0F88888880", "0888888880", "0000000000"};
// The raised picture with 8 and F exchanged, corners included.
const std::vector<std::string> kPressedButton = {"0000000000", "08888888F0", "0888888FF0", "0887777FF0",
                                                 "0887777FF0", "08FFFFFFF0", "0FFFFFFFF0", "0000000000"};

TEST_F(Buttons, BevelIsLightTopLeftWhenRaisedAndDarkWhenPressed) {
  DrawButtonFace(100, 100, 9, 7, 0);
  DrawButtonBevel(100, 100, 9, 7, 0);
  EXPECT_TRUE(ScreenShows(100, 100, kRaisedButton));
  // Drawn over the raised bevel without a new face, so it has to cover every pixel of the one
  // before.
  DrawButtonBevel(100, 100, 9, 7, 1);
  EXPECT_TRUE(ScreenShows(100, 100, kPressedButton));
}

TEST_F(Buttons, FaceIsAFramedGreyRectangle) {
  // The last argument is the colour of the frame. Width 7 and height 6 cover 8 by 7 pixels.
  DrawButtonFace(100, 100, 7, 6, 4);
  EXPECT_TRUE(ScreenShows(100, 100,
                          {"44444444", "4......4", "4......4", "4..77..4", "4......4", "4......4", "44444444"}));
}

TEST_F(Buttons, BodyShowsThePressFor44MsThenSpringsBack) {
  for (const int press : {0, 1}) {
    host_->pauses.clear();
    // The host then keeps a copy of the screen at each pause, the one way to see the pressed look
    // after the call has returned.
    host_->keep_pauses = true;
    const std::uint64_t before = ElapsedMs();
    DrawButtonBody(100, 100, 9, 7, 0, 0, press);
    EXPECT_EQ(ElapsedMs() - before, 44u);
    ASSERT_EQ(host_->pauses.size(), 1u);
    EXPECT_EQ(host_->pauses[0].ms, 44u);
    // During the pause the button looks as the press argument says. Afterwards it is raised in
    // both cases, so callers need not draw it again to release it.
    EXPECT_TRUE(ScreenShows(100, 100, press ? kPressedButton : kRaisedButton, &host_->pauses[0].screen));
    EXPECT_TRUE(ScreenShows(100, 100, kRaisedButton));
  }
}

TEST_F(Buttons, EveryButtonDrawingTakes44MsAndSpinButtons88) {
  struct Case {
    const char* name;
    std::function<void()> draw;
    std::uint64_t ms;
  };
  // The spin pair takes 88 ms because each of its two buttons pauses for 44. Neither the press nor
  // a label changes the time.
  const Case cases[] = {
      {"body", [] { DrawButtonBody(10, 10, 50, 0, 0, 0, 0); }, 44},
      {"pressed body", [] { DrawButtonBody(10, 10, 50, 0, 0, 1, 1); }, 44},
      {"button", [] { DrawButton(10, 10, 50, 0, 0, 0, 0, "&OK"); }, 44},
      {"pressed button", [] { DrawButton(10, 10, 50, 0, 0, 1, 1, "&OK"); }, 44},
      {"spin buttons", [] { DrawSpinButtons(10, 10, 0, 0); }, 88},
      {"pressed spin buttons", [] { DrawSpinButtons(10, 10, 1, 1); }, 88},
  };
  for (const Case& c : cases) {
    const std::uint64_t before = ElapsedMs();
    c.draw();
    EXPECT_EQ(ElapsedMs() - before, c.ms) << c.name;
  }
}

TEST_F(Buttons, HeightZeroMeans24AndLabelledButtonsAreAtLeast11High) {
  struct Case {
    bool labelled;
    int h, drawn;
  };
  // A labelled button of height 0 is 24 high, not 11, so zero is replaced by the default rather
  // than raised to the minimum. Without a label, 5 stays 5.
  const Case cases[] = {{false, 0, 24}, {false, 5, 5},  {true, 0, 24},  {true, 5, 11},
                        {true, 10, 11}, {true, 11, 11}, {true, 30, 30}, {false, 30, 30}};
  for (const Case& c : cases) {
    Paint(kPaper);
    if (c.labelled)
      DrawButton(100, 100, 60, c.h, 0, 0, 0, "&OK");
    else
      DrawButtonBody(100, 100, 60, c.h, 0, 0, 0);
    // Left of the label, below any letter.
    EXPECT_EQ(At(100, 100 + c.drawn), 0) << c.labelled << " " << c.h;
    EXPECT_EQ(At(160, 100 + c.drawn), 0) << c.labelled << " " << c.h;
    EXPECT_EQ(At(101, 100 + c.drawn - 1), 8) << c.labelled << " " << c.h;
    // Paper right below the expected bottom row shows that the button is not taller. Together with
    // the black row above, this fixes the height exactly.
    EXPECT_EQ(At(100, 100 + c.drawn + 1), kPaper) << c.labelled << " " << c.h;
    EXPECT_EQ(At(160, 100 + c.drawn - 1), 0) << c.labelled << " " << c.h;
  }
}

TEST_F(Buttons, HotKeyPositionIsThatOfTheFirstAmpersand) {
  struct Case {
    const char* label;
    std::size_t k;
  };
  // Positions count from 1, so the place of the ampersand is also that of the hot letter once the
  // ampersand is gone: 4 in "Pie&rwiastki" is the r. A label without one gives its length, 3 for
  // "Abc".
  const Case cases[] = {{"&OK", 1},  {"&Anuluj", 1}, {"Pie&rwiastki...  Ctrl+P", 4}, {"T&esty...        Ctrl+G", 2},
                        {"A&b&c", 2}, {"Abc", 3},    {"x&", 2}};
  for (const Case& c : cases) EXPECT_EQ(HotKeyPosition(std::string_view(c.label)), c.k) << c.label;
}

struct LabelCase {
  const char* label;
  const char* shown;
  std::size_t k;
  char hot_key;  // the key that chooses it: the hot letter upper-cased
};
// Googletest finds this by the argument's namespace, so it must stay in the same one as LabelCase.
// Without it a failing case is printed as raw bytes.
void PrintTo(const LabelCase& c, std::ostream* out) { *out << '"' << c.label << '"'; }

using HotKeyLabels = UiScreenWith<LabelCase>;

TEST_P(HotKeyLabels, ShowTheTextWithoutAmpersandAndMarkTheHotLetter) {
  const LabelCase& c = GetParam();
  DrawHotKeyLabel(100, 100, 0, 14, std::string_view(c.label));
  // Letters are 8 pixels wide and the text starts at 112, so letter k starts at 112 + 8(k - 1),
  // which is at + 4. For "&Anuluj", k is 1, at is 108 and the A stands at 112.
  const int at = 100 + 8 * static_cast<int>(c.k);
  const std::string shown = c.shown;
  const std::string hot = shown.substr(c.k - 1, 1);
  // The order counts: the whole text goes first in the normal colour, and the hot letter last,
  // over its own black copy. Two dashes set two pixels apart join into an underline as wide as the
  // cell.
  const std::vector<TextCall> expected = {{112, 99, 0, 0, 1, 0, shown},
                                          {at + 3, 105, 0, 0, 1, 0, "-"},
                                          {at + 5, 105, 0, 0, 1, 0, "-"},
                                          {at + 4, 99, 0, 0, 1, 14, hot}};
  EXPECT_EQ(texts_, expected);
  EXPECT_EQ(UpperCase(static_cast<std::uint8_t>(hot[0])), c.hot_key);
  // The hot letter in yellow, the others black.
  EXPECT_TRUE(GlyphsShow(at + 4, 99, hot, 14));
  EXPECT_TRUE(GlyphsShow(112, 99, shown.substr(0, c.k - 1), 0));
  EXPECT_TRUE(GlyphsShow(at + 12, 99, shown.substr(c.k), 0));
  // Underlined across its cell, two rows below it.
  for (int x = at + 4; x <= at + 11; ++x) EXPECT_EQ(At(x, 108), 0) << x;
  EXPECT_EQ(At(at + 3, 108), kPaper);
  EXPECT_EQ(At(at + 12, 108), kPaper);
  // The row between the letters and the underline must stay empty.
  for (int x = 100; x <= at + 20; ++x) EXPECT_EQ(At(x, 107), kPaper) << x;
}

// In the last label only the first ampersand is a mark. The second is shown as an ordinary
// character.
INSTANTIATE_TEST_SUITE_P(Labels, HotKeyLabels,
                         ::testing::Values(LabelCase{"&Anuluj", "Anuluj", 1, 'A'},
                                           LabelCase{"Pie&rwiastki...  Ctrl+P", "Pierwiastki...  Ctrl+P", 4, 'R'},
                                           LabelCase{"T&esty...        Ctrl+G", "Testy...        Ctrl+G", 2, 'E'},
                                           LabelCase{"A&b&c", "Ab&c", 2, 'B'}));

TEST_F(Buttons, HotKeyLabelShowsAtMost66CharactersAfterTheAmpersand) {
  const std::string tail(70, 'x');
  // Of the 70 letters after the ampersand, 66 are shown and 4 are dropped.
  DrawHotKeyLabel(0, 100, 0, 14, ShortText("ab&" + tail));
  ASSERT_FALSE(texts_.empty());
  EXPECT_EQ(texts_[0].text, "ab" + tail.substr(0, 66));
}

TEST_F(Buttons, LabelWithoutAmpersandLosesItsLastLetterToTheMark) {
  // With no ampersand the position is the length, 3, so the "c" is removed as if it were the mark.
  // The underline is still drawn, at the place after "Ab", and the hot letter is empty.
  DrawHotKeyLabel(100, 100, 0, 14, "Abc");
  const std::vector<TextCall> expected = {{112, 99, 0, 0, 1, 0, "Ab"},
                                          {127, 105, 0, 0, 1, 0, "-"},
                                          {129, 105, 0, 0, 1, 0, "-"},
                                          {128, 99, 0, 0, 1, 14, ""}};
  EXPECT_EQ(texts_, expected);
}

TEST_F(Buttons, ButtonLabelStandsAt17And8WithTheHotLetterYellow) {
  DrawButton(100, 100, 60, 0, 0, 0, 0, "&OK");
  // These are the places of a hot-key label drawn at (105, 109), which is 5 and 9 pixels into the
  // button.
  const std::vector<TextCall> expected = {{117, 108, 0, 0, 1, 0, "OK"},
                                          {116, 114, 0, 0, 1, 0, "-"},
                                          {118, 114, 0, 0, 1, 0, "-"},
                                          {117, 108, 0, 0, 1, 14, "O"}};
  EXPECT_EQ(texts_, expected);
  EXPECT_TRUE(GlyphsShow(117, 108, "O", 14));
  EXPECT_TRUE(GlyphsShow(125, 108, "K", 0));
  EXPECT_EQ(At(117, 117), 0);
  EXPECT_EQ(At(124, 117), 0);
  EXPECT_EQ(At(125, 117), 7);
}

TEST_F(Buttons, BodyBeadAndFocusBeadAreOneBead) {
  // A button with its bead, one without, and a reference bead on a face.
  DrawButtonBody(100, 100, 60, 0, 0, 1, 0);
  DrawButtonBody(200, 100, 60, 0, 0, 0, 0);
  DrawButtonBody(300, 100, 60, 0, 0, 0, 0);
  ReferenceBead(309, 112, 1, 9);
  // 61 by 25 pixels is a whole button of width 60 and default height 24, edges included.
  EXPECT_TRUE(SameRegion(100, 100, 300, 100, 61, 25));
  // The focus bead at (button x + 2, button y + 5) clears and sets it.
  DrawFocusBead(102, 105, 0);
  EXPECT_TRUE(SameRegion(100, 100, 200, 100, 61, 25));
  DrawFocusBead(202, 105, 1);
  EXPECT_TRUE(SameRegion(200, 100, 300, 100, 61, 25));
  // Values other than 0 and 1 draw nothing: the bead at 202 stays set and the one at 102 stays
  // cleared. The pixel at (109, 114) checks the cleared one.
  for (const int other : {2, -1, 255}) {
    DrawFocusBead(202, 105, other);
    DrawFocusBead(102, 105, other);
  }
  EXPECT_TRUE(SameRegion(200, 100, 300, 100, 61, 25));
  EXPECT_EQ(At(109, 114), 7);
  EXPECT_EQ(ElapsedMs(), 3u * 44u);  // the focus bead takes no time
}

TEST_F(Buttons, SpinButtonsAreTwoSmallButtonsWithTriangles) {
  struct Case {
    int up, down;
  };
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{0, 1}}) {
    Paint(kPaper);
    texts_.clear();
    host_->pauses.clear();
    host_->keep_pauses = true;
    DrawSpinButtons(200, 100, c.up, c.down);
    // Characters 1E and 1F are the up and down triangles of the PC character set.
    const std::vector<TextCall> expected = {{206, 102, 0, 0, 1, 0, "\x1e"}, {206, 113, 0, 0, 1, 0, "\x1f"}};
    EXPECT_EQ(texts_, expected);
    EXPECT_TRUE(GlyphsShow(206, 102, "\x1e", 0));
    EXPECT_TRUE(GlyphsShow(206, 113, "\x1f", 0));
    // Each button is 19 wide and 11 high. Row 111 is both the bottom edge of the upper one and the
    // top edge of the lower one.
    for (const auto& [x, y] : {std::pair{200, 100}, {219, 100}, {200, 111}, {219, 111}, {200, 122}, {219, 122}})
      EXPECT_EQ(At(x, y), 0) << x << "," << y;
    EXPECT_EQ(At(210, 123), kPaper);
    EXPECT_EQ(At(220, 110), kPaper);
    // Each button shows its own press during its pause.
    ASSERT_EQ(host_->pauses.size(), 2u);
    // The pixel just inside the top left corner is dark while pressed and white when raised, so
    // one pixel tells the two states apart.
    EXPECT_EQ(PixelAt(host_->pauses[0].screen, 201, 101), c.up ? 8 : 15);
    EXPECT_EQ(PixelAt(host_->pauses[1].screen, 201, 112), c.down ? 8 : 15);
    // Once the call is over both buttons are raised, whichever was pressed.
    EXPECT_EQ(At(201, 101), 15);
    EXPECT_EQ(At(201, 112), 15);
  }
}

}  // namespace
}  // namespace ui_test
