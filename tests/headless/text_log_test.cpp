// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "platform/graphics/graphics.h"
#include "platform/headless/text_log.h"
#include "platform/text/mazovia.h"

namespace {

TEST(TextLog, LogsEachTextWithTimePlaceStyleAndUtf8) {
  struct LogCase {
    std::uint32_t delay_ms;
    bgi::TextDrawn text;
    std::string_view line;
  };
  const LogCase cases[] = {
      {0, {10, 20, 0, 0, 1, 15, "Tablica"}, "0 10 20 font=0 dir=0 size=1 colour=15 \"Tablica\"\n"},
      {44, {-3, 479, 2, 1, 4, 14, "Żelazo \"Fe\""_mz},
       "44 -3 479 font=2 dir=1 size=4 colour=14 \"Żelazo \"Fe\"\"\n"},
  };
  for (const LogCase& c : cases) {
    // A new host for each case starts the time at 0, so the logged time is the case's own delay.
    platform::HeadlessHost host;
    std::ostringstream log;
    platform::StartTextLog(log, host);
    host.Delay(c.delay_ms);
    // Calls the observer that StartTextLog installed directly, so no screen or font is needed.
    bgi::graphics.text_observer(c.text);
    EXPECT_EQ(log.str(), c.line);
  }
  // These are globals that outlive the log and the host of this test, so they are cleared for the
  // tests that follow.
  bgi::graphics.text_observer = nullptr;
  platform::text_log = {};
}

TEST(TextLog, SurvivesTheProgramsResetOfTheGraphicsState) {
  platform::HeadlessHost host;
  platform::host = &host;
  std::ostringstream log;
  platform::StartTextLog(log, host);
  // This replaces the whole state, including the observer StartTextLog set, so LogText must be
  // back once initgraph has run.
  bgi::graphics = bgi::GraphicsState{};  // as the program does at its start
  int driver = bgi::kDetect;
  int mode = 0;
  bgi::initgraph(&driver, &mode, "DATA");
  EXPECT_EQ(bgi::graphics.text_observer, &platform::LogText);
  bgi::graphics.text_observer = nullptr;
  platform::text_log = {};
}

}  // namespace
