// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guard of the shown pointer: every drawing operation that writes into
// the pointer's square while it is shown is reported, since moving the
// pointer then puts its stale background back over the drawing. A report is
// one line of the text log, when one is started,
//
//   T pointer X Y overdrawn by OPERATION at PX PY
//
// (X Y the pointer's square, PX PY the operation's first pixel in it), and
// in strict mode it also ends the run: PointerOverdrawn is thrown out of the
// drawing.

#include <string>

#include "platform/graphics/graphics.h"
#include "platform/headless/headless_host.h"

namespace platform {

struct PointerOverdrawn {
  std::string report;  // the log line, without its time
};

struct PointerGuard {
  const HeadlessHost* clock = nullptr;
  bool strict = false;
};

inline PointerGuard pointer_guard;

// Watches the pointer from now on.
void StartPointerGuard(const HeadlessHost& clock, bool strict);

// The graphics component's observer while the guard is started.
void GuardPointer(const bgi::PointerOverdraw& overdraw);

// The report of one overdraw, as logged after the time.
std::string PointerOverdrawReport(const bgi::PointerOverdraw& overdraw);

}  // namespace platform
