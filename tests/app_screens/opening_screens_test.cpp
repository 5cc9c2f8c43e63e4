// SPDX-License-Identifier: GPL-3.0-or-later
// The opening screen and the missing-driver warning in whole runs of the
// program; the exit confirmation and the please-wait box alone. Screens are
// compared with committed golden images (ALEMBO_UPDATE_GOLDENS=1 writes
// them anew).
#include "app/opening_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/program.h"
#include "platform/graphics/graphics.h"
#include "platform/headless/png_file.h"
#include "platform/headless/script_player.h"
#include "platform/mouse_driver.h"
#include "platform/program_exit.h"
#include "tests/app/shell_fixture.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"
#include "tests/support/recording_host.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/text_calls.h"
#include "ui/please_wait.h"
#include "ui/text.h"

namespace {

using test_support::Pause;
using test_support::PixelAt;
using test_support::RecordingHost;

::testing::AssertionResult MatchesGolden(const bgi::Page& page, const std::string& name) {
  const std::string golden = std::string(ALEMBO_SOURCE_DIR) + "/tests/app_screens/golden/" + name;
  const char* update = std::getenv("ALEMBO_UPDATE_GOLDENS");
  if (update != nullptr && std::string(update) == "1") {
    if (!platform::WriteScreenPng(golden, page, 0)) return ::testing::AssertionFailure() << "cannot write " << golden;
    return ::testing::AssertionSuccess() << "wrote " << golden;
  }
  const std::string actual = std::string(ALEMBO_RUN_DIR) + "/../tests/app_screens/" + name;
  if (!platform::WriteScreenPng(actual, page, 0)) return ::testing::AssertionFailure() << "cannot write " << actual;
  const auto expected = platform::ReadPngRgb(golden);
  const auto shown = platform::ReadPngRgb(actual);
  if (!expected) return ::testing::AssertionFailure() << "cannot read " << golden;
  if (!shown || shown->rgb != expected->rgb)
    return ::testing::AssertionFailure() << actual << " differs from " << golden;
  return ::testing::AssertionSuccess();
}

class WholeRun : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    LinkFonts();
  }
  // The exit code, or -1 when the script ran out first.
  static int Run(RecordingHost& host, const std::string& script) {
    host.Play(script);
    try {
      return RunProgram(host);
    } catch (const platform::ScriptEnded&) {
      return -1;
    }
  }
};

// The opening screen at (66, 66).
constexpr int kX = 66, kY = 66;

TEST_F(WholeRun, TheOpeningScreenIsShownFor999MsBeforeTheTable) {
  RecordingHost host;
  EXPECT_EQ(Run(host, "key Ctrl+X"), 0);
  ASSERT_FALSE(host.pauses.empty());
  const Pause& splash = host.pauses.front();
  EXPECT_EQ(splash.ms, 999u);
  EXPECT_TRUE(MatchesGolden(splash.screen, "opening_screen.png"));
  // The rights line (red, with its dark grey shadow) ends inside the etched
  // frame, whose right edge is black at x + 488 and white at x + 489.
  for (int y = kY + 12; y <= kY + 299; ++y) {
    EXPECT_EQ(PixelAt(splash.screen, kX + 488, y), 0) << y;
    EXPECT_EQ(PixelAt(splash.screen, kX + 489, y), 15) << y;
  }
  for (int y = kY + 250; y <= kY + 296; ++y)
    for (int x = kX + 484; x < kX + 488; ++x) EXPECT_EQ(PixelAt(splash.screen, x, y), 7) << x << "," << y;
}

TEST_F(WholeRun, WithoutAMouseDriverTheWarningIsAnsweredWithAnyKeyAndTheProgramEnds) {
  for (const char* key : {"key Enter", "key Esc", "key Space", "key e", "key F1"}) {
    RecordingHost host({.mouse_present = false});
    EXPECT_EQ(Run(host, key), 0) << key;
    // The button's press, then the closing wipe to black in 240 steps.
    const auto press = std::find_if(host.pauses.begin(), host.pauses.end(),
                                    [](const Pause& p) { return p.ms == 44; });
    ASSERT_NE(press, host.pauses.end());
    ASSERT_EQ(host.pauses.end() - press, 2 + 240) << key;  // the button drawn, pressed, the wipe
    EXPECT_TRUE(std::all_of(press + 2, host.pauses.end(), [](const Pause& p) { return p.ms == 2; }));
    const auto& pixels = bgi::graphics.pages[0].pixels;
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 0; })) << key;
  }
}

