// SPDX-License-Identifier: GPL-3.0-or-later
// Every window opened and closed many times in one run: nothing is left
// open or drawn over, nothing leaks (the sanitizer build's LeakSanitizer
// reports on stderr at the runner's exit), and the program's own peak
// memory after many cycles is what it is after ten.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>

#include "tests/reliability/replay_child.h"
#include "tests/support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using replay_child::Contents;
using replay_child::ReplayRun;
using replay_child::RunReplay;

// Each window of the program, opened from the main screen and closed.
constexpr std::string_view kCycle =
    "key Tab\nwait 300\nkey Esc\n"                          // the information window
    "key Ctrl+A\nwait 300\nkey Esc\n"                       // the about box
    "key F1\nwait 100\nkey k\nkey Esc\n"                    // help, on its second page
    "key F10\nwait 100\nkey Esc\n"                          // the main menu
    "key F9\nwait 100\nkey Esc\n"                           // the element list
    "key Ctrl+V\nwait 100\nkey Esc\n"                       // the glossary
    "key Ctrl+D\nwait 100\nkey Esc\n"                       // laws and definitions
    "key Ctrl+T\nwait 100\nkey Esc\n"                       // the temperature converter
    "key Ctrl+K\nwait 100\ntype H2O\nkey Enter\nkey Esc\n"  // the molar-mass window
    "key Ctrl+C\nwait 100\nkey Esc\n"                       // system information
    "click 272 205\nwait 200\nkey Esc\n"                    // iron's text
    "type tlen\nkey Enter\nwait 200\nkey Esc\n"             // a typed search and its text
    "key Esc\nkey Tab\nkey Enter\n"                         // the exit question, answered no
    "key Ctrl+G\nwait 300\nkey n\nwait 300\nkey 1\nkey Esc\n"  // the names quiz
    "key Ctrl+G\nwait 300\nkey l\nwait 300\nkey Esc\n"      // the Latin names quiz
    "key Ctrl+G\nwait 300\nkey z\nwait 300\nkey Esc\n"      // the compound quiz
    "wait 300\nkey Ctrl+G\nwait 300\nkey Esc\nwait 100\n";  // the test menu

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's quarantine holds freed memory, so only leaks are looked
// for there, over fewer cycles.
constexpr int kCycles = 100;
constexpr bool kMeasuresMemory = false;
#else
constexpr int kCycles = 1000;
constexpr bool kMeasuresMemory = true;
#endif

std::string Cycles(int count, std::string_view first = "") {
  std::string script(first);
  for (int i = 0; i < count; ++i) script += kCycle;
  return script + "shot screen.png\n";
}

class WindowCycles : public ::testing::Test {
 protected:
  void SetUp() override {
    replay_child::CopyFonts();
    for (const char* file : {"KOLBEX.PTC", "KX-TEST.PTC"}) fs::copy_file(fs::path(ALEMBO_RUN_DIR) / file, file);
  }
  // The least peak memory of three runs of the script: a child's peak
  // also counts pages of the test process it was forked from, which vary
  // with what else the machine does, and only add.
  static long LeastPeakKb(const std::string& script, std::string_view last_line) {
    long least = 0;
    for (int i = 0; i < 3; ++i) {
      const ReplayRun run = RunReplay(script, false);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.LastLine(), last_line);
      EXPECT_EQ(run.err, "");
      least = i == 0 ? run.max_rss_kb : std::min(least, run.max_rss_kb);
    }
    return least;
  }
  // The runner's peak memory less that of the same script ended at once:
  // the program's own share, without the parsed script's.
  static long ProgramPeakKb(int count) {
    const long ended = LeastPeakKb(Cycles(count, "key Ctrl+X\n"), "exit 0");
    return LeastPeakKb(Cycles(count), "running") - ended;
  }
  test_support::ScratchFolder folder_;
};

TEST_F(WindowCycles, EveryWindowManyTimesLeavesTheTableAndNothingBehind) {
  const long after_ten = ProgramPeakKb(10);
  const std::string screen_after_ten = Contents("screen.png");
  const long after_many = ProgramPeakKb(kCycles);
  EXPECT_EQ(Contents("screen.png"), screen_after_ten) << "the main screen as it was";
  EXPECT_FALSE(screen_after_ten.empty());
  // Resident memory moves by whole pages and the allocator's arenas, so a
  // few pages either way are noise; a leak of a window's drawing state
  // would grow by kilobytes a cycle.
  if (kMeasuresMemory) {
    EXPECT_LE(after_many, after_ten + 256) << after_ten << " KB after 10 cycles";
  }
}

}  // namespace
