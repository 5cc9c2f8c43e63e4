// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a checker reads a data file: line by line with the program's own
// reader, so that memory stays the same whatever the file's size, once to
// learn what the findings are and once more, only when the lines have
// findings of their own, to report them in the order of the lines.

#include <climits>
#include <string_view>
#include <vector>

#include "authoring/findings.h"
#include "platform/dos/text_file.h"

// Passes each line of the file, as the program reads it, with its 0-based
// number to each_line, to the end of the file, and returns the encoding it
// was read in. An error of the operating system ends the program with its
// run-time error report.
template <typename EachLine>
platform::TextEncoding ForEachLine(std::string_view dos_name, EachLine each_line) {
  platform::TextFile file;
  platform::ResetTextFile(file, dos_name);
  // Unread bytes in the buffer are a line still to come: no need to ask.
  const auto more = [&] { return file.begin < file.end || !platform::AtEndOfFile(file); };
  for (int index = 0; more(); ++index) each_line(index, platform::NextLine(file));
  return file.encoding;
}

// Reports the findings in the order of the lines: first those of `known`
// (sorted by line) about the file as a whole, then, when read_again, each
// line's own, which line_findings(index, line) reports as the file is read
// once more, followed by those of `known` at that line.
template <typename LineFindings>
void ReportInLineOrder(std::string_view dos_name, const std::vector<Finding>& known, bool read_again,
                       LineFindings line_findings, const FindingSink& report) {
  auto next = known.begin();
  const auto report_known_to = [&](int line) {
    for (; next != known.end() && next->line <= line; ++next) report(*next);
  };
  report_known_to(0);
  if (read_again)
    ForEachLine(dos_name, [&](int index, std::string_view line) {
      line_findings(index, line);
      report_known_to(index + 1);
    });
  report_known_to(INT_MAX);
}
