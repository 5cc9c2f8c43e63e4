// SPDX-License-Identifier: GPL-3.0-or-later
// The help window at (99, 99): its pages by hot key in either case, by the
// extended keys that share their codes and by clicks on the tabs, every way
// of closing it, the key it leaves in LastKey, and the pointer it hides.
#include "help/help_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/shell_state.h"
#include "input/mouse.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "platform/program_exit.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/text_calls.h"

namespace {

constexpr int kTitleX = 122, kTitleY = 183;  // a page title's place
constexpr int kCloseLabelX = 133, kCloseLabelY = 135;

class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override {
    test_support::StopRecordingTexts();
    test_support::CloseHeadlessScreen();
  }
  void Restart() {
    test_support::StopRecordingTexts();
    host_ = std::make_unique<platform::HeadlessHost>();
    ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
    ASSERT_TRUE(test_support::RegisterFonts(2));
    test_support::StartMouse();
    test_support::RecordTexts(texts_);
  }
  // Plays the script in the window; true when the window closed.
  bool Closes(const std::string& script) {
    const ::testing::AssertionResult played = test_support::PlayScript(*host_, script);
    if (!played) {
      ADD_FAILURE() << played.message();
      return false;  // without a script the window would wait for ever
    }
    return test_support::Returns([] { ShowHelp(99, 99, "Pomoc"); });
  }
  std::string Title() const { return test_support::LastTextAt(texts_, kTitleX, kTitleY); }
  int CloseLabels() const { return test_support::CountTextAt(texts_, kCloseLabelX, kCloseLabelY, "Zamknij"); }

  std::unique_ptr<platform::HeadlessHost> host_;
  std::vector<test_support::TextCall> texts_;
};

TEST_F(HelpWindow, OpensOnTheTableAndTheKeysChooseThePages) {
  struct Case {
    const char* script;
    const char* title;
  };
  const Case cases[] = {
      {"wait 10", "Tablica"},
      {"key k", "Klawiszologia"},
      {"key K", "Klawiszologia"},
      {"key Left", "Klawiszologia"},
      {"key e", "Temperatura"},
      {"key E", "Temperatura"},
      {"key s", "Testy"},
      {"key Del", "Testy"},
      {"key i", "Inne"},
      {"key PgUp", "Inne"},
      {"key i\nkey t", "Tablica"},
      {"key i\nkey x\nkey F1", "Inne"},
  };
  for (const Case& c : cases) {
    Restart();
    EXPECT_FALSE(Closes(c.script)) << c.script;
    EXPECT_EQ(Title(), c.title) << c.script;
    EXPECT_EQ(CloseLabels(), 1) << c.script << ": the button never pressed";
  }
}

TEST_F(HelpWindow, ATabShownAgainIsDrawnAgain) {
  EXPECT_FALSE(Closes("key t\nkey T"));
  EXPECT_EQ(test_support::CountTextAt(texts_, kTitleX, kTitleY, "Tablica"), 3);
}

TEST_F(HelpWindow, ClicksOnTheTabsChooseThePages) {
  struct Case {
    int x, y;
    const char* title;
  };
  // Tabs from x 111-191, 193-321, 323-435, 437-493, 495-551; rows 158-178,
  // of which the pointer reaches 158-162.
  const Case cases[] = {
      {111, 158, "Tablica"}, {191, 162, "Tablica"},      {193, 160, "Klawiszologia"},
      {321, 160, "Klawiszologia"}, {323, 160, "Temperatura"}, {437, 160, "Testy"},
      {551, 160, "Inne"},    {192, 160, "Testy"},        {400, 157, "Testy"},
  };
  for (const Case& c : cases) {
    Restart();
    // Each case starts from the test page, so that a click that misses the
    // tabs leaves it there.
    EXPECT_FALSE(Closes("key s\nclick " + std::to_string(c.x) + " " + std::to_string(c.y)))
        << c.x << ", " << c.y;
    EXPECT_EQ(Title(), c.title) << c.x << ", " << c.y;
  }
}

TEST_F(HelpWindow, ThePointerStaysInTheUpperBand) {
  EXPECT_FALSE(Closes("move 630 470"));
  EXPECT_EQ(mouse.X, 576);
  EXPECT_EQ(mouse.Y, 162);
}

TEST_F(HelpWindow, EveryWayOfClosingShowsTheButtonPressedAndKeepsTheKey) {
  struct Case {
    const char* script;
    KeyCode last_key;
  };
  const Case cases[] = {
      {"key Esc", 27},          {"key Space", 32},        {"key Enter", 13},         {"key z", 'Z'},
      {"key Z", 'Z'},           {"key k\nkey Esc", 27},   {"key d\nclick 150 140", 'D'},
      {"key d\nclick 570 115", 'D'},
  };
  for (const Case& c : cases) {
    Restart();
    shell.LastKey = 0;
    EXPECT_TRUE(Closes(c.script)) << c.script;
    EXPECT_EQ(shell.LastKey, c.last_key) << c.script;
    EXPECT_EQ(CloseLabels(), 2) << c.script << ": drawn at the start and pressed at the end";
  }
}

TEST_F(HelpWindow, CtrlXAndCtrlQEndTheProgram) {
  for (const char* key : {"Ctrl+X", "Ctrl+Q"}) {
    Restart();
    try {
      Closes(std::string("key ") + key + "\nwait 2000");
      ADD_FAILURE() << key << ": the program went on";
    } catch (const platform::ProgramExit& exit) {
      EXPECT_EQ(exit.code, 0) << key;
    }
  }
}

// The colours in the 16 x 16 square at (x, y) of the visual page.
std::set<int> ColoursIn(int x, int y) {
  std::set<int> colours;
  for (int row = y; row < y + 16; ++row)
    for (int column = x; column < x + 16; ++column)
      colours.insert(test_support::PixelAt(bgi::graphics.pages[0], column, row));
  return colours;
}

TEST_F(HelpWindow, AKeyHidesThePointerUntilTheMouseMoves) {
  // Over the grey band between the button and the close box.
  EXPECT_FALSE(Closes("move 250 124"));
  EXPECT_EQ(ColoursIn(250, 124), (std::set<int>{0, 7, 15})) << "the hand is shown";
  EXPECT_FALSE(Closes("key k"));
  EXPECT_EQ(ColoursIn(250, 124), std::set<int>{7});
  EXPECT_FALSE(Closes("move 300 124"));
  EXPECT_EQ(ColoursIn(300, 124), (std::set<int>{0, 7, 15}));
}

}  // namespace
