// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The line that tells why the program ends before its time (a font that is
// none, no window, a file that cannot be read), on stderr. A windowed
// program on Windows, started with a double click, has no console: there
// the window host asks for each line in a message box as well.

#include <string_view>

namespace platform {

void ReportFailure(std::string_view line);
void AlsoReportFailuresInMessageBoxes();

}  // namespace platform