TEST_F(WholeRun, WithoutAMouseDriverOtherKeysLeaveTheWarningWaiting) {
  RecordingHost host({.mouse_present = false});
  EXPECT_EQ(Run(host, "key x\nkey Tab\nkey Down"), -1);
}

TEST_F(WholeRun, WithAMouseDriverNothingOfTheWarningIsDrawn) {
  RecordingHost host;
  EXPECT_EQ(Run(host, "key Ctrl+X"), 0);
  // The opening screen, the table, then the wipe: no button is drawn.
  EXPECT_TRUE(std::none_of(host.pauses.begin(), host.pauses.end(), [](const Pause& p) { return p.ms == 44; }));
}

// The exit confirmation alone, over black, with the mouse driver present.
class ExitQuestion : public ::testing::Test {
 protected:
  void Start(const std::string& script) {
    host_ = std::make_unique<RecordingHost>();
    ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
    test_support::RecordTexts(texts_);
    test_support::StartMouse();
    host_->Play(script);
  }
  void TearDown() override {
    test_support::StopRecordingTexts();
    test_support::CloseHeadlessScreen();
  }

  static void Ask(const ShortText& caption = "Do widzenia!", const ShortText& question = "Czy na pewno ?") {
    ConfirmExit(154, 165, 0, 7, caption, question, "&Tak", "&Nie", exit_box);
  }
  std::vector<test_support::TextCall> texts_;
  std::unique_ptr<RecordingHost> host_;
};

// The close box's shadowed "X" leaves dark grey inside the box, at (400,
// 170), 24 by 17; the pressed one does not.
int ShadowInCloseBox(const bgi::Page& page) {
  int shadow = 0;
  for (int y = 172; y <= 185; ++y)
    for (int x = 402; x <= 422; ++x) shadow += PixelAt(page, x, y) == 8 ? 1 : 0;
  return shadow;
}

TEST_F(ExitQuestion, EveryAnswerButYesFillsThePanelAndReturns) {
  struct Answer {
    const char* script;
    std::vector<std::uint32_t> pauses;  // two buttons drawn, then the presses
    bool close_box_pressed;
  };
  const std::vector<Answer> answers = {
      {"key n", {44, 44, 44, 44}, true},
      {"click 335 254", {44, 44, 44, 44}, true},
      {"key Esc", {44, 44, 44}, true},
      {"click 405 178", {44, 44, 44}, true},
      {"key F1", {44, 44}, false},
  };
  for (const Answer& answer : answers) {
    Start(answer.script);
    Ask();
    EXPECT_EQ(host_->PauseLengths(), answer.pauses) << answer.script;
    if (answer.close_box_pressed) {
      EXPECT_GT(ShadowInCloseBox(host_->pauses[answer.pauses.size() - 2].screen), 0) << answer.script;
      EXPECT_EQ(ShadowInCloseBox(host_->pauses.back().screen), 0) << answer.script;
    }
    for (int y = 165; y <= 281; ++y)
      for (int x = 154; x <= 431; ++x) ASSERT_EQ(PixelAt(bgi::graphics.pages[0], x, y), 7) << answer.script;
  }
}

TEST_F(ExitQuestion, YesEndsTheProgram) {
  for (const char* script : {"key Enter", "key Space", "key t", "click 245 254", "key Tab\nkey Tab\nkey Enter"}) {
    Start(script);
    int code = -1;
    try {
      Ask();
    } catch (const platform::ProgramExit& exit) {
      code = exit.code;
    }
    EXPECT_EQ(code, 0) << script;
  }
}

