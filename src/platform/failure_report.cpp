// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/failure_report.h"

#include <cstdio>

#ifdef _WIN32
#include <windows.h>

#include "platform/text/wide_text.h"
#endif

namespace platform {
namespace {

bool in_message_boxes = false;

}  // namespace

void ReportFailure(std::string_view line) {
  // The precision bounds the read, as a string_view need not end in a zero byte.
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
#ifdef _WIN32
  // MessageBoxW returns only once the box is dismissed, so stderr gets the line first.
  if (in_message_boxes) MessageBoxW(nullptr, WideFromUtf8(line).c_str(), L"Alembo", MB_OK | MB_ICONERROR);
#endif
}

void AlsoReportFailuresInMessageBoxes() { in_message_boxes = true; }

}  // namespace platform
