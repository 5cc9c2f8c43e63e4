// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The text log of a headless run: one line for every outtextxy,
//
//   T X Y font=F dir=D size=S colour=C "TEXT"
//
// T is the virtual time in ms since the run began, X Y the position as
// passed, TEXT the text drawn, in UTF-8. Quotes in TEXT are not escaped:
// the text runs to the last quote of the line.

#include <ostream>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"

namespace platform {

struct TextLog {
  std::ostream* out = nullptr;
  const HeadlessHost* clock = nullptr;
};

inline TextLog text_log;

// Logs every outtextxy from now on to out, timed by the host's clock.
void StartTextLog(std::ostream& out, const HeadlessHost& clock);

// The graphics component's observer while a log is started.
void LogText(const bgi::TextDrawn& text);

}  // namespace platform