TEST_F(ExitQuestion, ThePointerIsKeptInsideAndTheTextsAreCut) {
  Start("key Esc");
  Ask("Do widzenia! Do zobaczenia jutro", "Czy jestes pewien, ze chcesz?");
  EXPECT_EQ(platform::mouse_driver.min_x, 163);
  EXPECT_EQ(platform::mouse_driver.max_x, 409);
  EXPECT_EQ(platform::mouse_driver.min_y, 174);
  EXPECT_EQ(platform::mouse_driver.max_y, 259);
  EXPECT_GT(test_support::CountTextAt(texts_, 185, 176, "Do widzenia! Do zobaczenia"), 0);
  EXPECT_GT(test_support::CountTextAt(texts_, 231, 218, "Czy jestes pewien, ze "), 0);
}

using Points = std::vector<std::pair<int, int>>;

// The pixels where two screens differ.
Points Changed(const bgi::Page& before, const bgi::Page& after) {
  Points changed;
  for (int y = 0; y < bgi::kScreenHeight; ++y)
    for (int x = 0; x < bgi::kScreenWidth; ++x)
      if (PixelAt(before, x, y) != PixelAt(after, x, y)) changed.push_back({x, y});
  return changed;
}

// The please-wait box alone, over black, with the triplex font registered.
class WaitBox : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_support::OpenHeadlessScreen(host_));
    ASSERT_TRUE(test_support::RegisterFonts(1));
  }
  void TearDown() override { test_support::CloseHeadlessScreen(); }

  // The screen after drawing on a cleared one.
  template <typename Drawing>
  static bgi::Page Screen(Drawing drawing) {
    bgi::cleardevice();
    drawing();
    return bgi::graphics.pages[0];
  }
  // The ink of the last letter of text drawn at (x, y) in font 1, size 4.
  static Points LastLetter(int x, int y, const std::string& text) {
    const auto line = [&](const std::string& t) {
      return Screen([&] {
        SetTextStyleColour(1, bgi::kHorizontal, 4, 1);
        DrawText(x, y, ShortText(t));
      });
    };
    return Changed(line(text.substr(0, text.size() - 1)), line(text));
  }

  platform::HeadlessHost host_;
};

struct Box {
  int left, top, right, bottom;
  bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Box BoundsOf(const Points& ink) {
  Box box{bgi::kScreenWidth, bgi::kScreenHeight, -1, -1};
  for (const auto& [x, y] : ink) box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
                                        std::max(box.bottom, y)};
  return box;
}

TEST_F(WaitBox, MatchesTheGolden) {
  ShowWaitBox(165, 165);
  EXPECT_TRUE(MatchesGolden(bgi::graphics.pages[0], "wait_box.png"));
}

TEST_F(WaitBox, TheMarksMakeTheLastEAnEWithATailAndTheLastCACWithAnAccent) {
  constexpr int x = 165, y = 165;
  Canvas canvas;
  const Points marks = Changed(Screen([&] { ShowPleaseWait(canvas, x, y, 299, 0, "Prosze", "czekac..."); }),
                               Screen([] { ShowWaitBox(x, y); }));
  // The letters where ShowPleaseWait puts its two lines.
  const Box e = BoundsOf(LastLetter(x + 122, y + 7, "Prosze"));
  const Box c = BoundsOf(LastLetter(x + 144, y + 35, "czekac"));
  // The tail hangs from the bottom of the e; the accent stands over the c,
  // clear of it. Shadows included, every mark pixel is in one of the two.
  const Box tail{e.left, e.bottom - 4, e.right, e.bottom + 12};
  const Box accent{c.left - 4, c.top - 14, c.right, c.top - 1};
  int in_tail = 0, in_accent = 0;
  for (const auto& [px, py] : marks) {
    in_tail += tail.Holds(px, py) ? 1 : 0;
    in_accent += accent.Holds(px, py) ? 1 : 0;
    EXPECT_TRUE(tail.Holds(px, py) || accent.Holds(px, py)) << px << "," << py;
  }
  EXPECT_GT(in_tail, 10);
  EXPECT_GT(in_accent, 10);
}

}  // namespace
