// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quiz tests' screen: a scratch folder, the headless screen with the
// pupil at its keyboard, the fonts the quizzes draw with, and a log of the
// texts drawn.

#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/script_player.h"
#include "platform/program_exit.h"
#include "platform/text/text_page.h"
#include "quiz/quiz_state.h"
#include "tests/quiz/pupil_host.h"
#include "tests/support/font_files.h"
#include "tests/support/headless_screen.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/text_calls.h"

namespace quiz_test {

class QuizScreen : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void TearDown() override {
    test_support::StopRecordingTexts();
    test_support::CloseHeadlessScreen();
  }
  // A fresh pupil and screen; the clock starts at start_ms after midnight.
  void Restart(std::uint32_t start_ms = 10u * 3600u * 1000u) {
    host_ = std::make_unique<PupilHost>(platform::HeadlessOptions{true, start_ms});
    ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
    ASSERT_TRUE(test_support::RegisterFonts(2));
    test_support::StartMouse();
    quiz = QuizState{};
    text_page = TextPage{};
    test_support::RecordTexts(texts_);
  }

  static bool Returns(const std::function<void()>& window) { return test_support::Returns(window); }
  std::string LastTextAt(int x, int y) const { return test_support::LastTextAt(texts_, x, y); }
  // The colour of the last text drawn at (x, y), -1 for none.
  int LastColourAt(int x, int y) const {
    int colour = -1;
    for (const test_support::TextCall& call : texts_)
      if (call.x == x && call.y == y) colour = call.colour;
    return colour;
  }

  std::unique_ptr<PupilHost> host_;
  std::vector<test_support::TextCall> texts_;

 private:
  test_support::ScratchFolder folder_;
};

}  // namespace quiz_test
