// SPDX-License-Identifier: GPL-3.0-or-later
// The three button boxes driven by scripted keys and clicks: their results,
// the last key they keep, the beads and the press they leave on screen.
#include "dialogs/message_boxes.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/headless/script_player.h"
#include "platform/program_exit.h"
#include "platform/text/mazovia.h"
#include "tests/support/headless_screen.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_pixels.h"

namespace {

using test_support::PixelAt;
using test_support::RecordingHost;

// The exit confirmation's geometry: close area (395, 158)-(440, 187); the
// buttons 8 * 3 + 35 = 59 wide, hit from x - 5 to x + 56 and y to y + 24.
constexpr int kCloseX = 395, kCloseY = 158;
constexpr int kYesX = 231, kNoX = 320, kButtonY = 242;

// The missing-driver warning's: close area (143, 143)-(188, 172), the
// button hit from 237 to 274 across and 227 to 251 down.
constexpr int kOneCloseX = 143, kOneCloseY = 143, kOneX = 242, kOneY = 227;

// The test menu's: five buttons 8 * 7 + 35 = 91 wide, 26 apart from y 135,
// hit from 209 to 302 across; close area (400, 93)-(445, 122).
constexpr int kFiveX = 214, kFiveY = 135, kFiveStep = 26, kFiveCloseX = 400, kFiveCloseY = 93;

using Labels = std::array<ShortText, 5>;
const Labels kQuizLabels = {"&Nazwy", "&Symbole", "Po&lskie", "Ł&acina"_mz, "&Związki"_mz};

class ButtonBoxes : public ::testing::Test {
 protected:
  void Start(const std::string& script, bool mouse_present = true) {
    host_ = std::make_unique<RecordingHost>(platform::HeadlessOptions{mouse_present});
    box_ = ButtonBox{};
    ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
    test_support::StartMouse();
    host_->Play(script);
  }
  void TearDown() override { test_support::CloseHeadlessScreen(); }

  std::uint8_t OneButton() {
    return WaitOneButton(box_, kOneCloseX, kOneCloseY, kOneX, kOneY, 5, "&Enter");
  }
  std::uint8_t TwoButtons() {
    return ChooseTwoButtons(box_, kCloseX, kCloseY, kYesX, kButtonY, kNoX, kButtonY, 3, "&Tak", "&Nie");
  }
  std::uint8_t FiveButtons(const Labels& labels = kQuizLabels, int n = 7) {
    const auto y = [](int k) { return kFiveY + kFiveStep * k; };
    return ChooseFiveButtons(box_, kFiveCloseX, kFiveCloseY, kFiveX, y(0), kFiveX, y(1), kFiveX, y(2),
                             kFiveX, y(3), kFiveX, y(4), n, labels[0], labels[1], labels[2], labels[3],
                             labels[4]);
  }

