// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dialog tests' screen: the headless host with its virtual clock, the
// graphics mode, the mouse driver and the drawn pointer, and a log of the
// texts drawn. A test plays a script and calls one dialog; when the script
// runs out inside the dialog, ScriptEnded leaves the screen as it was then.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"
#include "tests/support/headless_screen.h"
#include "tests/support/screen_pixels.h"
#include "tests/support/text_calls.h"

namespace dialog_test {

// Cyan, which the dialogs never draw in: what they leave alone shows it.
inline constexpr int kPaper = 3;

inline constexpr std::uint32_t kNineOClockMs = 9u * 3600u * 1000u;

using test_support::Paint;

class ScriptedScreen : public ::testing::Test {
 public:
  void SetUp() override { Restart(); }
  void TearDown() override {
    test_support::StopRecordingTexts();
    test_support::CloseHeadlessScreen();
  }

  // A fresh host, keyboard, mouse and screen. The clock starts at
  // 09:00:00.10, from where a short script ends before the caret's first
  // blink at .40 (at .04 the clock text's tenth character is "4" too).
  void Restart(platform::HeadlessOptions options = {true, kNineOClockMs + 100}) {
    host_ = std::make_unique<platform::HeadlessHost>(options);
    ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
    test_support::StartMouse();
    Paint(kPaper);
    test_support::RecordTexts(texts_);
  }

  void Play(const std::string& script) { ASSERT_TRUE(test_support::PlayScript(*host_, script)); }

  static int At(int x, int y) { return bgi::getpixel(x, y); }

  // The columns from x1 to x2 whose pixels in rows y and y + 1 both have
  // the colour: where a caret stands, in the rows above the text.
  static std::set<int> ColumnsIn(int colour, int x1, int x2, int y) {
    std::set<int> columns;
    for (int x = x1; x <= x2; ++x)
      if (At(x, y) == colour && At(x, y + 1) == colour) columns.insert(x);
    return columns;
  }

 protected:
  std::string LastTextAt(int x, int y) const { return test_support::LastTextAt(texts_, x, y); }
  int CountTextAt(int x, int y, std::string_view text) const {
    return test_support::CountTextAt(texts_, x, y, text);
  }

  std::unique_ptr<platform::HeadlessHost> host_;
  std::vector<test_support::TextCall> texts_;
};

}  // namespace dialog_test
