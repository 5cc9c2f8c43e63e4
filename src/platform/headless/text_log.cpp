// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/text_log.h"

#include "platform/text/utf8.h"

namespace platform {

// Writes a log line for each drawn text: StartTextLog stores the stream and clock before
// installing LogText, which dereferences both, so they must outlive the logging.
void LogText(const bgi::TextDrawn& t) {
  *text_log.out << text_log.clock->ElapsedMs() << ' ' << t.x << ' ' << t.y << " font=" << t.font
                << " dir=" << t.direction << " size=" << t.size << " colour=" << t.colour << " \""
                << mazovia::ToUtf8(t.text) << "\"\n";
}

void StartTextLog(std::ostream& out, const HeadlessHost& clock) {
  text_log = {&out, &clock};
  bgi::graphics.text_observer = LogText;
}

}  // namespace platform
