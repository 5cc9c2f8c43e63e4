// SPDX-License-Identifier: GPL-3.0-or-later
// The list object: its item bars and labels, and choosing with keys, hot
// letters and the mouse.
#include "dialogs/choice_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/headless/script_player.h"
#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "tests/dialogs/scripted_screen.h"

namespace dialog_test {
namespace {

// The main menu's list at (99, 132): the list at (128, 136), 22 characters
// wide, the close area at (263, 78), so that it takes clicks from x 263 to
// 308 and y 87 to 105.
constexpr int kListX = 128, kListY = 136, kWidth = 22;
constexpr int kBarColour = 4;  // red, so that a highlighted bar differs from a plain one

ChoiceList MainMenuList() {
  ChoiceList list;
  SetListColours(list, 14, 15, kBarColour);
  SetListPlace(list, 263, 78, kListX, kListY, kWidth);
  const ShortText labels[] = {
      "&About...        Ctrl+A",    "&Temperatura...  Ctrl+T", "Pie&rwiastki...  Ctrl+P",
      "&Słowniczek...   Ctrl+V"_mz, "&Definicje...    Ctrl+D", "T&esty...        Ctrl+G",
      "&Informacja...   Ctrl+I",    "Pomo&c           F1",     "&Wyjście         Ctrl+X"_mz};
  for (int n = 1; n <= 9; ++n) SetListItem(list, n, labels[n - 1]);
  return list;
}

// Labels with the hot letter Y twice, a small hot letter and a hot P.
ChoiceList HotLetterList() {
  ChoiceList list = MainMenuList();
  const ShortText labels[] = {"&Alfa", "&Beta",   "Gamm&y", "&Delta", "&Yeti",
                              "&Pi",   "&sód"_mz, "&Eta",   "&Omega"};
  for (int n = 1; n <= 9; ++n) SetListItem(list, n, labels[n - 1]);
  return list;
}

enum class Bar { kHighlighted, kPlain, kOther };

// What the bar of item n shows: its bead, its top edge and its fill to the
// right of the label.
Bar BarOf(int n) {
  const int x = kListX + 5, y = kListY + 5 + 16 * (n - 1);
  const int bead = bgi::getpixel(x + 7, y + 10);
  const int top = bgi::getpixel(x + 100, y);
  const int fill = bgi::getpixel(x + 8 * kWidth + 27, y + 13);
  if (bead == 1 && top == 0 && fill == kBarColour) return Bar::kHighlighted;
  if (bead == 7 && top == 7 && fill == 7) return Bar::kPlain;
  return Bar::kOther;
}

// The one highlighted item, 0 when none is and -1 when the bars are in
// any other state.
int HighlightedItem() {
  int highlighted = 0;
  for (int n = 1; n <= 9; ++n) {
    const Bar bar = BarOf(n);
    if (bar == Bar::kOther || (bar == Bar::kHighlighted && highlighted != 0)) return -1;
    if (bar == Bar::kHighlighted) highlighted = n;
  }
  return highlighted;
}

class Lists : public ScriptedScreen {
 protected:
  // The result, or nothing when the script ran out while the list waited.
  // The list is drawn on the light grey of its owner's window.
  std::optional<int> Choose(ChoiceList& list, const std::string& script, bool four = false) {
    Restart();
    Paint(7);
    Play(script);
    try {
      return four ? ChooseOfFour(list) : ChooseOfNine(list);
    } catch (const platform::ScriptEnded&) {
      return std::nullopt;
    }
  }
};

std::string Repeat(const std::string& line, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += line + "\n";
  return script;
}

struct ChoiceCase {
  std::string script;
  bool four;
  std::optional<int> result;
  int highlighted;
};

TEST_F(Lists, ArrowsMoveRoundTheListAndEnterChoosesTheCurrentItem) {
  const ChoiceCase cases[] = {
      {"key Up", false, std::nullopt, 9},
      {"key Up\nkey Up", false, std::nullopt, 8},
      {"key Down", false, std::nullopt, 2},
      {Repeat("key Down", 8), false, std::nullopt, 9},
      {Repeat("key Down", 9), false, std::nullopt, 1},
      {"key Up\nkey Down", false, std::nullopt, 1},
      {"key Enter", false, 1, 1},
      {"key Up\nkey Enter", false, 9, 9},
      {Repeat("key Down", 9) + "key Enter", false, 1, 1},
      {"key Down\nkey Down\nkey Enter", false, 3, 3},
      {"key Up", true, std::nullopt, 4},
      {Repeat("key Down", 4), true, std::nullopt, 1},
      {"key Up\nkey Enter", true, 4, 4},
  };
  for (const ChoiceCase& c : cases) {
    ChoiceList list = MainMenuList();
    EXPECT_EQ(Choose(list, c.script, c.four), c.result) << c.script;
    EXPECT_EQ(HighlightedItem(), c.highlighted) << c.script;
  }
}

TEST_F(Lists, KeysWithResultsOfTheirOwnLeaveNoItemHighlighted) {
  const ChoiceCase cases[] = {
      {"key Esc", false, 255, 0},
      {"key F1", false, 0, 0},
      {"key Backspace", false, 0, 0},
      {"key Right", false, 254, 0},
      {"key Left", false, 253, 0},
      {"key Down\nkey Right", false, 254, 0},
      {"key Up\nkey Left", true, 253, 0},
      {"key Esc", true, 255, 0},
      // Keys that share those codes: ";" is F1's, "M" Right's and "K" Left's.
      {"key ;", false, 0, 0},
      {"key m", false, 254, 0},
      {"key K", false, 253, 0},
  };
  for (const ChoiceCase& c : cases) {
    ChoiceList list = MainMenuList();
    EXPECT_EQ(Choose(list, c.script, c.four), c.result) << c.script;
    EXPECT_EQ(HighlightedItem(), c.highlighted) << c.script;
  }
}

TEST_F(Lists, HotLettersChooseTheFirstLabelThatHoldsThemAmongTheItemsChosenFrom) {
  struct Case {
    std::string script;
    bool four;
    bool hot_list;  // the labels with Y twice, else the main menu's
    std::optional<int> result;
    int highlighted;
  };
  const Case cases[] = {
      {"key y", false, true, 3, 3},
      {"key Y", false, true, 3, 3},
      {"key Up\nkey y", false, true, 3, 3},  // chosen at once, wherever the highlight is
      {"key s", false, true, 7, 7},          // a small hot letter counts upper-cased
      {"key Down", false, true, 6, 6},       // Down has the code of P: the hot P follows the move
      {"key y", true, true, 3, 3},
      {"key o\nkey Enter", true, true, 1, 1},  // "&Omega" is item 9
      {"key e", false, false, 6, 6},
      {"key c", false, false, 8, 8},
      {"key w", false, false, 9, 9},
      {"key w\nkey Down", true, false, std::nullopt, 2},
      {"key x\nkey Enter", false, false, 1, 1},
      {"type ś", false, false, std::nullopt, 1},  // only a to z are upper-cased
  };
  for (const Case& c : cases) {
    ChoiceList list = c.hot_list ? HotLetterList() : MainMenuList();
    EXPECT_EQ(Choose(list, c.script, c.four), c.result) << c.script;
    EXPECT_EQ(HighlightedItem(), c.highlighted) << c.script;
  }
}

TEST_F(Lists, CtrlXIsIgnoredAndCtrlQEndsTheProgram) {
  ChoiceList list = MainMenuList();
  EXPECT_EQ(Choose(list, "key Ctrl+X\nkey Down\nkey Enter"), 2);
  EXPECT_EQ(Choose(list, "key Down\nkey Ctrl+X"), std::nullopt);
  EXPECT_EQ(HighlightedItem(), 2);
  for (const bool four : {false, true}) {
    Restart();
    Play("key Down\nkey Ctrl+Q\nwait 1000");
    try {
      four ? ChooseOfFour(list) : ChooseOfNine(list);
      ADD_FAILURE() << "returned";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0);
    }
  }
}

TEST_F(Lists, TheLastKeyReadIsKept) {
  struct Case {
    const char* script;
    KeyCode last;
  };
  const Case cases[] = {{"key Esc", 27}, {"key t", 'T'}, {"key Down\nkey Enter", 13}, {"key F1", 59}};
  for (const Case& c : cases) {
    ChoiceList list = MainMenuList();
    Choose(list, c.script);
    EXPECT_EQ(list.LastKey, c.last) << c.script;
  }
}

std::string Click(const char* command, int x, int y) {
  return std::string(command) + " " + std::to_string(x) + " " + std::to_string(y);
}

TEST_F(Lists, ALeftClickChoosesTheFirstRowHoldingThePointerOrTheCloseArea) {
  struct Case {
    std::string script;
    bool four;
    std::optional<int> result;
  };
  const int x = kListX + 10;
  const Case cases[] = {
      {Click("click", x, kListY + 5), false, std::nullopt},
      {Click("click", x, kListY + 6), false, 1},
      {Click("click", x, kListY + 21), false, 1},
      {Click("click", x, kListY + 22), false, 1},
      {Click("click", x, kListY + 23), false, 1},
      {Click("click", x, kListY + 24), false, 2},
      {Click("click", x, kListY + 36), false, 2},
      {Click("click", x, kListY + 37), false, 3},
      {Click("click", x, kListY + 66), false, 4},
      {Click("click", x, kListY + 67), false, 5},
      {Click("click", x, kListY + 98), false, 6},
      {Click("click", x, kListY + 99), false, 7},
      {Click("click", x, kListY + 116), false, 8},
      {Click("click", x, kListY + 149), false, 9},
      {Click("click", x, kListY + 150), false, std::nullopt},
      {Click("click", x, kListY + 66), true, 4},
      {Click("click", x, kListY + 67), true, std::nullopt},
      {Click("click", kListX + 2, kListY + 30), false, 2},
      {Click("click", kListX + 1, kListY + 30), false, std::nullopt},
      {Click("click", kListX + 8 * kWidth + 31, kListY + 30), false, 2},
      {Click("click", kListX + 8 * kWidth + 32, kListY + 30), false, std::nullopt},
      {Click("click", 263, 87), false, 255},
      {Click("click", 308, 105), true, 255},
      {Click("click", 262, 87), false, std::nullopt},
      {Click("click", 263, 86), false, std::nullopt},
      {Click("click", 309, 105), false, std::nullopt},
      {Click("click", 308, 106), false, std::nullopt},
      {Click("down", x, kListY + 40), false, 3},  // the press acts, without a release
      {Click("rclick", x, kListY + 40), false, std::nullopt},
      {Click("bclick", x, kListY + 40), false, std::nullopt},
      {Click("bclick", 270, 90), false, std::nullopt},
  };
  for (const Case& c : cases) {
    ChoiceList list = MainMenuList();
    const std::optional<int> result = Choose(list, c.script, c.four);
    EXPECT_EQ(result, c.result) << c.script << (c.four ? " of four" : "");
    // Without a choice the pointer stays drawn over the list.
    if (result) {
      EXPECT_EQ(HighlightedItem(), *result <= 9 ? *result : 0) << c.script;
    }
  }
}

TEST_F(Lists, ItemBarIsFilledInsideAFrameWithABeadWhenHighlighted) {
  // A bar at (100, 100), 2 characters wide: filled from (101, 101) to
  // (144, 114), framed from (100, 100) to (146, 115), bead centred at
  // (107, 107). Column 145 lies between fill and frame and is left alone.
  ChoiceList list;
  SetListColours(list, 14, 15, kBarColour);
  struct Case {
    int x, y;
    int on, off;  // the colour when highlighted, and when plain
  };
  const Case cases[] = {
      {100, 100, 0, 7},           {120, 100, 0, 7},           {100, 108, 0, 7},
      {146, 100, 15, 7},          {100, 115, 15, 7},          {146, 115, 15, 7},
      {120, 115, 15, 7},          {146, 108, 15, 7},          {101, 101, kBarColour, 7},
      {144, 114, kBarColour, 7},  {120, 108, kBarColour, 7},  {145, 108, kPaper, kPaper},
      {120, 116, kPaper, kPaper}, {147, 108, kPaper, kPaper}, {107, 104, 15, 7},
      {107, 110, 1, 7},           {104, 106, 9, 7},           {107, 111, 1, 7},
  };
  for (const int on : {1, 0}) {
    Paint(kPaper);
    DrawItemBar(list, 100, 100, 2, on);
    for (const Case& c : cases)
      EXPECT_EQ(At(c.x, c.y), on ? c.on : c.off) << c.x << "," << c.y << " on " << on;
  }
  // The frame alone, plain, keeps what lies inside it.
  Paint(kPaper);
  DrawItemFrame(100, 100, 2, 0);
  EXPECT_EQ(At(100, 100), 7);
  EXPECT_EQ(At(146, 115), 7);
  EXPECT_EQ(At(107, 110), 7);
  EXPECT_EQ(At(120, 108), kPaper);
}

TEST_F(Lists, LabelsAreCutToTheItemWidthAndDrawnUpToTheItemCount) {
  ChoiceList list;
  SetListColours(list, 14, 15, kBarColour);
  SetListPlace(list, 0, 0, 50, 60, 5);
  for (int n = 1; n <= 11; ++n) SetListItem(list, n, ShortText("&Label" + std::to_string(n)));
  DrawListItems(list);
  for (int n = 1; n <= 11; ++n)
    EXPECT_EQ(CountTextAt(50 + 21, 60 + 7 + 16 * (n - 1), "Label"), 1) << n;  // the first 6 characters
  EXPECT_EQ(list.ItemCount, 11);

  texts_.clear();
  SetListItem(list, 3, "&Gamma");
  EXPECT_EQ(list.ItemCount, 3);
  DrawListItems(list);
  EXPECT_EQ(CountTextAt(50 + 21, 60 + 7 + 32, "Gamma"), 1);
  EXPECT_EQ(LastTextAt(50 + 21, 60 + 7 + 48), "(none)");
}

TEST_F(Lists, ClearItemBarsPlainsTheBarsUpToTheItemCount) {
  ChoiceList list = MainMenuList();
  for (int n = 1; n <= 9; ++n) DrawItemBar(list, kListX + 5, kListY + 5 + 16 * (n - 1), kWidth, 1);
  SetListItem(list, 8, "&H");
  ClearItemBars(list);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(BarOf(n), Bar::kPlain) << n;
  EXPECT_EQ(BarOf(9), Bar::kHighlighted);
}

}  // namespace
}  // namespace dialog_test