  std::unique_ptr<RecordingHost> host_;
  ButtonBox box_;
};

struct Case {
  const char* script;
  int result;
  int last_key;  // 0: no key was read
};

TEST_F(ButtonBoxes, TwoButtonsAnswerKeysAndLeftClicks) {
  const std::vector<Case> cases = {
      {"key Esc", 255, 27},
      {"key Enter", 1, 13},
      {"key Space", 1, 32},
      {"key F1", 0, 59},
      {"key ;", 0, 59},  // the code F1 shares
      {"key t", 1, 'T'},
      {"key N", 2, 'N'},
      {"key n", 2, 'N'},
      {"key Tab\nkey Enter", 2, 13},
      {"key Tab\nkey Space", 2, 32},
      {"key Tab\nkey Tab\nkey Enter", 1, 13},
      {"key Tab\nkey t", 1, 'T'},
      {"key x\nkey Alt+N\nkey Enter", 1, 13},  // ignored keys; Alt+N is scan code 49
      {"click 245 254", 1, 0},
      {"click 315 242", 2, 0},  // the corners of the second button's hit rectangle
      {"click 376 266", 2, 0},
      {"click 226 266", 1, 0},
      {"click 395 158", 255, 0},  // the corners of the close area
      {"click 440 187", 255, 0},
      {"click 314 254\nkey Esc", 255, 27},  // just outside the hit rectangles
      {"click 377 254\nkey Esc", 255, 27},
      {"click 335 267\nkey Esc", 255, 27},
      {"click 441 187\nkey Enter", 1, 13},
      {"rclick 335 254\nkey Esc", 255, 27},  // right or both buttons choose nothing
      {"bclick 335 254\nkey Esc", 255, 27},
      {"bclick 400 170\nkey Enter", 1, 13},
      {"move 335 254\nkey Esc", 255, 27},
      {"down 335 254", 2, 0},
  };
  for (const Case& c : cases) {
    Start(c.script);
    EXPECT_EQ(TwoButtons(), c.result) << c.script;
    EXPECT_EQ(box_.LastKey, c.last_key) << c.script;
  }
}

TEST_F(ButtonBoxes, OneButtonGivesOneForEverythingButF1) {
  const std::vector<Case> cases = {
      {"key Esc", 1, 27},        {"key Enter", 1, 13},       {"key Space", 1, 32},
      {"key e", 1, 'E'},         {"key F1", 0, 59},          {"key Tab\nkey F1", 0, 59},
      {"click 237 227", 1, 0},   {"click 274 251", 1, 0},    {"click 143 143", 1, 0},
      {"click 188 172", 1, 0},   {"click 236 240\nkey F1", 0, 59},
      {"bclick 250 240\nkey F1", 0, 59},
  };
  for (const Case& c : cases) {
    Start(c.script);
    EXPECT_EQ(OneButton(), c.result) << c.script;
    EXPECT_EQ(box_.LastKey, c.last_key) << c.script;
  }
}

TEST_F(ButtonBoxes, OneButtonWithoutAMouseIsAnsweredWithTheKeyboard) {
  Start("key Enter", false);
  EXPECT_EQ(OneButton(), 1);
}

TEST_F(ButtonBoxes, FiveButtonsAnswerHotKeysTabAndClicks) {
  const std::vector<Case> cases = {
      {"key n", 1, 'N'},
      {"key S", 2, 'S'},
      {"key l", 3, 'L'},
      {"key a", 4, 'A'},  // "Ł&acina": the Ł keeps its case, the a is upper-cased
      {"key z", 5, 'Z'},
      {"key Esc", 255, 27},
      {"key F1", 0, 59},
      {"key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter", 5, 13},
      {"key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Tab\nkey Space", 1, 32},
      {"key Tab\nkey Tab\nkey Space", 3, 32},
      {"click 209 135", 1, 0},
      {"click 302 237", 4, 0},
      {"click 250 263", 5, 0},
      {"click 303 150\nkey Esc", 255, 27},
      {"click 250 212\nkey Esc", 255, 27},  // between the third and the fourth
      {"click 420 100", 255, 0},
  };
  for (const Case& c : cases) {
    Start(c.script);
    EXPECT_EQ(FiveButtons(), c.result) << c.script;
    EXPECT_EQ(box_.LastKey, c.last_key) << c.script;
  }
}

TEST_F(ButtonBoxes, AHotKeyIsSearchedInTheWholeLabelsAndTheLowerNumberWins) {
  // With n = 3 the labels are cut to "&Raz", "Dwa ", "&Trz", "Czt&", "&Kwa".
  const Labels labels = {"&Raz", "Dwa (&K)", "&Trzy", "Czt&ery", "&Kwadrans"};
  const std::vector<Case> cases = {
      {"key k", 2, 'K'},  // in labels 2 (past what is shown) and 5
      {"key E", 4, 'E'},
      {"key t", 3, 'T'},
      {"key w\nkey Esc", 255, 27},
  };
  for (const Case& c : cases) {
    Start(c.script);
    EXPECT_EQ(FiveButtons(labels, 3), c.result) << c.script;
  }
}

TEST_F(ButtonBoxes, CtrlQAndCtrlXEndTheProgramFromEveryBox) {
  for (const char* key : {"key Ctrl+Q", "key Ctrl+X"}) {
    for (int buttons : {1, 2, 5}) {
      Start(key);
      int code = -1;
      try {
        if (buttons == 1) OneButton();
        if (buttons == 2) TwoButtons();
        if (buttons == 5) FiveButtons();
      } catch (const platform::ProgramExit& exit) {
        code = exit.code;
      }
      EXPECT_EQ(code, 0) << key << " in the box of " << buttons;
      EXPECT_FALSE(bgi::graphics.open) << key << " in the box of " << buttons;
    }
  }
}

TEST_F(ButtonBoxes, TheScriptRunsOutWhileOtherKeysAreIgnored) {
  Start("key Alt+X\nkey Home");
  EXPECT_THROW(TwoButtons(), platform::ScriptEnded);
  EXPECT_EQ(box_.LastKey, 71);
}

// The focus bead of DrawButtonBody is centred at (x + 9, y + 12): blue below
// the middle when drawn, light grey when cleared.
int BeadColour(int button_x, int button_y) { return PixelAt(bgi::graphics.pages[0], button_x + 9, button_y + 14); }
// The top-left pixel of a button's bevel: white raised, dark grey pressed.
int BevelColour(const bgi::Page& page, int button_x, int button_y) {
  return PixelAt(page, button_x + 1, button_y + 1);
}

TEST_F(ButtonBoxes, AChosenButtonIsPressedFor44MsAndKeepsTheOnlyBead) {
  Start("key Tab\nkey Tab\nkey n");
  EXPECT_EQ(TwoButtons(), 2);
  ASSERT_EQ(host_->PauseLengths(), (std::vector<std::uint32_t>{44, 44, 44}));
  EXPECT_EQ(BevelColour(host_->pauses[0].screen, kYesX, kButtonY), 15);
  EXPECT_EQ(BevelColour(host_->pauses[1].screen, kNoX, kButtonY), 15);
  EXPECT_EQ(BevelColour(host_->pauses[2].screen, kNoX, kButtonY), 8);
  EXPECT_EQ(BevelColour(bgi::graphics.pages[0], kNoX, kButtonY), 15);
  EXPECT_EQ(BeadColour(kYesX, kButtonY), 7);
  EXPECT_EQ(BeadColour(kNoX, kButtonY), 1);
}

TEST_F(ButtonBoxes, ACancelledBoxPressesNothingAndClearsTheBeads) {
  for (const char* script : {"key Esc", "key F1", "click 420 170"}) {
    Start(script);
    TwoButtons();
    EXPECT_EQ(host_->PauseLengths(), (std::vector<std::uint32_t>{44, 44})) << script;
    EXPECT_EQ(BeadColour(kYesX, kButtonY), 7) << script;
    EXPECT_EQ(BeadColour(kNoX, kButtonY), 7) << script;
  }
}

TEST_F(ButtonBoxes, OneButtonIsPressedWhateverEndedIt) {
  for (const char* script : {"key F1", "key Esc", "click 150 150"}) {
    Start(script);
    OneButton();
    ASSERT_EQ(host_->PauseLengths(), (std::vector<std::uint32_t>{44, 44})) << script;
    EXPECT_EQ(BevelColour(host_->pauses[1].screen, kOneX, kOneY), 8) << script;
    EXPECT_EQ(BeadColour(kOneX, kOneY), 1) << script;
  }
}

// The pixels of the 8 x 8 character cell at (x, y) that are not the
// button's light-grey face.
int InkIn(int x, int y) {
  int ink = 0;
  for (int column = x; column < x + 8; ++column)
    for (int row = y; row < y + 8; ++row) ink += PixelAt(bgi::graphics.pages[0], column, row) != 7 ? 1 : 0;
  return ink;
}

TEST_F(ButtonBoxes, TheLabelsShowTheirFirstNPlusOneCharacters) {
  // With n = 3, "&Kwadrans" is cut to "&Kwa" and shows "Kwa" from x + 17:
  // its "a" stands at x + 33 and the "d" that is cut would be at x + 41.
  Start("key Esc");
  FiveButtons({"&Raz", "Dwa (&K)", "&Trzy", "Czt&ery", "&Kwadrans"}, 3);
  const int y = kFiveY + 4 * kFiveStep + 8;
  EXPECT_GT(InkIn(kFiveX + 33, y), 0);
  EXPECT_EQ(InkIn(kFiveX + 41, y), 0);
}

}  // namespace
