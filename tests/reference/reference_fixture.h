// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference windows' tests: a scratch folder holding the fixture
// reference file as KOLBEX.PTC, the headless screen with the mouse and a
// saved working area, and a log of the texts drawn.

#include <gtest/gtest.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/saved_screen.h"
#include "app/shell_state.h"
#include "platform/headless/headless_host.h"
#include "platform/headless/script_player.h"
#include "platform/text/text_page.h"
#include "reference/reference_file.h"
#include "table/table_screen.h"
#include "tests/support/headless_screen.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/text_calls.h"

namespace reference_test {

class ReferenceScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::copy_file(ALEMBO_REFERENCE_FIXTURE, "KOLBEX.PTC");
    Restart();
  }
  void TearDown() override {
    test_support::StopRecordingTexts();
    test_support::CloseHeadlessScreen();
  }

  // A fresh host, mouse, page and screen, with the working area saved.
  void Restart() {
    host_ = std::make_unique<platform::HeadlessHost>();
    ASSERT_TRUE(test_support::OpenHeadlessScreen(*host_));
    test_support::StartMouse();
    shell = ShellState{};
    reference = ReferenceState{};
    text_page = TextPage{};
    StoreScreen(99, 99, 499, 255, table_screen);
    test_support::RecordTexts(texts_);
  }

  void Play(const std::string& script) { ASSERT_TRUE(test_support::PlayScript(*host_, script)); }

  static bool Returns(const std::function<void()>& window) { return test_support::Returns(window); }

  std::string LastTextAt(int x, int y) const { return test_support::LastTextAt(texts_, x, y); }

  std::unique_ptr<platform::HeadlessHost> host_;
  std::vector<test_support::TextCall> texts_;

 private:
  test_support::ScratchFolder folder_;
};

}  // namespace reference_test
