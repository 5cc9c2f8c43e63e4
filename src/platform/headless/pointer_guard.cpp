// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/pointer_guard.h"

#include <sstream>

#include "platform/headless/text_log.h"

namespace platform {

// Turns a write into the shown pointer's square into a line of text, logged with the virtual time
// and, in strict mode, also thrown as PointerOverdrawn.
std::string PointerOverdrawReport(const bgi::PointerOverdraw& overdraw) {
  std::ostringstream report;
  report << "pointer " << overdraw.square.x1 << ' ' << overdraw.square.y1 << " overdrawn by "
         << overdraw.operation << " at " << overdraw.x << ' ' << overdraw.y;
  return report.str();
}

void GuardPointer(const bgi::PointerOverdraw& overdraw) {
  std::string report = PointerOverdrawReport(overdraw);
  if (text_log.out != nullptr) *text_log.out << pointer_guard.clock->ElapsedMs() << ' ' << report << '\n';
  // Thrown after logging, so the log holds the report even when the run stops here.
  if (pointer_guard.strict) throw PointerOverdrawn{std::move(report)};
}

void StartPointerGuard(const HeadlessHost& clock, bool strict) {
  // Only the address is kept, so the host must outlive the guard.
  pointer_guard = {&clock, strict};
  bgi::graphics.pointer_overdraw_observer = GuardPointer;
}

}  // namespace platform
